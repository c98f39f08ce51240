#include "stylesheet-editor/css/format/Layout.h"

#include "stylesheet-editor/css/format/Tokens.h"

#include <algorithm>
#include <span>
#include <vector>

namespace ostinel::css::format {

namespace {

bool isGap(Kind kind)
{
    return kind == Kind::Whitespace || kind == Kind::Comment;
}

// "/*! ... */" comments carry licences: Minify keeps them.
bool isKeptComment(const Token& t)
{
    return t.kind == Kind::Comment && t.text.size() >= 3 && t.text[2] == '!';
}

// A comment left unclosed at the end of the text.
bool isOpenComment(const Token& t)
{
    return t.kind == Kind::Comment && (t.text.size() < 4 || !t.text.ends_with("*/"));
}

bool hasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n\f") != std::string_view::npos;
}

// Tokens after which the whitespace is part of what they mean: a bad string or URL ends at
// the line break, and a "\" before a line break would start an escape without it.
bool keepsFollowingGap(Kind kind)
{
    return kind == Kind::BadString || kind == Kind::BadUrl || kind == Kind::Backslash;
}

// Where a token stands: inside how many parentheses (or brackets) and blocks.
struct Depth
{
    int parens = 0;
    int blocks = 0;

    void after(Kind kind)
    {
        switch (kind) {
        case Kind::OpenParen:
        case Kind::OpenBracket:
            ++parens;
            break;
        case Kind::CloseParen:
        case Kind::CloseBracket:
            parens = std::max(0, parens - 1);
            break;
        case Kind::OpenBrace:
            blocks += parens == 0 ? 1 : 0;
            break;
        case Kind::CloseBrace:
            blocks = parens == 0 ? std::max(0, blocks - 1) : blocks;
            break;
        default:
            break;
        }
    }
};

// The tokens with the whitespace and comments between them: `significant` holds the
// indices of the others, and the gap before significant[j] is the tokens from the one after
// significant[j - 1] up to significant[j].
struct Reading
{
    std::span<const Token> tokens;
    std::vector<std::size_t> significant;
    // For each significant token: the ":" that separates a declaration's name from its
    // value, where whitespace means nothing (in a selector, "a :hover" is not "a:hover").
    std::vector<bool> declarationColon;
};

Reading read(std::span<const Token> tokens)
{
    Reading r{tokens, {}, {}};
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!isGap(tokens[i].kind)) {
            r.significant.push_back(i);
        }
    }
    r.declarationColon.assign(r.significant.size(), false);
    // An item of a block ends at ";" or "}" (a declaration or a statement) or at "{" (a
    // rule's prelude); a name followed by ":" begins a declaration when it ends without "{".
    Depth depth;
    std::size_t itemStart = 0;
    const auto endItem = [&](std::size_t end) {
        if (depth.blocks > 0 && end >= itemStart + 2 &&
            tokens[r.significant[itemStart]].kind == Kind::Other &&
            tokens[r.significant[itemStart + 1]].kind == Kind::Colon) {
            r.declarationColon[itemStart + 1] = true;
        }
    };
    for (std::size_t j = 0; j < r.significant.size(); ++j) {
        const Kind kind = tokens[r.significant[j]].kind;
        const bool outsideParens = depth.parens == 0;
        if (outsideParens && (kind == Kind::Semicolon || kind == Kind::CloseBrace)) {
            endItem(j);
        }
        depth.after(kind);
        if (outsideParens &&
            (kind == Kind::OpenBrace || kind == Kind::Semicolon || kind == Kind::CloseBrace)) {
            itemStart = j + 1;
        }
    }
    endItem(r.significant.size());
    return r;
}

enum class Break { None, Space, Line, BlankLine };

// The tokens between significant[j - 1] and significant[j] (j = significant.size(): to the
// end; j = 0: from the start).
std::span<const Token> gapBefore(const Reading& r, std::size_t j)
{
    const std::size_t from = j == 0 ? 0 : r.significant[j - 1] + 1;
    const std::size_t to = j == r.significant.size() ? r.tokens.size() : r.significant[j];
    return r.tokens.subspan(from, to - from);
}

bool anyWhitespace(std::span<const Token> gap)
{
    return std::any_of(gap.begin(), gap.end(),
                       [](const Token& t) { return t.kind == Kind::Whitespace; });
}

bool anyComment(std::span<const Token> gap)
{
    return std::any_of(gap.begin(), gap.end(),
                       [](const Token& t) { return t.kind == Kind::Comment; });
}

void appendVerbatim(std::string& out, std::span<const Token> gap)
{
    for (const Token& t : gap) {
        out += t.text;
    }
}

// --- Format ----------------------------------------------------------------------------

class Formatter
{
public:
    Formatter(const Reading& r, const LayoutOptions& options, std::string& out)
        : r_(r)
        , options_(options)
        , out_(out)
    {}

