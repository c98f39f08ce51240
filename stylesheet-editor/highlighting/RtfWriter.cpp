/*
 * Writes highlighted text as RTF. The constructor resolves each style number's effective style
 * into a string of control words and, in the same pass, gathers the colour table those strings
 * index. begin() writes the font and colour tables, write() escapes each run and emits new control
 * words on a style change, and end() closes the group. Runs must come in text order: pendingCr_
 * and cut_ carry a trailing CR and a split UTF-8 character into the next write().
 */
#include "stylesheet-editor/highlighting/RtfWriter.h"

#include "stylesheet-editor/highlighting/EditorSettings.h"
#include "stylesheet-editor/highlighting/TokenDocument.h"
#include "stylesheet-editor/highlighting/WriterSupport.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace ostinel::highlighting {

using detail::appendNumber;
using detail::writeTokens;

namespace {

// The colour a system colour stands for where no desktop can be asked (RTF).
ColourRef resolved(const SchemeColour& c)
{
    // RTF has no system colours, so each one maps to a fixed RGB value.
    switch (c.system) {
    case SystemColour::None:
        return c.value;
    case SystemColour::WindowText:
        return 0;
    case SystemColour::Window:
        return colourRef(0xFF, 0xFF, 0xFF);
    case SystemColour::ButtonFace:
        return colourRef(0xF0, 0xF0, 0xF0);
    }
    return c.value;
}

// Bytes the RTF writer must treat specially: controls, RTF syntax and all non-ASCII.
constexpr std::array<std::uint8_t, 256> kRtfSpecial = [] {
    std::array<std::uint8_t, 256> t{};
    for (int c = 0; c < 32; ++c) {
        t[c] = 1;
    }
    for (int c = 127; c < 256; ++c) {
        t[c] = 1;
    }
    t['\\'] = t['{'] = t['}'] = 1;
    return t;
}();

// Decodes one UTF-8 sequence at s[i]; returns its length, or 0 when it is not valid.
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    // Lead bytes from 0xC2 rule out overlong two-byte forms; bytes from 0xF5 land in the 3 branch
    // of this expression and are rejected just below.
    std::size_t len = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 ? 2 : 0;
    if (b0 >= 0xF5 || len == 0 || i + len > s.size()) {
        return 0;
    }
    char32_t v = len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        v = (v << 6) | (b & 0x3F);
    }
    // Overlong three- and four-byte forms, surrogate code points and values past U+10FFFF are
    // invalid.
    if ((len == 3 && (v < 0x800 || (v >= 0xD800 && v <= 0xDFFF))) ||
        (len == 4 && (v < 0x10000 || v > 0x10FFFF))) {
        return 0;
    }
    cp = v;
    return len;
}

// The length a UTF-8 lead byte announces; 0 for a byte that cannot lead.
std::size_t utf8Length(unsigned char b)
{
    return b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xC2 && b <= 0xDF ? 2 : 0;
}

// Whether s[i..] is the start of a character that the end of `s` cuts short.
bool cutByTheEnd(std::string_view s, std::size_t i)
{
    const std::size_t len = utf8Length(static_cast<unsigned char>(s[i]));
    if (len == 0 || i + len <= s.size()) {
        return false;
    }
    // Only a valid lead byte followed solely by continuation bytes counts as cut; a broken
    // sequence is left for decodeUtf8 to reject.
    for (std::size_t k = i + 1; k < s.size(); ++k) {
        if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) {
            return false;
        }
    }
    return true;
}

void appendRtfUnicode(std::string& out, char32_t cp)
{
    auto unit = [&out](unsigned u) {
        out += "\\u";
        appendNumber(out, static_cast<std::int16_t>(static_cast<std::uint16_t>(u)));
        out += '?';
    };
    // Characters past U+FFFF go out as a UTF-16 surrogate pair: U+1F600 gives 0xD83D and 0xDE00,
    // written as -10179 and -8704.
    if (cp >= 0x10000) {
        cp -= 0x10000;
        unit(0xD800 + (cp >> 10));
        unit(0xDC00 + (cp & 0x3FF));
    } else {
        unit(cp);
    }
}

