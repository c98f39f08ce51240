/*
 * Supplies the ASCII case-insensitive comparison that CSS uses for keywords, units and names, the
 * ident and function checks built on it, and the printable names of token types. Only A to Z are
 * folded, so the non-ASCII bytes of a UTF-8 name must match exactly.
 */
#include "stylesheet-editor/css/syntax/Token.h"

namespace ostinel::css {

namespace {
// Bytes from 0x80 up (negative when char is signed) fall outside A to Z and pass unchanged, so "É"
// and "é" stay different.
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // Folding never changes a length, so names of different sizes cannot match; "PX" and "px" pass
    // this and then match byte by byte.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

bool Token::isIdent(std::string_view name) const
{
    // The type must be Ident; a Function token "calc" does not match here and needs isFunction.
    return type == TokenType::Ident && equalsIgnoringAsciiCase(value, name);
}

bool Token::isFunction(std::string_view name) const
{
    return type == TokenType::Function && equalsIgnoringAsciiCase(value, name);
}

std::string_view tokenTypeName(TokenType type)
{
    switch (type) {
    case TokenType::Ident:
        return "ident";
    case TokenType::Function:
        return "function";
    case TokenType::AtKeyword:
        return "at-keyword";
    case TokenType::Hash:
        return "hash";
    case TokenType::String:
        return "string";
    case TokenType::BadString:
        return "bad-string";
    case TokenType::Url:
        return "url";
    case TokenType::BadUrl:
        return "bad-url";
    case TokenType::Delim:
        return "delim";
    case TokenType::Number:
        return "number";
    case TokenType::Percentage:
        return "percentage";
    case TokenType::Dimension:
        return "dimension";
    case TokenType::Whitespace:
        return "whitespace";
    case TokenType::CDO:
        return "CDO";
    case TokenType::CDC:
        return "CDC";
    case TokenType::Colon:
        return "colon";
    case TokenType::Semicolon:
        return "semicolon";
    case TokenType::Comma:
        return "comma";
    case TokenType::LeftBracket:
        return "[";
    case TokenType::RightBracket:
        return "]";
    case TokenType::LeftParen:
        return "(";
    case TokenType::RightParen:
        return ")";
    case TokenType::LeftBrace:
        return "{";
    case TokenType::RightBrace:
        return "}";
    case TokenType::EndOfFile:
        return "EOF";
    }
    // Reached only for a value outside the enumerators, since each enumerator returns inside the
    // switch.
    return "?";
}

} // namespace ostinel::css
