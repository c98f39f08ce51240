/*
 * Turns CSS text into a list of layout tokens that covers every byte: each token from the shared
 * tokenizer gets a Kind and keeps its own slice of the text, and the gaps the tokenizer leaves
 * behind become Comment tokens. sameSignificantTokens tokenizes a second text and walks it in step
 * with such a list, skipping whitespace and comments on both sides, and checks that the type and
 * bytes agree. Each Token's text is a view into the `css` given to tokenize, so that text must
 * outlive the list.
 */
#include "stylesheet-editor/css/format/Tokens.h"

#include "stylesheet-editor/css/syntax/Tokenizer.h"

#include <algorithm>

namespace ostinel::css::format {

namespace {

Kind kindOf(const css::Token& t)
{
    using T = css::TokenType;
    switch (t.type) {
    case T::Whitespace:
        return Kind::Whitespace;
    case T::LeftBrace:
        return Kind::OpenBrace;
    case T::RightBrace:
        return Kind::CloseBrace;
    case T::LeftParen:
    case T::Function:
        return Kind::OpenParen;
    case T::RightParen:
        return Kind::CloseParen;
    case T::LeftBracket:
        return Kind::OpenBracket;
    case T::RightBracket:
        return Kind::CloseBracket;
    case T::Semicolon:
        return Kind::Semicolon;
    case T::Colon:
        return Kind::Colon;
    case T::Comma:
        return Kind::Comma;
    case T::String:
        return Kind::String;
    case T::Url:
        return Kind::Url;
    case T::BadString:
        return Kind::BadString;
    case T::BadUrl:
        return Kind::BadUrl;
    case T::Delim:
        // Only a backslash delim gets its own kind; every other delim falls into Other with the
        // remaining types.
        return t.delim == U'\\' ? Kind::Backslash : Kind::Other;
    default:
        return Kind::Other;
    }
}

// The tokenizer drops comments: what lies between two tokens is one comment or several in a
// row (an unclosed one runs to the end).
void appendComments(std::vector<Token>& out, std::string_view between)
{
    while (!between.empty()) {
        const std::size_t close = between.find("*/", 2);
        const std::size_t length = close == std::string_view::npos ? between.size() : close + 2;
        // -1 marks a token that did not come from the tokenizer, so it never equals a real type.
        out.push_back(Token{Kind::Comment, -1, between.substr(0, length)});
        between.remove_prefix(length);
    }
}

} // namespace

std::vector<Token> tokenize(std::string_view css)
{
    std::vector<Token> out;
    // A size guess only; the vector still grows past it if the text holds more tokens.
    out.reserve(css.size() / 3);
    css::Tokenizer tokenizer(css);
    css::Token t;
    std::size_t covered = 0;
    while (tokenizer.next(t)) {
        const auto begin = std::size_t(t.range.begin.offset);
        const auto end = std::size_t(t.range.end.offset);
        // Any bytes that no token covers are comments, so they are added in order before this
        // token.
        if (begin > covered) {
            appendComments(out, css.substr(covered, begin - covered));
        }
        out.push_back(Token{kindOf(t), int(t.type), css.substr(begin, end - begin)});
        covered = end;
    }
    // Comments after the last token, including an unclosed one that runs to the end.
    if (covered < css.size()) {
        appendComments(out, css.substr(covered));
    }
    return out;
}

bool sameSignificantTokens(std::span<const Token> tokens, std::string_view css)
{
    const auto significant = [](const Token& t) {
        return t.kind != Kind::Whitespace && t.kind != Kind::Comment;
    };
    auto it = std::find_if(tokens.begin(), tokens.end(), significant);
    css::Tokenizer tokenizer(css);
    css::Token t;
    while (tokenizer.next(t)) {
        if (t.type == css::TokenType::Whitespace) {
            continue; // comments the tokenizer drops itself
        }
        const auto begin = std::size_t(t.range.begin.offset);
        const auto end = std::size_t(t.range.end.offset);
        // Fails when `tokens` runs out first, or when the type or the exact bytes differ at the
        // same significant position.
        if (it == tokens.end() || it->type != int(t.type) ||
            it->text != css.substr(begin, end - begin)) {
            return false;
        }
        it = std::find_if(it + 1, tokens.end(), significant);
    }
    // True only if no significant token is left over in `tokens` once `css` is used up.
    return it == tokens.end();
}

} // namespace ostinel::css::format
