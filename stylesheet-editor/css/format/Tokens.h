#pragma once
// The stylesheet's tokens as the layout needs them: each with its kind and its bytes,
// whitespace and comments included, in order, covering the whole text.

#include <span>
#include <string_view>
#include <vector>

namespace ostinel::css::format {

enum class Kind {
    Whitespace,
    Comment,
    OpenBrace,
    CloseBrace,
    OpenParen, // "(" and a function's name with its "("
    CloseParen,
    OpenBracket,
    CloseBracket,
    Semicolon,
    Colon,
    Comma,
    BadString, // ends before a line break that must stay
    BadUrl,
    Backslash, // a "\" before a line break, which must stay
    String,    // may run to the end of the text unclosed: a line break after it would join it
    Url,
    Other,
};

struct Token
{
    Kind kind = Kind::Other;
    int type = 0; // the tokenizer's own type, compared with the text
    std::string_view text;
};

// Every token of `css`, from the shared CSS tokenizer.
std::vector<Token> tokenize(std::string_view css);

// Whether `css` holds the same tokens as `tokens`, whitespace and comments aside (type and
// bytes of each). `css` is read token by token: a text of megabytes is compared without a
// second list of its tokens.
bool sameSignificantTokens(std::span<const Token> tokens, std::string_view css);

} // namespace ostinel::css::format