    void run()
    {
        Depth depth;
        const std::size_t n = r_.significant.size();
        for (std::size_t j = 0; j <= n; ++j) {
            const Token* prev = j == 0 ? nullptr : &r_.tokens[r_.significant[j - 1]];
            const Token* next = j == n ? nullptr : &r_.tokens[r_.significant[j]];
            const std::span<const Token> gap = gapBefore(r_, j);
            // A string or URL left open at the end of the text would take in a line break
            // added after it: the end stays as it is.
            const bool openAtEnd =
                prev && !next && (prev->kind == Kind::String || prev->kind == Kind::Url);
            if (prev && (keepsFollowingGap(prev->kind) || openAtEnd)) {
                appendVerbatim(out_, gap);
            } else {
                const Break b = breakBetween(prev, next, j, depth);
                // A closing brace stands at the level of the block it closes.
                const int nextLevel =
                    depth.blocks - (next && next->kind == Kind::CloseBrace && depth.parens == 0);
                writeGap(gap, b, prev, next, depth.blocks, nextLevel);
            }
            if (next) {
                out_ += next->text;
                depth.after(next->kind);
            }
        }
    }

private:
    Break breakBetween(const Token* prev, const Token* next, std::size_t j, const Depth& d) const
    {
        if (!prev || !next) {
            return Break::Line;
        }
        const Kind p = prev->kind;
        const Kind n = next->kind;
        const bool hadSpace = anyWhitespace(gapBefore(r_, j));
        if (d.parens > 0) {
            if (p == Kind::OpenParen || p == Kind::OpenBracket || n == Kind::CloseParen ||
                n == Kind::CloseBracket || n == Kind::Comma) {
                return Break::None;
            }
            return p == Kind::Comma || hadSpace ? Break::Space : Break::None;
        }
        if (n == Kind::OpenBrace) {
            return Break::Space;
        }
        if (p == Kind::OpenBrace) {
            return n == Kind::CloseBrace && !anyComment(gapBefore(r_, j)) ? Break::None
                                                                          : Break::Line;
        }
        if (n == Kind::CloseBrace) {
            return Break::Line;
        }
        if (p == Kind::CloseBrace) {
            return d.blocks == 0 ? Break::BlankLine : Break::Line;
        }
        if (p == Kind::Semicolon) {
            return Break::Line;
        }
        if (n == Kind::Semicolon || n == Kind::Comma || r_.declarationColon[j]) {
            return Break::None;
        }
        if (p == Kind::Comma || r_.declarationColon[j - 1]) {
            return Break::Space;
        }
        return hadSpace ? Break::Space : Break::None;
    }

    void newLines(int count, int level)
    {
        for (int i = 0; i < count; ++i) {
            out_ += options_.newline;
        }
        for (int i = 0; i < level; ++i) {
            out_ += options_.indent;
        }
    }

    void writeGap(std::span<const Token> gap, Break b, const Token* prev, const Token* next,
                  int level, int nextLevel)
    {
        const bool lines = b == Break::Line || b == Break::BlankLine;
        if (!anyComment(gap)) {
            if (!prev) {
                return;
            }
            if (lines && next) {
                newLines(b == Break::BlankLine ? 2 : 1, nextLevel);
            } else if (lines) {
                out_ += options_.newline; // the text ends with a line break
            } else if (b == Break::Space) {
                out_ += ' ';
            }
            return;
        }
        if (!lines) {
            // Inside a selector or value: the comments with single spaces where there was
            // whitespace.
            for (const Token& t : gap) {
                out_ += t.kind == Kind::Comment ? t.text : std::string_view(" ");
            }
            return;
        }
        // Between declarations or rules: a comment on the line of what it follows stays
        // there; the others go on lines of their own.
        int breaks = b == Break::BlankLine ? 2 : 1;
        bool lineBefore = !prev; // the text's first comment starts it
        bool first = true;
        for (std::size_t i = 0; i < gap.size(); ++i) {
            if (gap[i].kind == Kind::Whitespace) {
                lineBefore = lineBefore || hasLineBreak(gap[i].text);
                continue;
            }
            if (!lineBefore) {
                out_ += ' ';
            } else if (prev || !first) {
                newLines(breaks, level);
                breaks = 1;
            }
            first = false;
            out_ += gap[i].text;
            lineBefore = false;
        }
        if (next) {
            newLines(breaks, nextLevel);
        } else if (!isOpenComment(gap.back())) {
            out_ += options_.newline; // an unclosed comment would take it in
        }
    }

    const Reading& r_;
    const LayoutOptions& options_;
    std::string& out_;
};

// --- Minify ----------------------------------------------------------------------------

