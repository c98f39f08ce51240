/*
 * Works on the flat component-value storage. trimmed and count step from sibling to sibling by
 * each value's size. serialize writes a range back as CSS text, escaping names, strings and urls
 * so that each token reads back as the same token. It also adds the closing brackets again,
 * because the flat storage keeps no node for them.
 */
#include "stylesheet-editor/css/syntax/ComponentValue.h"

#include <vector>

namespace ostinel::css {

ComponentRange ComponentRange::trimmed() const
{
    const ComponentValue* first = first_;
    // Skips leading whitespace siblings; on a range that is all whitespace, first reaches last_
    // and the result is empty.
    while (first != last_ && first->isWhitespace())
        ++first;
    // Walk forward to find the last non-whitespace sibling: sizes only point forwards.
    const ComponentValue* last = first;
    // For the siblings [ws, a, ws, b, ws], first is a and last ends up just past b, so the
    // whitespace on both sides is dropped.
    for (const ComponentValue* p = first; p != last_; p += p->size)
        if (!p->isWhitespace())
            last = p + p->size;
    return {first, last};
}

std::size_t ComponentRange::count() const
{
    std::size_t n = 0;
    for (auto it = begin(); it != end(); ++it)
        ++n;
    return n;
}

namespace {

// Encodes one code point as 1 to 4 UTF-8 bytes, chosen by its range: U+00E9 gives 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isNameByte(unsigned char c)
{
    // Bytes from 0x80 up count as name bytes, so UTF-8 sequences are copied as they are.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c >= 0x80;
}

// Writes "\" and the byte in lowercase hex without a leading zero, then a space that ends the
// escape, so a hex digit written next is not read into it: 0x0A becomes "\a ".
void appendHexEscape(std::string& out, unsigned char c)
{
    static const char digits[] = "0123456789abcdef";
    out += '\\';
    if (c >= 0x10)
        out += digits[c >> 4];
    out += digits[c & 0xF];
    out += ' ';
}

// An identifier written so that it reads back as the same identifier.
void appendName(std::string& out, std::string_view name, bool asIdent)
{
    // A lone "-" would read back as a delim, not an identifier.
    if (asIdent && name == "-") {
        out += "\\-";
        return;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // A digit at the start, or right after one leading "-", would make the identifier read as
        // a number: "3d" is written "\33 d".
        const bool digitAtStart =
            asIdent && c >= '0' && c <= '9' && (i == 0 || (i == 1 && name[0] == '-'));
        // Control bytes need a hex escape; any other byte that cannot appear in a name is kept
        // readable by putting a backslash before it.
        if (c < 0x20 || c == 0x7F || digitAtStart)
            appendHexEscape(out, c);
        else if (isNameByte(c))
            out += static_cast<char>(c);
        else
            out.append({'\\', static_cast<char>(c)});
    }
}

// Always uses double quotes, so only "\"" and "\\" need a backslash; a BadString is written the
// same way, closed.
void appendString(std::string& out, std::string_view s)
{
    out += '"';
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\')
            out.append({'\\', ch});
        else if (c < 0x20 || c == 0x7F)
            appendHexEscape(out, c);
        else
            out += ch;
    }
    out += '"';
}

void appendToken(std::string& out, const Token& t)
{
    switch (t.type) {
    case TokenType::Ident:
        appendName(out, t.value, true);
        break;
    case TokenType::Function:
        appendName(out, t.value, true);
        out += '(';
        break;
    case TokenType::AtKeyword:
        out += '@';
        appendName(out, t.value, true);
        break;
    case TokenType::Hash:
        out += '#';
        appendName(out, t.value, false);
        break;
    case TokenType::String:
    case TokenType::BadString:
        appendString(out, t.value);
        break;
    case TokenType::Url:
        out += "url(";
        for (char ch : t.value) {
            const auto c = static_cast<unsigned char>(ch);
            // An unquoted url cannot hold these bytes as they are, so each one becomes a hex
            // escape.
            if (c <= ' ' || c == '"' || c == '\'' || c == '(' || c == ')' || c == '\\' || c == 0x7F)
                appendHexEscape(out, c);
            else
                out += ch;
        }
        out += ')';
        break;
    case TokenType::BadUrl:
        // The contents of a bad url are not kept, so only an empty url() is written.
        out += "url()";
        break;
    case TokenType::Delim:
        appendUtf8(out, t.delim);
        break;
    case TokenType::Number:
        out += t.value;
        break;
    case TokenType::Percentage:
        out += t.value;
        out += '%';
        break;
    case TokenType::Dimension: {
        out += t.value;
        // A unit starting with "e" + digit, or a hex digit after an integer, must not join
        // the number: "1\65 3" rather than "1e3".
        const bool ambiguous = !t.unit.empty() && (t.unit[0] == 'e' || t.unit[0] == 'E') &&
                               t.unit.size() > 1 && (t.unit[1] >= '0' && t.unit[1] <= '9');
        if (ambiguous) {
            appendHexEscape(out, static_cast<unsigned char>(t.unit[0]));
            appendName(out, std::string_view(t.unit).substr(1), false);
        } else {
            appendName(out, t.unit, false);
        }
        break;
    }
    case TokenType::Whitespace:
        // Any run of whitespace becomes a single space.
        out += ' ';
        break;
    case TokenType::CDO:
        out += "<!--";
        break;
    case TokenType::CDC:
        out += "-->";
        break;
    case TokenType::Colon:
        out += ':';
        break;
    case TokenType::Semicolon:
        out += ';';
        break;
    case TokenType::Comma:
        out += ',';
        break;
    case TokenType::LeftBracket:
        out += '[';
        break;
    case TokenType::RightBracket:
        out += ']';
        break;
    case TokenType::LeftParen:
        out += '(';
        break;
    case TokenType::RightParen:
        out += ')';
        break;
    case TokenType::LeftBrace:
        out += '{';
        break;
    case TokenType::RightBrace:
        out += '}';
        break;
    case TokenType::EndOfFile:
        break;
    }
}

char closingOf(TokenType opening)
{
    // Every opening token other than "[" and "{" (a "(" here) is closed by ")".
    switch (opening) {
    case TokenType::LeftBracket:
        return ']';
    case TokenType::LeftBrace:
        return '}';
    default:
        return ')';
    }
}

} // namespace

std::string serialize(ComponentRange values)
{
    std::string out;
    // Closing brackets still owed, with the address where each one is due.
    std::vector<std::pair<const ComponentValue*, char>> open;
    // `open` holds, for each value not yet closed, the address of its next sibling, where its
    // closer is due.
    for (const ComponentValue* p = values.data(); p != values.dataEnd(); ++p) {
        // Several values can end at the same address, so the innermost closer is written first: in
        // "f(a[b])" both "[" and "f(" end after b, giving "]" and then ")".
        while (!open.empty() && open.back().first == p) {
            // '\0' stands for an unclosed value, which is popped without writing anything.
            if (open.back().second)
                out += open.back().second;
            open.pop_back();
        }
        appendToken(out, p->token);
        // An unclosed value owes nothing: the text it came from had no closing bracket.
        if (p->kind != ComponentKind::Token)
            open.emplace_back(p + p->size, p->unclosed ? '\0'
                                           : p->kind == ComponentKind::Function
                                               ? ')'
                                               : closingOf(p->token.type));
    }
    // Values that end at the very end of the range are still on the stack here, and they are
    // closed from the inside out.
    while (!open.empty()) {
        if (open.back().second)
            out += open.back().second;
        open.pop_back();
    }
    return out;
}

} // namespace ostinel::css
