#pragma once
// The tokens of CSS Syntax Level 3, with where each one stands in the source.
//
// Every token type of the standard is here. A token keeps what later stages need without
// the source text: its unescaped value, its number, its unit and the byte range it came
// from. Values are UTF-8; code points the standard replaces (NUL, surrogates, invalid
// UTF-8) are U+FFFD in values, while ranges stay byte offsets into the original input.

#include <cstdint>
#include <string>
#include <string_view>

namespace ostinel::css {

enum class TokenType : std::uint8_t {
    Ident,        // value: the name
    Function,     // value: the name, without "("
    AtKeyword,    // value: the name, without "@"
    Hash,         // value: the name, without "#"; hashType
    String,       // value: the contents, without quotes; quote
    BadString,    // value: what was read before the line break
    Url,          // value: the address of url(...) written without quotes
    BadUrl,       // value: empty
    Delim,        // delim: the code point
    Number,       // number, numberType, value: the representation as written
    Percentage,   // number (50 for "50%"), numberType, value: the representation before "%"
    Dimension,    // number, numberType, value: the number's representation; unit
    Whitespace,   // one or more whitespace code points
    CDO,          // <!--
    CDC,          // -->
    Colon,        // :
    Semicolon,    // ;
    Comma,        // ,
    LeftBracket,  // [
    RightBracket, // ]
    LeftParen,    // (
    RightParen,   // )
    LeftBrace,    // {
    RightBrace,   // }
    EndOfFile,
};

// "id" when the hash's name would be an identifier (so #abc may be an ID selector).
enum class HashType : std::uint8_t { Unrestricted, Id };
// "integer" when the number was written without "." and without an exponent.
enum class NumberType : std::uint8_t { Integer, Number };

// A place in the source. `offset` counts bytes of the original input from 0; `line` and
// `column` count from 1, a line break being LF, CR, CR LF or FF, and the column counting
// code points (each byte that does not continue a UTF-8 sequence).
struct SourcePosition
{
    std::uint64_t offset = 0;
    std::uint32_t line = 1;
    std::uint32_t column = 1;

    friend bool operator==(const SourcePosition&, const SourcePosition&) = default;
};

// [begin, end): `end` is the position just after the last byte.
struct SourceRange
{
    SourcePosition begin;
    SourcePosition end;

    std::uint64_t length() const { return end.offset - begin.offset; }
    friend bool operator==(const SourceRange&, const SourceRange&) = default;
};

struct Token
{
    TokenType type = TokenType::EndOfFile;
    HashType hashType = HashType::Unrestricted;
    NumberType numberType = NumberType::Integer;
    char quote = 0;     // String and BadString: '"' or '\''
    char32_t delim = 0; // Delim
    double number = 0;  // Number, Percentage, Dimension
    std::string value;  // see TokenType
    std::string
        unit; // Dimension: the unit, unescaped, as written (compare ASCII case-insensitively)
    SourceRange range;

    bool is(TokenType t) const { return type == t; }
    bool isDelim(char32_t c) const { return type == TokenType::Delim && delim == c; }
    // An ident (or function, at-keyword) whose value equals `name` ignoring ASCII case.
    bool isIdent(std::string_view name) const;
    bool isFunction(std::string_view name) const;
};

// ASCII case-insensitive equality, as CSS compares keywords, units and names.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The token type's name as CSS Syntax writes it ("ident", "function", "bad-string", ...).
std::string_view tokenTypeName(TokenType type);

} // namespace ostinel::css