bool separates(Kind kind)
{
    switch (kind) {
    case Kind::OpenBrace:
    case Kind::CloseBrace:
    case Kind::Semicolon:
    case Kind::Comma:
        return true;
    default:
        return false;
    }
}

void minifyInto(const Reading& r, std::string& out)
{
    const std::size_t n = r.significant.size();
    for (std::size_t j = 0; j <= n; ++j) {
        const Token* prev = j == 0 ? nullptr : &r.tokens[r.significant[j - 1]];
        const Token* next = j == n ? nullptr : &r.tokens[r.significant[j]];
        const std::span<const Token> gap = gapBefore(r, j);
        if (prev && keepsFollowingGap(prev->kind)) {
            appendVerbatim(out, gap);
        } else if (!gap.empty()) {
            // Whitespace next to these, or around a declaration's ":", means nothing.
            const bool bare = !prev || !next || separates(prev->kind) || separates(next->kind) ||
                              prev->kind == Kind::OpenParen || prev->kind == Kind::OpenBracket ||
                              next->kind == Kind::CloseParen || next->kind == Kind::CloseBracket ||
                              r.declarationColon[j] || r.declarationColon[j - 1];
            const std::string_view sep = !bare && anyWhitespace(gap) ? " " : "";
            bool kept = false;
            for (const Token& t : gap) {
                if (isKeptComment(t)) {
                    out += sep;
                    out += t.text;
                    kept = true;
                }
            }
            if (kept) {
                out += sep;
            } else if (!bare && sep.empty() && anyComment(gap)) {
                // "a/**/b" is not "ab": an empty comment keeps the tokens apart.
                out += "/**/";
            } else {
                out += sep;
            }
        }
        if (next) {
            out += next->text;
        }
    }
}

std::optional<std::string> checked(std::span<const Token> tokens, std::string out)
{
    if (!sameSignificantTokens(tokens, out)) {
        return std::nullopt;
    }
    return out;
}

std::string formatTokens(std::span<const Token> tokens, const LayoutOptions& options,
                         std::size_t reserve)
{
    std::string out;
    out.reserve(reserve + reserve / 4);
    const Reading r = read(tokens);
    Formatter(r, options, out).run();
    return out;
}

} // namespace

std::optional<std::string> formatStylesheet(std::string_view css, const LayoutOptions& options)
{
    const std::vector<Token> tokens = tokenize(css);
    return checked(tokens, formatTokens(tokens, options, css.size()));
}

std::optional<std::string> minifyStylesheet(std::string_view css)
{
    const std::vector<Token> tokens = tokenize(css);
    std::string out;
    out.reserve(css.size());
    minifyInto(read(tokens), out);
    return checked(tokens, std::move(out));
}

std::optional<Replacement> formatRules(std::string_view css, std::size_t begin, std::size_t end,
                                       const LayoutOptions& options)
{
    const std::vector<Token> tokens = tokenize(css);
    const auto offset = [&](std::size_t i) {
        return std::size_t(tokens[i].text.data() - css.data());
    };
    // The top-level items: from a significant token at the top level to the ";" or "}"
    // that ends it there.
    std::size_t first = tokens.size();
    std::size_t last = 0;
    std::size_t itemStart = tokens.size();
    std::size_t lastSignificant = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        lastSignificant = isGap(tokens[i].kind) ? lastSignificant : i;
    }
    Depth depth;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Kind kind = tokens[i].kind;
        if (isGap(kind)) {
            continue;
        }
        if (itemStart == tokens.size()) {
            itemStart = i;
        }
        depth.after(kind);
        const bool ends = depth.blocks == 0 && depth.parens == 0 &&
                          (kind == Kind::Semicolon || kind == Kind::CloseBrace);
        if (ends || i == lastSignificant) {
            const std::size_t from = offset(itemStart);
            const std::size_t to = offset(i) + tokens[i].text.size();
            if (from < end && to > begin) {
                first = std::min(first, itemStart);
                last = i;
            }
            itemStart = tokens.size();
        }
    }
    if (first == tokens.size()) {
        return Replacement{begin, begin, {}};
    }
    const std::span<const Token> rules(tokens.data() + first, last + 1 - first);
    const std::size_t from = offset(first);
    const std::size_t to = offset(last) + tokens[last].text.size();
    std::string out = formatTokens(rules, options, to - from);
    // The text goes on after the last rule: no line break of its own at the end.
    if (out.ends_with(options.newline)) {
        out.resize(out.size() - options.newline.size());
    }
    if (!sameSignificantTokens(rules, out)) {
        return std::nullopt;
    }
    return Replacement{from, to, std::move(out)};
}

bool sameTokens(std::string_view a, std::string_view b)
{
    const std::vector<Token> tokens = tokenize(a);
    return sameSignificantTokens(tokens, b);
}

} // namespace ostinel::css::format
