/*
 * Computes one token step at a position within a state set. The first byte's action in the set's
 * tables picks one of these: a plain byte, a word or single-byte token, a hashed whole-word
 * keyword, or a trie keyword walk that may go on into an extension, with the byte's character rule
 * as the fallback. Each scanner and matcher also reports a reach: one past the last position it
 * examined, where position n stands for the end of the text. finish() lets the state set reject
 * the token value, which turns the step into one plain byte.
 */
#pragma once
// The inline "next token" step over a compiled scheme's tables. Internal to the library: the
// tokenizer and the token document share it so the inner loop inlines into both.

#include "stylesheet-editor/highlighting/CompiledTables.h"

namespace ostinel::highlighting::detail {

struct ScanResult
{
    bool ok = false;
    std::size_t end = 0;
    std::size_t reach = 0;
};

inline bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// The fixed scanners. `at` is where the scanner starts reading.
inline ScanResult runScanner(Scanner scanner, const unsigned char* t, std::size_t n, std::size_t at)
{
    std::size_t i = at;
    switch (scanner) {
    case Scanner::None:
        break;
    case Scanner::Identifier: {
        // A digit cannot start an identifier; on failure reach is i + 1 because t[i], or the end
        // of the text, was looked at.
        if (i >= n || !kWordChar[t[i]] || isDigit(t[i])) {
            return {false, at, i + 1};
        }
        ++i;
        while (i < n && kWordChar[t[i]]) {
            ++i;
        }
        return {true, i, i + 1};
    }
    case Scanner::Number: {
        if (i >= n || !isDigit(t[i])) {
            return {false, at, i + 1};
        }
        ++i;
        while (i < n && isDigit(t[i])) {
            ++i;
        }
        // Example: on 12.x the digits end at 2, the '.' with no digit after it is left out, and
        // reach is 4 because 'x' was read; on 12.5e3 the token is all 6 bytes, with reach 7.
        std::size_t reach = i + 1;
        if (i < n && t[i] == '.') {
            reach = i + 2;
            if (i + 1 < n && isDigit(t[i + 1])) {
                i += 2;
                while (i < n && isDigit(t[i])) {
                    ++i;
                }
                reach = i + 1;
            }
        }
        if (i < n && (t[i] == 'e' || t[i] == 'E')) {
            ++i;
            if (i < n && (t[i] == '+' || t[i] == '-')) {
                ++i;
            }
            while (i < n && isDigit(t[i])) {
                ++i;
            }
            reach = i + 1;
        }
        return {true, i, reach};
    }
    case Scanner::DoubleQuotedString: {
        if (i >= n || t[i] != '"') {
            return {false, at, i + 1};
        }
        // The CR is taken into the token, so end is one past it; an unclosed string runs to the
        // end of the text.
        for (++i; i < n; ++i) {
            if (t[i] == '"' || t[i] == '\r') {
                return {true, i + 1, i + 1};
            }
        }
        return {true, n, n + 1};
    }
    case Scanner::SingleQuotedString: {
        if (i >= n || t[i] != '\'') {
            return {false, at, i + 1};
        }
        for (++i; i < n; ++i) {
            if (t[i] == '\'') {
                // Two quotes in a row stand for one quote inside the string; a closing quote
                // reports reach i + 2 because the byte after it was checked.
                if (i + 1 < n && t[i + 1] == '\'') {
                    ++i;
                    continue;
                }
                return {true, i + 1, i + 2};
            }
            if (t[i] == '\r') {
                return {true, i, i + 1};
            }
        }
        return {true, n, n + 1};
    }
    case Scanner::EscapedString: {
        if (i >= n || t[i] != '"') {
            return {false, at, i + 1};
        }
        for (++i; i < n; ++i) {
            if (t[i] == '\\') {
                ++i; // takes the next character, a line break included
                continue;
            }
            if (t[i] == '"') {
                return {true, i + 1, i + 1};
            }
            if (t[i] == '\r') {
                return {true, i, i + 1};
            }
        }
        return {true, n, n + 1};
    }
    case Scanner::ScriptLineComment: {
        while (i < n) {
            unsigned char c = t[i];
            if (c == '\r') {
                return {true, i, i + 1};
            }
            // A run of dashes ends the comment only when at least two dashes are followed by '>',
            // and then the last two dashes are left out: in a--->, the comment keeps one dash and
            // ends before the final -->.
            if (c == '-') {
                std::size_t j = i;
                while (j < n && t[j] == '-') {
                    ++j;
                }
                if (j - i >= 2 && j < n && t[j] == '>') {
                    return {true, j - 2, j + 1};
                }
                i = j;
                continue;
            }
            ++i;
        }
        return {true, n, n + 1};
    }
    }
    return {false, at, at + 1};
}

// A body class with an end sequence, from `i` on; `first` when no body byte was taken yet.
inline ScanResult runExtension(const CompiledExtension& x, const unsigned char* t, std::size_t n,
                               std::size_t i)
{
    if (x.scanner != Scanner::None) {
        return runScanner(x.scanner, t, n, i);
    }
    // cls holds flags per byte: kBody for body bytes, bit kEnd0 << k for bytes that may be byte k
    // of the end sequence, and kStop for bytes the fast loop below must not skip.
    const std::uint8_t* cls = x.cls.data();
    const std::size_t len = x.endLength;
    bool first = true;
    for (;;) {
        if (i >= n) {
            return {true, n, n + 1};
        }
        // The end sequence is tried before the first body byte only when endFirst is set;
        // includeEnd decides whether the matched end belongs to the token.
        if (!first || x.endFirst) {
            std::size_t k = 0;
            while (k < len && i + k < n && (cls[t[i + k]] & (kEnd0 << k))) {
                ++k;
            }
            if (k == len) {
                return {true, x.includeEnd ? i + len : i, i + len};
            }
        }
        // A byte outside the body fails the extension; reach covers the end sequence's length of
        // look-ahead, capped at n + 1.
        if (!(cls[t[i]] & kBody)) {
            std::size_t reach = i + (len > 0 ? len : 1);
            return {false, i, reach < n + 1 ? reach : n + 1};
        }
        ++i;
        first = false;
        // Plain body bytes: neither the end nor a failure can happen on them.
        while (i < n && !(cls[t[i]] & kStop)) {
            ++i;
        }
    }
}

inline Tokenizer::Step finish(const SetTables& tb, std::size_t p, std::size_t end, TokenValue value,
                              std::size_t reach)
{
    // after maps each token value to the state set that follows it; kRejected means the value is
    // not allowed in this set, so only one plain byte is consumed and the set moves to afterPlain.
    StateSetId after = tb.after[value];
    if (after == kRejected) {
        return {1, 0, tb.afterPlain, reach};
    }
    return {end - p, value, after, reach};
}

// The trie walk: the longest keyword at p whose follow class accepts, or nullptr.
inline const Candidate* matchKeyword(const CompiledScheme& cs, const Trie& trie,
                                     const unsigned char* t, std::size_t n, std::size_t p,
                                     std::size_t& keywordEnd, std::size_t& reach)
{
    const Candidate* best = nullptr;
    std::uint32_t node = 0;
    std::size_t i = p;
    for (;;) {
        if (i >= n) {
            break;
        }
        // A symbol of 0 means the byte appears in no keyword and ends the walk, as does a missing
        // edge.
        std::uint32_t sym = trie.symbol[t[i]];
        std::uint32_t nx = sym ? trie.next[node * trie.alphabet + sym] : 0;
        if (nx == 0) {
            break;
        }
        node = nx;
        ++i;
        // A node's candidates are packed as the first index in the upper 24 bits and the count in
        // the low 8 bits: 0x0502 means candidates 5 and 6.
        const std::uint32_t packed = trie.candidatesOf[node];
        const std::uint32_t c1 = (packed >> 8) + (packed & 0xFF);
        for (std::uint32_t c = packed >> 8; c < c1; ++c) {
            const Candidate& cand = trie.candidates[c];
            const FollowTable& f = cs.follows[cand.follow];
            // The follow class tests the byte after the prefix, or the end of the text. A deeper
            // accepted node replaces best, so the longest keyword wins, while a rejected one keeps
            // the shorter match.
            bool ok = !f.tested || (i < n ? f.accepts[t[i]] != 0 : f.acceptsAtEnd);
            if (ok) {
                best = &cand;
                keywordEnd = i;
                break;
            }
        }
    }
    reach = i + 1; // looked at t[i], or at the end of the text when i == n
    return best;
}

// The keyword that the whole word [p, end) is, if its follow class accepts what follows.
inline const Candidate* matchWord(const CompiledScheme& cs, const SetTables& tb,
                                  const unsigned char* t, std::size_t n, std::size_t p,
                                  std::size_t end)
{
    const WordTable& words = tb.words;
    const std::size_t length = end - p;
    if (length > words.longest) {
        return nullptr;
    }
    const bool ci = cs.caseInsensitive;
    // Linear probing; a negative slot ends the probe with no match.
    for (std::uint32_t slot = wordHash(t + p, length, ci) & words.mask;;
         slot = (slot + 1) & words.mask) {
        const std::int32_t index = words.slots[slot];
        if (index < 0) {
            return nullptr;
        }
        const WordTable::Entry& e = words.entries[static_cast<std::size_t>(index)];
        if (e.length != length) {
            continue;
        }
        const char* text = words.pool.data() + e.text;
        bool same = true;
        for (std::size_t k = 0; k < length && same; ++k) {
            unsigned c = t[p + k];
            // With a case-insensitive scheme, the text's A-Z are folded to a-z before being
            // compared with the pooled text.
            if (ci && c >= 'A' && c <= 'Z') {
                c += 32;
            }
            same = c == static_cast<unsigned char>(text[k]);
        }
        if (!same) {
            continue;
        }
        const std::uint32_t c1 = (e.candidates >> 8) + (e.candidates & 0xFF);
        for (std::uint32_t c = e.candidates >> 8; c < c1; ++c) {
            const Candidate& cand = tb.trie.candidates[c];
            const FollowTable& f = cs.follows[cand.follow];
            if (!f.tested || (end < n ? f.accepts[t[end]] != 0 : f.acceptsAtEnd)) {
                return &cand;
            }
        }
        // The first entry with the same text decides; probing does not go on when the follow
        // classes of all its candidates reject.
        return nullptr;
    }
}

// One step of the "next token" algorithm. Forced inline: it is the body of every scan loop.
[[gnu::always_inline]] inline Tokenizer::Step nextToken(const CompiledScheme& cs,
                                                        const unsigned char* t, std::size_t n,
                                                        std::size_t p, StateSetId set)
{
    const SetTables& tb = cs.tables[set];
    const unsigned char b = t[p];
    // A kPlain byte keeps the current set, unlike a plain byte produced by a rejection or a failed
    // rule, which moves to afterPlain.
    switch (tb.action[b]) {
    case kPlain:
        return {1, 0, set, p + 1};
    case kIdentifier: {
        std::size_t i = p + 1;
        while (i < n && kWordChar[t[i]]) {
            ++i;
        }
        return finish(tb, p, i, tb.quickValue[b], i + 1);
    }
    case kSingle:
        return finish(tb, p, p + 1, tb.quickValue[b], p + 1);
    case kWord: {
        std::size_t i = p + 1;
        while (i < n && kWordChar[t[i]]) {
            ++i;
        }
        // The hash lookup replaces the byte's quick value only when the whole word is a keyword
        // with an accepting follow class.
        if (const Candidate* kw = matchWord(cs, tb, t, n, p, i)) {
            return finish(tb, p, i, kw->value, i + 1);
        }
        return finish(tb, p, i, tb.quickValue[b], i + 1);
    }
    default:
        break;
    }

    std::size_t reach = p + 1;
    if (tb.action[b] == kGeneric) {
        std::size_t kwEnd = p;
        std::size_t kwReach = p + 1;
        const Candidate* kw = matchKeyword(cs, tb.trie, t, n, p, kwEnd, kwReach);
        reach = kwReach;
        if (kw) {
            if (kw->extension < 0) {
                return finish(tb, p, kwEnd, kw->value, reach);
            }
            ScanResult r = runExtension(cs.extensions[kw->extension], t, n, kwEnd);
            // reach keeps the farthest point any attempt examined, even a failed one.
            reach = r.reach > reach ? r.reach : reach;
            if (r.ok) {
                // Reading on may have stopped short of the keyword's end only if a
                // scanner failed to move; the token is at least the keyword.
                return finish(tb, p, r.end > kwEnd ? r.end : kwEnd, kw->value, reach);
            }
            // The continuation failed: the keyword is dropped, the table decides.
        }
    }

    const std::int16_t ruleIndex = tb.charRule[b];
    if (ruleIndex < 0) {
        return {1, 0, tb.afterPlain, reach};
    }
    const CompiledRule& rule = cs.rules[ruleIndex];
    const CompiledExtension& x = cs.extensions[rule.extension];
    // A scanner starts at p because it must see the token's first byte, such as the opening quote;
    // a body extension starts at p + 1, since the rule has already taken the first byte.
    ScanResult r =
        x.scanner != Scanner::None ? runScanner(x.scanner, t, n, p) : runExtension(x, t, n, p + 1);
    reach = r.reach > reach ? r.reach : reach;
    if (!r.ok || r.end <= p) {
        return {1, 0, tb.afterPlain, reach};
    }
    return finish(tb, p, r.end, rule.value, reach);
}

} // namespace ostinel::highlighting::detail
