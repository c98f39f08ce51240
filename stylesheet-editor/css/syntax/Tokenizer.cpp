/*
 * Turns CSS text into CSS Syntax Level 3 tokens, whether the text is held whole or read in pieces
 * from a TextSource, and reports errors through an optional callback. Every bit of state lives in
 * Tokenizer::State. `data` views either the caller's text or `buffer`, which refill grows from the
 * source and compacts once consumed bytes fill half of it. `pos` is the read cursor, and here()
 * counts lines and columns lazily from `scanned` up to `pos`. Each next() call skips comments,
 * records the start position, dispatches on the first byte to a consume routine and then records
 * the end.
 */
#include "stylesheet-editor/css/syntax/Tokenizer.h"

#include <charconv>
#include <cmath>

namespace ostinel::css {

namespace {

// peek returns bytes as unsigned char (0 to 255), so -1 can never be mistaken for a byte.
constexpr int kEof = -1;

// The CR LF pair is not handled here; consumeNewline and here() treat it as one break.
bool isNewline(int c)
{
    return c == '\n' || c == '\r' || c == '\f';
}
bool isWhitespace(int c)
{
    return c == ' ' || c == '\t' || isNewline(c);
}
bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}
bool isHexDigit(int c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Precondition: isHexDigit(c). `| 0x20` lowercases A to F, so 'C' (0x43) becomes 'c' (0x63), which
// gives 12.
int hexValue(int c)
{
    return isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
}
// NUL is not included; identStartAt accepts it separately because it reads as U+FFFD.
bool isAsciiIdentStart(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
// The non-ASCII code points an identifier may hold. U+FFFD is one of them, so NUL and
// invalid UTF-8 (which read as U+FFFD) continue an identifier.
bool isNonAsciiIdent(char32_t c)
{
    return c == 0xB7 || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) ||
           (c >= 0xF8 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || c == 0x200C || c == 0x200D ||
           c == 0x203F || c == 0x2040 || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || c >= 0x10000;
}
bool isNonPrintable(int c)
{
    // Its only caller is consumeUrl, which excludes NUL before calling it.
    return (c >= 0 && c <= 8) || c == 0x0B || (c >= 0x0E && c <= 0x1F) || c == 0x7F;
}

// Encodes without checking the value. Example: U+00E9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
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

constexpr char32_t kReplacement = 0xFFFD;

} // namespace

// Holds the input window, the cursor, the line and column bookkeeping and the error callback, all
// behind the Tokenizer's pointer.
struct Tokenizer::State
{
    std::string_view data; // the text, or the part of the stream held in `buffer`
    // Owns the stream's bytes. `data` views it, so `data` must be reset after every change to
    // `buffer`.
    std::string buffer;
    // Null for in-memory text.
    TextSource* source = nullptr;
    // True for in-memory text, so refill never reads.
    bool sourceDone = true;
    std::size_t pos = 0;          // next byte to read, in `data`
    std::uint64_t dataOffset = 0; // offset of data[0] in the whole input
    // Line and column known up to `scanned` (in `data`).
    std::size_t scanned = 0;
    SourcePosition scannedPos;
    // Carries a CR across here() calls, so that an LF arriving later in another call does not add
    // a second line.
    bool lastWasCr = false;
    // May be empty; error() then reports nothing.
    std::function<void(const ParseError&)> onError;

    // Makes sure `n` bytes from `pos` are in `data`, or that the input ends before.
    bool ensure(std::size_t n)
    {
        if (pos + n <= data.size())
            return true;
        return refill(n);
    }

    bool refill(std::size_t n)
    {
        // Keeps reading until `n` bytes from `pos` are held or the source ends.
        while (pos + n > data.size() && !sourceDone) {
            // Drop what is read and counted, when that is at least half the buffer, so each
            // byte moves a bounded number of times.
            const std::size_t drop = std::min(scanned, pos);
            // Only bytes that are both read (below pos) and counted (below scanned) are dropped,
            // so here() never loses uncounted bytes. Example: with a 100-byte buffer, scanned 60
            // and pos 70, drop is 60, and 120 >= 100 erases them.
            if (drop > 0 && drop * 2 >= buffer.size()) {
                buffer.erase(0, drop);
                pos -= drop;
                scanned -= drop;
                dataOffset += drop;
            }
            const std::size_t before = buffer.size();
            // A false return ends the loop; whatever is already in `buffer` is still used.
            if (!source->read(buffer))
                sourceDone = true;
            // A source that returns an empty piece and says it has more would loop here; so
            // would one that never ends, which is the caller's choice.
            (void)before;
            // Erasing or appending can reallocate `buffer`, which would leave the old view
            // dangling.
            data = buffer;
        }
        // False means the input ends before `n` bytes are available.
        return pos + n <= data.size();
    }

    // The byte `i` places on, or kEof. The common case stays inline; reading more of a
    // stream is out of line.
    __attribute__((always_inline)) int peek(std::size_t i = 0)
    {
        const std::size_t at = pos + i;
        if (at < data.size()) [[likely]]
            return static_cast<unsigned char>(data[at]);
        // Out of line, so the inline fast path stays small.
        return peekMore(i);
    }

    __attribute__((noinline)) int peekMore(std::size_t i)
    {
        if (!refill(i + 1))
            return kEof;
        return static_cast<unsigned char>(data[pos + i]);
    }

    // Advances line and column to `pos`.
    SourcePosition here()
    {
        // Each byte is scanned only once in total, so repeated calls cost only the bytes added
        // since the last one.
        for (; scanned < pos; ++scanned) {
            const auto c = static_cast<unsigned char>(data[scanned]);
            if (c == '\n') {
                if (!lastWasCr) {
                    ++scannedPos.line;
                    scannedPos.column = 1;
                }
                lastWasCr = false;
            } else if (c == '\r' || c == '\f') {
                ++scannedPos.line;
                scannedPos.column = 1;
                lastWasCr = c == '\r';
            } else {
                lastWasCr = false;
                // Only lead and ASCII bytes add a column, so "é" (C3 A9) adds one.
                if ((c & 0xC0) != 0x80)
                    ++scannedPos.column;
            }
        }
        scannedPos.offset = dataOffset + scanned;
        return scannedPos;
    }

    void error(ParseErrorKind kind)
    {
        // The error is placed at the current cursor.
        if (onError)
            onError(ParseError{kind, here()});
    }

    // Consumes one newline: CR LF counts as one.
    void consumeNewline()
    {
        // Precondition: the byte at pos is a newline.
        const int c = peek();
        ++pos;
        if (c == '\r' && peek() == '\n')
            ++pos;
    }

    // Decodes the code point at `pos` (U+FFFD for NUL and invalid UTF-8) and its length.
    char32_t decode(std::size_t& length, std::size_t at = 0)
    {
        const int c0 = peek(at);
        length = 1;
        // NUL becomes U+FFFD with length 1.
        if (c0 < 0x80)
            return c0 == 0 ? kReplacement : static_cast<char32_t>(c0);
        int need = 0;
        char32_t cp = 0;
        char32_t min = 0;
        // C0, C1, F5 to FF and stray continuation bytes fall to the else branch: U+FFFD of length
        // 1.
        if (c0 >= 0xC2 && c0 <= 0xDF) {
            need = 1, cp = c0 & 0x1F, min = 0x80;
        } else if (c0 >= 0xE0 && c0 <= 0xEF) {
            need = 2, cp = c0 & 0x0F, min = 0x800;
        } else if (c0 >= 0xF0 && c0 <= 0xF4) {
            need = 3, cp = c0 & 0x07, min = 0x10000;
        } else {
            return kReplacement;
        }
        for (int i = 1; i <= need; ++i) {
            const int c = peek(at + static_cast<std::size_t>(i));
            // `length` still counts only the valid bytes, so the offending byte (or EOF, which
            // reads as -1) starts the next code point.
            if (c < 0x80 || c > 0xBF)
                return kReplacement; // the bytes read so far are one invalid sequence
            cp = (cp << 6) | (c & 0x3F);
            // Reject overlong forms, surrogates and values past U+10FFFF as early as the
            // decoder of the encoding standard does.
            if (i == 1) {
                // The second byte must be A0 to BF after E0, 80 to 9F after ED, 90 to BF after F0,
                // and 80 to 8F after F4. Because this check comes before `length` is updated, only
                // the lead byte is consumed as U+FFFD.
                if ((c0 == 0xE0 && c < 0xA0) || (c0 == 0xED && c > 0x9F) ||
                    (c0 == 0xF0 && c < 0x90) || (c0 == 0xF4 && c > 0x8F))
                    return kReplacement;
            }
            length = static_cast<std::size_t>(i) + 1;
        }
        (void)min;
        return cp;
    }

    // Consumes the code point at `pos` into `out`.
    void consumeInto(std::string& out)
    {
        const int c = peek();
        // NUL is kept off this fast path so that decode turns it into U+FFFD. Callers check for
        // EOF before calling.
        if (c > 0 && c < 0x80) {
            out += static_cast<char>(c);
            ++pos;
            return;
        }
        std::size_t length = 1;
        const char32_t cp = decode(length);
        appendUtf8(out, cp);
        pos += length;
    }

    // A backslash at the end of input counts as valid; consumeEscape then yields U+FFFD with an
    // error.
    bool validEscape(int a, int b) { return a == '\\' && !isNewline(b); }

    // Whether the code point at byte `at` from `pos` may start (or continue) a name.
    bool identStartAt(std::size_t at)
    {
        // kEof is below 0x80 but is neither a name start nor NUL, so it gives false.
        const int c = peek(at);
        if (c < 0x80)
            return isAsciiIdentStart(c) || c == 0;
        std::size_t length = 0;
        return isNonAsciiIdent(decode(length, at));
    }
    bool identCharAt(std::size_t at)
    {
        const int c = peek(at);
        return isDigit(c) || c == '-' || identStartAt(at);
    }

    // Whether the code points from byte `at` would start an ident sequence.
    bool startsIdentAt(std::size_t at)
    {
        // "-" starts a name when followed by a name start, another "-" (so "--x" and even a bare
        // "--") or an escape.
        const int a = peek(at);
        if (a == '-')
            return identStartAt(at + 1) || peek(at + 1) == '-' ||
                   validEscape(peek(at + 1), peek(at + 2));
        if (a == '\\')
            return validEscape(a, peek(at + 1));
        return a != kEof && identStartAt(at);
    }
    bool startsIdentHere() { return startsIdentAt(0); }

    // "+.5" and "-3" start numbers; "+." and ".x" do not.
    bool startsNumber(int a, int b, int c)
    {
        if (a == '+' || a == '-')
            return isDigit(b) || (b == '.' && isDigit(c));
        if (a == '.')
            return isDigit(b);
        return isDigit(a);
    }

    // After the "\\": the escaped code point.
    void consumeEscape(std::string& out)
    {
        // Called with the backslash already consumed.
        const int c = peek();
        if (c == kEof) {
            error(ParseErrorKind::InvalidEscape);
            appendUtf8(out, kReplacement);
            return;
        }
        if (isHexDigit(c)) {
            char32_t value = 0;
            // Reads at most six hex digits. Example: "\41 x" reads 0x41, the single space after it
            // is swallowed, and the name reads "Ax".
            for (int i = 0; i < 6 && isHexDigit(peek()); ++i) {
                value = value * 16 + static_cast<char32_t>(hexValue(peek()));
                ++pos;
            }
            if (isWhitespace(peek()))
                consumeNewlineOrSpace();
            // Example: "\110000" is past U+10FFFF and gives U+FFFD.
            if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
                value = kReplacement;
            appendUtf8(out, value);
            return;
        }
        // Any other escaped character is taken literally, so "\." gives ".".
        consumeInto(out);
    }

    void consumeNewlineOrSpace()
    {
        if (isNewline(peek()))
            consumeNewline();
        else
            ++pos;
    }

    void consumeName(std::string& out)
    {
        for (;;) {
            // A run of ASCII name characters at once: almost every name is one.
            const std::size_t start = pos;
            // This scan only reads held bytes, so it stops at the buffer's end. peek below then
            // refills, and the outer loop resumes the run.
            while (pos < data.size()) {
                const auto b = static_cast<unsigned char>(data[pos]);
                if (!(isAsciiIdentStart(b) || isDigit(b) || b == '-'))
                    break;
                ++pos;
            }
            if (pos > start)
                out.append(data.substr(start, pos - start));
            const int c = peek();
            // The slow path takes non-ASCII, NUL and any code point the fast run stopped on at the
            // buffer's edge.
            if (c != kEof && identCharAt(0)) {
                consumeInto(out);
            } else if (validEscape(c, peek(1))) {
                ++pos;
                consumeEscape(out);
            } else {
                return;
            }
        }
    }

    // Precondition: startsNumber holds at pos. Every byte is peeked before it is read directly
    // from data[pos].
    void consumeNumber(Token& t)
    {
        t.numberType = NumberType::Integer;
        std::string& repr = t.value;
        if (peek() == '+' || peek() == '-')
            repr += static_cast<char>(data[pos++]);
        while (isDigit(peek()))
            repr += static_cast<char>(data[pos++]);
        // "." joins only when a digit follows: "1." gives Number 1 and then a "." delim.
        if (peek() == '.' && isDigit(peek(1))) {
            t.numberType = NumberType::Number;
            repr += static_cast<char>(data[pos++]);
            while (isDigit(peek()))
                repr += static_cast<char>(data[pos++]);
        }
        const int e = peek();
        if (e == 'e' || e == 'E') {
            const int s = peek(1);
            // An exponent needs digits: "1e3" gives 1000 with type Number, while "1em" stays
            // Integer 1 and "em" becomes the unit.
            if (isDigit(s) || ((s == '+' || s == '-') && isDigit(peek(2)))) {
                t.numberType = NumberType::Number;
                repr += static_cast<char>(data[pos++]);
                if (!isDigit(s))
                    repr += static_cast<char>(data[pos++]);
                while (isDigit(peek()))
                    repr += static_cast<char>(data[pos++]);
            }
        }
        std::string_view digits = repr;
        // from_chars does not accept a leading "+", so it is stripped from the view only; `value`
        // keeps it.
        if (!digits.empty() && digits[0] == '+')
            digits.remove_prefix(1);
        double value = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars leaves `value` untouched when out of range, so it would stay 0. For "1e400",
        // strtod yields HUGE_VAL.
        if (result.ec == std::errc::result_out_of_range) {
            // Too large or too small for a double: the standard's value is still the
            // nearest representable one.
            value = std::strtod(std::string(digits).c_str(), nullptr);
        }
        t.number = value;
    }

    void consumeNumeric(Token& t)
    {
        consumeNumber(t);
        // The unit is checked first: "10px" is a Dimension, "50%" a Percentage with value 50, and
        // "5" a Number.
        if (startsIdentHere()) {
            t.type = TokenType::Dimension;
            consumeName(t.unit);
        } else if (peek() == '%') {
            ++pos;
            t.type = TokenType::Percentage;
        } else {
            t.type = TokenType::Number;
        }
    }

    void consumeBadUrlRemnants()
    {
        // Skips to just past ")" or to the end. Escapes are stepped over, so "\)" does not close
        // the URL.
        for (;;) {
            const int c = peek();
            if (c == kEof)
                return;
            if (c == ')') {
                ++pos;
                return;
            }
            if (validEscape(c, peek(1))) {
                ++pos;
                std::string ignored;
                consumeEscape(ignored);
            } else if (isNewline(c)) {
                consumeNewline();
            } else {
                ++pos;
            }
        }
    }

    // After "url(" and its whitespace.
    void consumeUrl(Token& t)
    {
        t.type = TokenType::Url;
        for (;;) {
            const int c = peek();
            if (c == ')') {
                ++pos;
                return;
            }
            if (c == kEof) {
                error(ParseErrorKind::UnterminatedUrl);
                return;
            }
            // Whitespace is allowed only before the ")": "url( a.png )" is a Url, but "url(a b)"
            // is a BadUrl.
            if (isWhitespace(c)) {
                while (isWhitespace(peek()))
                    consumeNewlineOrSpace();
                const int after = peek();
                if (after == ')') {
                    ++pos;
                    return;
                }
                if (after == kEof) {
                    error(ParseErrorKind::UnterminatedUrl);
                    return;
                }
                error(ParseErrorKind::BadUrl);
                consumeBadUrlRemnants();
                t.type = TokenType::BadUrl;
                t.value.clear();
                return;
            }
            // NUL is left out here, so consumeInto reads it as U+FFFD.
            if (c == '"' || c == '\'' || c == '(' || (c != 0 && isNonPrintable(c))) {
                error(ParseErrorKind::BadUrl);
                consumeBadUrlRemnants();
                t.type = TokenType::BadUrl;
                t.value.clear();
                return;
            }
            // A backslash followed by a newline makes the URL bad.
            if (c == '\\') {
                if (validEscape(c, peek(1))) {
                    ++pos;
                    consumeEscape(t.value);
                    continue;
                }
                error(ParseErrorKind::BadUrl);
                consumeBadUrlRemnants();
                t.type = TokenType::BadUrl;
                t.value.clear();
                return;
            }
            consumeInto(t.value);
        }
    }

    void consumeIdentLike(Token& t)
    {
        consumeName(t.value);
        // Matches "URL(" as well. The lookahead does not consume, so `url( "a")` gives Function
        // "url", Whitespace, String "a".
        if (equalsIgnoringAsciiCase(t.value, "url") && peek() == '(') {
            ++pos;
            // A quoted address makes "url(" a function; its whitespace stays a token of
            // its own, as the standard's "consume whitespace but one" comes to.
            std::size_t ahead = 0;
            while (isWhitespace(peek(ahead)))
                ++ahead;
            const int c = peek(ahead);
            if (c == '"' || c == '\'') {
                t.type = TokenType::Function;
                return;
            }
            while (isWhitespace(peek()))
                consumeNewlineOrSpace();
            // Clears "url" from the value; the address replaces it.
            t.value.clear();
            consumeUrl(t);
            return;
        }
        if (peek() == '(') {
            ++pos;
            t.type = TokenType::Function;
            return;
        }
        t.type = TokenType::Ident;
    }

    void consumeString(Token& t, int quote)
    {
        t.type = TokenType::String;
        t.quote = static_cast<char>(quote);
        for (;;) {
            const int c = peek();
            if (c == quote) {
                ++pos;
                return;
            }
            if (c == kEof) {
                error(ParseErrorKind::UnterminatedString);
                return;
            }
            // The newline is left unconsumed, so it becomes the next Whitespace token.
            if (isNewline(c)) {
                error(ParseErrorKind::NewlineInString);
                t.type = TokenType::BadString;
                return;
            }
            // An escaped newline is a line continuation and is dropped: "a\<LF>b" gives "ab".
            if (c == '\\') {
                const int next = peek(1);
                ++pos;
                if (next == kEof)
                    continue; // the standard keeps nothing for it
                if (isNewline(next))
                    consumeNewline();
                else
                    consumeEscape(t.value);
                continue;
            }
            // A run of plain bytes at once: most strings have no escape.
            const std::size_t start = pos;
            while (pos < data.size()) {
                const auto b = static_cast<unsigned char>(data[pos]);
                // Stops at NUL and non-ASCII, so consumeInto replaces or validates them.
                if (b == quote || b == '\\' || b == '\n' || b == '\r' || b == '\f' || b == 0 ||
                    b >= 0x80)
                    break;
                ++pos;
            }
            if (pos > start)
                t.value.append(data.substr(start, pos - start));
            else
                consumeInto(t.value);
        }
    }

    void skipComments()
    {
        while (peek() == '/' && peek(1) == '*') {
            pos += 2;
            for (;;) {
                // Look for the next '*' within what is held, then read on.
                const std::size_t star = data.find('*', pos);
                if (star == std::string_view::npos) {
                    pos = data.size();
                    // Moves scanned to the end of the buffer, so refill may drop the whole comment
                    // read so far.
                    here(); // count the lines before the buffer may drop them
                    if (!ensure(1)) {
                        error(ParseErrorKind::UnterminatedComment);
                        return;
                    }
                    continue;
                }
                pos = star + 1;
                if (peek() == '/') {
                    ++pos;
                    break;
                }
            }
            here();
        }
    }

    void next(Token& t)
    {
        // The caller reuses one Token, so every field left over from the previous token is reset.
        t.type = TokenType::EndOfFile;
        t.hashType = HashType::Unrestricted;
        t.numberType = NumberType::Integer;
        t.quote = 0;
        t.delim = 0;
        t.number = 0;
        t.value.clear();
        t.unit.clear();

        skipComments();
        t.range.begin = here();
        const int c = peek();
        switch (c) {
        case kEof:
            break;
        case ' ':
        case '\t':
        case '\n':
        case '\r':
        case '\f':
            t.type = TokenType::Whitespace;
            // CR LF needs no pairing here: both are whitespace.
            do {
                // The inner loop scans held bytes quickly; the outer peek refills across the
                // buffer's edge.
                while (pos < data.size() && isWhitespace(static_cast<unsigned char>(data[pos])))
                    ++pos;
            } while (isWhitespace(peek()));
            break;
        case '"':
        case '\'':
            ++pos;
            consumeString(t, c);
            break;
        case '#':
            // "#fff" is a Hash of type Id, "#123" is Unrestricted because a digit cannot start an
            // ident, and a lone "#" is a Delim.
            if (identCharAt(1) || validEscape(peek(1), peek(2))) {
                ++pos;
                t.type = TokenType::Hash;
                if (startsIdentHere())
                    t.hashType = HashType::Id;
                consumeName(t.value);
            } else {
                ++pos;
                t.type = TokenType::Delim;
                t.delim = '#';
            }
            break;
        case '(':
            single(t, TokenType::LeftParen);
            break;
        case ')':
            single(t, TokenType::RightParen);
            break;
        case ',':
            single(t, TokenType::Comma);
            break;
        case ':':
            single(t, TokenType::Colon);
            break;
        case ';':
            single(t, TokenType::Semicolon);
            break;
        case '[':
            single(t, TokenType::LeftBracket);
            break;
        case ']':
            single(t, TokenType::RightBracket);
            break;
        case '{':
            single(t, TokenType::LeftBrace);
            break;
        case '}':
            single(t, TokenType::RightBrace);
            break;
        case '+':
        case '.':
            // "+5" and ".5" are numbers; "+a" gives a "+" delim.
            if (startsNumber(c, peek(1), peek(2)))
                consumeNumeric(t);
            else
                delim(t, static_cast<char32_t>(c));
            break;
        case '-':
            // The order matters: number ("-5"), then CDC ("-->"), then ident ("-webkit-x", "--v"),
            // else Delim.
            if (startsNumber(c, peek(1), peek(2))) {
                consumeNumeric(t);
            } else if (peek(1) == '-' && peek(2) == '>') {
                pos += 3;
                t.type = TokenType::CDC;
            } else if (startsIdentHere()) {
                consumeIdentLike(t);
            } else {
                delim(t, '-');
            }
            break;
        case '<':
            if (peek(1) == '!' && peek(2) == '-' && peek(3) == '-') {
                pos += 4;
                t.type = TokenType::CDO;
            } else {
                delim(t, '<');
            }
            break;
        case '@':
            // "@media" gives AtKeyword "media"; "@ " gives a Delim.
            if (startsIdentAt(1)) {
                ++pos;
                t.type = TokenType::AtKeyword;
                consumeName(t.value);
            } else {
                delim(t, '@');
            }
            break;
        case '\\':
            // Backslash-newline is reported as an error and kept as a "\" delim.
            if (validEscape(c, peek(1))) {
                consumeIdentLike(t);
            } else {
                error(ParseErrorKind::InvalidEscape);
                delim(t, '\\');
            }
            break;
        default:
            if (isDigit(c)) {
                consumeNumeric(t);
            } else if (identStartAt(0)) {
                consumeIdentLike(t);
            } else {
                std::size_t length = 1;
                const char32_t cp = decode(length);
                pos += length;
                t.type = TokenType::Delim;
                t.delim = cp;
            }
            break;
        }
        // The end is taken after all bytes are consumed, so the range covers escapes and quotes.
        t.range.end = here();
    }

    void single(Token& t, TokenType type)
    {
        ++pos;
        t.type = type;
    }
    void delim(Token& t, char32_t c)
    {
        ++pos;
        t.type = TokenType::Delim;
        t.delim = c;
    }
};

Tokenizer::Tokenizer(std::string_view text)
    : state_(new State)
{
    // Views the caller's text, which must outlive the Tokenizer; sourceDone stays true.
    state_->data = text;
}

Tokenizer::Tokenizer(TextSource& source)
    : state_(new State)
{
    state_->source = &source;
    // `data` starts empty, so the first peek triggers refill.
    state_->sourceDone = false;
}

Tokenizer::~Tokenizer()
{
    delete state_;
}

void Tokenizer::setErrorHandler(std::function<void(const ParseError&)> handler)
{
    // Errors raised before this call are not reported.
    state_->onError = std::move(handler);
}

bool Tokenizer::next(Token& token)
{
    state_->next(token);
    // At the end of input the token is still filled in: EndOfFile, with its range at the end.
    return token.type != TokenType::EndOfFile;
}

SourcePosition Tokenizer::position() const
{
    // Const only for the pointer; here() still advances the counting inside State.
    return state_->here();
}

} // namespace ostinel::css
