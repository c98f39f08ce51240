/*
 * Computes tokens straight from a RuleSet, one step at a time. The longest keyword allowed by the
 * active states and its follow test wins first, with its continuation if it has one. Otherwise the
 * character table of the lowest-numbered active state that owns one, or the global table, picks a
 * character rule, which a scanner or an extension reads to its end. The result is forced to at
 * least one byte and checked against the value's acceptance states, and only then does the value's
 * effect change the state set. referenceTokenize chains these steps from the start set and records
 * the set in force before each token.
 */
#include "tests/highlighting/support/ReferenceTokenizer.h"

#include <optional>

namespace ostinel::highlighting::testing {

namespace {

using Text = std::string_view;

// Returns the byte unsigned, so bytes of 128 and above compare correctly and index the 256-entry
// tables.
unsigned char at(Text t, std::size_t i)
{
    return static_cast<unsigned char>(t[i]);
}

bool letter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool digit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// ASCII only: bytes of 128 and above pass through unchanged.
unsigned char lower(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

bool textAt(Text t, std::size_t p, const std::string& word, bool caseInsensitive)
{
    // Needs p <= t.size(), or the subtraction wraps. Testing the size first keeps the loop inside
    // the text.
    if (t.size() - p < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        unsigned char a = at(t, p + i);
        auto b = static_cast<unsigned char>(word[i]);
        if (caseInsensitive ? lower(a) != lower(b) : a != b) {
            return false;
        }
    }
    return true;
}

// End of the token, or nothing when the scanner fails.
std::optional<std::size_t> scan(Scanner s, Text t, std::size_t i)
{
    const std::size_t n = t.size();
    switch (s) {
    case Scanner::None:
        return std::nullopt;
    case Scanner::Identifier:
        if (i >= n || !(letter(at(t, i)) || at(t, i) == '_')) {
            return std::nullopt;
        }
        while (i < n && (letter(at(t, i)) || digit(at(t, i)) || at(t, i) == '_')) {
            ++i;
        }
        return i;
    // "12.5e+3" is read whole. "1." stops before the dot, because a fraction needs a digit after
    // it. In "1ex" the 'e' is taken without any exponent digits, so the end is 2.
    case Scanner::Number:
        if (i >= n || !digit(at(t, i))) {
            return std::nullopt;
        }
        while (i < n && digit(at(t, i))) {
            ++i;
        }
        if (i + 1 < n && at(t, i) == '.' && digit(at(t, i + 1))) {
            ++i;
            while (i < n && digit(at(t, i))) {
                ++i;
            }
        }
        if (i < n && lower(at(t, i)) == 'e') {
            ++i;
            if (i < n && (at(t, i) == '+' || at(t, i) == '-')) {
                ++i;
            }
            while (i < n && digit(at(t, i))) {
                ++i;
            }
        }
        return i;
    // Ends just after the closing quote, or just after a CR, which the token includes.
    // Unterminated, it runs to the end of the text.
    case Scanner::DoubleQuotedString:
        if (i >= n || at(t, i) != '"') {
            return std::nullopt;
        }
        for (++i; i < n; ++i) {
            if (at(t, i) == '"' || at(t, i) == '\r') {
                return i + 1;
            }
        }
        return n;
    // A doubled quote stays inside the string: "'a''b'" is 6 bytes. A CR ends the string before
    // itself, unlike the double-quoted scanner.
    case Scanner::SingleQuotedString:
        if (i >= n || at(t, i) != '\'') {
            return std::nullopt;
        }
        for (++i; i < n; ++i) {
            if (at(t, i) == '\r') {
                return i;
            }
            if (at(t, i) == '\'') {
                if (i + 1 < n && at(t, i + 1) == '\'') {
                    ++i;
                } else {
                    return i + 1;
                }
            }
        }
        return n;
    case Scanner::EscapedString:
        if (i >= n || at(t, i) != '"') {
            return std::nullopt;
        }
        for (++i; i < n; ++i) {
            // A backslash takes the next byte with it, so \" does not close the string. A
            // backslash as the last byte ends the token at the end of the text.
            if (at(t, i) == '\\') {
                if (i + 1 >= n) {
                    return n;
                }
                ++i;
            } else if (at(t, i) == '"') {
                return i + 1;
            } else if (at(t, i) == '\r') {
                return i;
            }
        }
        return n;
    // This scanner never fails. It can return i unchanged, when i is at a CR or a "-->", and the
    // callers then treat the match as empty.
    case Scanner::ScriptLineComment:
        for (; i < n; ++i) {
            if (at(t, i) == '\r') {
                return i;
            }
            // The last two dashes of a run of two or more followed by ">".
            if (i + 2 < n && at(t, i) == '-' && at(t, i + 1) == '-' && at(t, i + 2) == '>') {
                // For "x--->" the scan stops at 2, so "x-" is comment text and "-->" is left for
                // the next token.
                return i;
            }
        }
        return n;
    }
    // Reached only for a Scanner value outside the cases above.
    return std::nullopt;
}

// Step 2 with a body class and an end sequence, reading on from i.
std::optional<std::size_t> extend(const Extension& x, Text t, std::size_t i)
{
    // With a scanner the body and end fields are ignored, and the scanner starts at i itself.
    if (x.scanner != Scanner::None) {
        return scan(x.scanner, t, i);
    }
    bool first = true;
    for (;;) {
        // An extension that reaches the end of the text succeeds there; it never fails for lack of
        // a terminator.
        if (i >= t.size()) {
            return t.size();
        }
        // When endFirst is false, the end is not tested at the starting position, so at least one
        // body byte must come first.
        if (!(first && !x.endFirst)) {
            bool match = true;
            for (std::size_t k = 0; k < x.endLength; ++k) {
                if (i + k >= t.size() || !x.end[k].contains(at(t, i + k))) {
                    match = false;
                    break;
                }
            }
            if (match) {
                // The end sequence is tested before the body at each position. If it matches at 5
                // with endLength 2, the result is 7 with includeEnd and 5 without.
                return x.includeEnd ? i + x.endLength : i;
            }
        }
        if (!x.body.contains(at(t, i))) {
            // A byte outside the body that does not start the end sequence fails the whole
            // extension.
            return std::nullopt;
        }
        ++i;
        first = false;
    }
}

// Linear search, where the first entry with the value wins. Null means the value has no
// continuation.
const Extension* continuationOf(const RuleSet& r, TokenValue v)
{
    for (const auto& [value, x] : r.continuations) {
        if (value == v) {
            return &x;
        }
    }
    return nullptr;
}

const StateEffect* effectOf(const RuleSet& r, TokenValue v)
{
    for (const auto& [value, e] : r.effects) {
        if (value == v) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace

// Needs p < text.size(), because step 3 reads the byte at p.
RefStep referenceNext(const RuleSet& rules, Text text, std::size_t p, const StateSet& active)
{
    std::size_t length = 0;
    TokenValue value = 0;
    bool made = false;

    // 1. The longest keyword whose states meet the active set and whose follow accepts.
    const KeywordRule* best = nullptr;
    for (const KeywordRule& k : rules.keywords) {
        if (!k.states.meets(active) || k.text.empty() ||
            !textAt(text, p, k.text, rules.caseInsensitive)) {
            continue;
        }
        const std::size_t after = p + k.text.size();
        bool follows = true;
        if (k.follow.tested) {
            // The byte after the keyword must be in the follow set. At the end of the text,
            // acceptsAtEnd decides instead.
            follows = after < text.size() ? k.follow.chars.contains(at(text, after))
                                          : k.follow.acceptsAtEnd;
        }
        // The strict comparison keeps the earlier of two keywords of equal length.
        if (follows && (!best || k.text.size() > best->text.size())) {
            best = &k;
        }
    }
    // 2. Its continuation, if any; a failed one drops the keyword.
    if (best) {
        const std::size_t kwEnd = p + best->text.size();
        if (const Extension* x = continuationOf(rules, best->value)) {
            if (std::optional<std::size_t> end = extend(*x, text, kwEnd)) {
                // The max keeps the token from ending before the keyword does.
                length = std::max(*end, kwEnd) - p;
                value = best->value;
                made = true;
            }
        } else {
            length = kwEnd - p;
            value = best->value;
            made = true;
        }
    }
    // 3. The table of the lowest-numbered active state that has one, else the global one.
    if (!made) {
        const CharTable* table = &rules.globalTable;
        // States are tried from 0 upwards, so the lowest active state with its own table wins.
        // Within one state, the last matching entry is kept.
        for (unsigned s = 0; s < 256; ++s) {
            if (!active.contains(s)) {
                continue;
            }
            const CharTable* own = nullptr;
            for (const auto& [state, t] : rules.stateTables) {
                if (state == s) {
                    own = &t;
                }
            }
            if (own) {
                table = own;
                break;
            }
        }
        // A negative entry means the byte has no character rule, which leaves one byte of value 0.
        const int r = table->rule[at(text, p)];
        length = 1;
        value = 0;
        if (r >= 0 && rules.charRules[static_cast<std::size_t>(r)].states.meets(active)) {
            const CharRule& rule = rules.charRules[static_cast<std::size_t>(r)];
            // A scanner checks the first byte itself, so it starts at p. An extension starts at p
            // + 1 because the table has already matched the first byte.
            std::optional<std::size_t> end = rule.how.scanner != Scanner::None
                                                 ? scan(rule.how.scanner, text, p)
                                                 : extend(rule.how, text, p + 1);
            if (end && *end > p) {
                length = *end - p;
                value = rule.value;
            }
        }
    }
    // 4. Never empty.
    if (length == 0) {
        length = 1;
        value = 0;
    }
    // 5. Acceptance.
    const StateEffect* e = effectOf(rules, value);
    // The replacement byte of value 0 then takes value 0's own effect, if it has one.
    if (e && !e->accepting.meets(active)) {
        length = 1;
        value = 0;
        e = effectOf(rules, 0);
    }
    // 6. The state change, after the token.
    StateSet after = active;
    if (e) {
        // Entered states are added before left ones are removed, so leaves wins a conflict. For
        // example, {1} with enters {2} and leaves {1} gives {2}.
        after = StateSet((active | e->enters) & ~e->leaves);
    }
    return {length, value, after};
}

// Each step is at least one byte long, so the loop ends. Empty text gives no tokens.
std::vector<RefToken> referenceTokenize(const RuleSet& rules, Text text)
{
    std::vector<RefToken> out;
    StateSet active = rules.startSet;
    for (std::size_t p = 0; p < text.size();) {
        RefStep s = referenceNext(rules, text, p, active);
        out.push_back({p, s.length, s.value, active});
        p += s.length;
        active = s.after;
    }
    return out;
}

} // namespace ostinel::highlighting::testing