// Colour table: index 1 on, one entry per distinct effective colour in style order.
struct RtfColours
{
    std::vector<ColourRef> table;
    // Indices start at 1 because begin() writes an empty first entry after \colortbl; a new colour
    // is appended and its index returned, so each colour appears once.
    int indexOf(ColourRef c)
    {
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i] == c) {
                return static_cast<int>(i) + 1;
            }
        }
        table.push_back(c);
        return static_cast<int>(table.size());
    }
};

RtfColours rtfColours(const Scheme& scheme)
{
    RtfColours colours;
    for (const Style& st : scheme.styles) {
        const EffectiveStyle e = scheme.effectiveStyle(st.number);
        colours.indexOf(resolved(e.foreground));
        colours.indexOf(resolved(e.background));
    }
    return colours;
}

} // namespace

RtfWriter::RtfWriter(const Scheme& scheme, std::string& out)
    : scheme_(scheme)
    , out_(out)
{
    RtfColours colours = rtfColours(scheme_);
    // \fs counts half-points, so the default 10pt gives \fs20.
    const int fontSize = 2 * (scheme_.editor ? scheme_.editor->font.pointSize : 10);
    const EffectiveStyle plain = scheme_.effectiveStyle(0);
    // All 256 numbers get codes, so write() can index any style; numbers the scheme lacks get
    // whatever effectiveStyle returns for them.
    for (unsigned number = 0; number < 256; ++number) {
        const EffectiveStyle e = scheme_.effectiveStyle(static_cast<StyleNumber>(number));
        std::string& code = codes_[number];
        code = "\\plain\\f0\\fs";
        appendNumber(code, fontSize);
        code += "\\cf";
        appendNumber(code, colours.indexOf(resolved(e.foreground)));
        // A background is set only when it differs from the plain one; \cb and \highlight carry
        // the same index.
        if (resolved(e.background) != resolved(plain.background)) {
            const int bg = colours.indexOf(resolved(e.background));
            code += "\\cb";
            appendNumber(code, bg);
            code += "\\highlight";
            appendNumber(code, bg);
        }
        if (e.fontStyle & Bold) {
            code += "\\b";
        }
        if (e.fontStyle & Italic) {
            code += "\\i";
        }
        if (e.fontStyle & Underline) {
            code += "\\ul";
        }
        // The space ends the last control word, so the text that follows is not read as part of
        // it.
        code += ' ';
    }
    // Built after the codes, so colours first met in that loop are in the table too.
    for (ColourRef c : colours.table) {
        colourTable_ += "\\red";
        appendNumber(colourTable_, redOf(c));
        colourTable_ += "\\green";
        appendNumber(colourTable_, greenOf(c));
        colourTable_ += "\\blue";
        appendNumber(colourTable_, blueOf(c));
        colourTable_ += ';';
    }
}

void RtfWriter::begin()
{
    const EditorSettings* editor = scheme_.editor;
    out_ += "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1{\\fonttbl{\\f0\\fmodern\\fcharset";
    appendNumber(out_, editor ? editor->font.charset : 204);
    out_ += ' ';
    out_ += editor ? editor->font.face : std::string_view("Courier New");
    out_ += ";}}\r\n{\\colortbl;";
    out_ += colourTable_;
    out_ += "}\r\n\\f0\\fs";
    appendNumber(out_, 2 * (editor ? editor->font.pointSize : 10));
    out_ += ' ';
}

void RtfWriter::write(std::string_view text, StyleNumber style)
{
    if (text.empty()) {
        return;
    }
    if (current_ != style) {
        current_ = style;
        out_ += codes_[style];
    }
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (pendingCr_) {
        pendingCr_ = false;
        if (text[0] == '\n') {
            i = 1;
        }
    }
    // need is how many continuation bytes the cut character still lacks; if this run is all
    // continuation bytes and still too short, it is saved and nothing else is written.
    if (!cut_.empty()) {
        const std::size_t need = utf8Length(static_cast<unsigned char>(cut_[0])) - cut_.size();
        std::size_t take = 0;
        while (take < need && take < n && (static_cast<unsigned char>(text[take]) & 0xC0) == 0x80) {
            ++take;
        }
        if (take == n && take < need) {
            cut_.append(text); // still not whole
            return;
        }
        std::string whole = std::move(cut_);
        cut_.clear();
        whole.append(text.substr(0, take));
        char32_t cp = 0xFFFD;
        if (take == need && decodeUtf8(whole, 0, cp) == whole.size()) {
            appendRtfUnicode(out_, cp);
            i = take;
        } else {
            // An invalid or incomplete character gives one U+FFFD per cut byte; the bytes taken
            // from this run are then read again by the loop below.
            for (std::size_t k = 0; k < whole.size() - take; ++k) {
                appendRtfUnicode(out_, 0xFFFD);
            }
        }
    }
    while (i < n) {
        std::size_t run = i;
        // Ordinary bytes are appended in one piece, up to the next byte that needs work.
        while (run < n && !kRtfSpecial[static_cast<unsigned char>(text[run])]) {
            ++run;
        }
        out_.append(text.data() + i, run - i);
        if (run == n) {
            break;
        }
        const auto c = static_cast<unsigned char>(text[run]);
        std::size_t used = 1;
        if (c == '\\' || c == '{' || c == '}') {
            out_ += '\\';
            out_ += static_cast<char>(c);
        } else if (c == '\t') {
            out_ += "\\tab ";
        } else if (c == '\r' || c == '\n') {
            out_ += "\\par\r\n";
            if (c == '\r') {
                if (run + 1 < n) {
                    used += text[run + 1] == '\n' ? 1 : 0;
                } else {
                    pendingCr_ = true;
                }
            }
        } else if (c < 0x80) {
            // Other control characters: kept as their byte.
            static const char digits[] = "0123456789abcdef";
            out_ += "\\'";
            out_ += digits[c >> 4];
            out_ += digits[c & 15];
        } else if (cutByTheEnd(text, run)) {
            cut_.assign(text.substr(run));
            return;
        } else {
            char32_t cp = 0xFFFD;
            std::size_t len = decodeUtf8(text, run, cp);
            // An invalid byte becomes one U+FFFD and only that byte is skipped, so the next byte
            // is tried as a lead byte.
            used = len == 0 ? 1 : len;
            appendRtfUnicode(out_, len == 0 ? char32_t{0xFFFD} : cp);
        }
        i = run + used;
    }
}

void RtfWriter::end()
{
    for (std::size_t k = 0; k < cut_.size(); ++k) {
        appendRtfUnicode(out_, 0xFFFD); // the text ended inside a character
    }
    cut_.clear();
    out_ += "}";
}

std::string highlightToRtf(const Scheme& scheme, std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2 + 1024);
    RtfWriter writer(scheme, out);
    writer.begin();
    writeTokens(writer, scheme, text);
    writer.end();
    return out;
}

std::string documentRangeToRtf(const TokenDocument& document, std::string_view text,
                               std::size_t from, std::size_t to)
{
    std::string out;
    to = std::min(to, text.size());
    RtfWriter writer(document.scheme(), out);
    writer.begin();
    if (from < to) {
        // Tokens are clipped to [from, to): a token at 10 of length 8 within a range of 12 to 15
        // writes bytes 12 to 14. An empty range yields only the header and the closing brace.
        document.forEachToken(from, to, [&](const Token& t) {
            const std::size_t a = std::max(t.start, from);
            const std::size_t b = std::min(t.start + t.length, to);
            if (a < b) {
                writer.write(text.substr(a, b - a), t.style);
            }
        });
    }
    writer.end();
    return out;
}

} // namespace ostinel::highlighting
