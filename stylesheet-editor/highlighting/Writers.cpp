/*
 * Turns styled runs of UTF-8 text into a standalone HTML page or an RTF document. Each writer
 * precomputes, per style number, the markup that switches to that style: span tags for HTML, and
 * control words plus a colour table for RTF. write() then emits that markup only when the style
 * changes, and escapes the text. Callers run begin(), any number of writes, then end(). A CR
 * ending one run, and a UTF-8 character split across runs, are carried into the next write, so
 * text written in pieces gives the same output as text written whole.
 */
#include "stylesheet-editor/highlighting/Writers.h"

#include "stylesheet-editor/highlighting/EditorSettings.h"
#include "stylesheet-editor/highlighting/TokenDocument.h"
#include "stylesheet-editor/highlighting/Tokenizer.h"

#include <array>
#include <charconv>
#include <cstring>
#include <optional>

namespace ostinel::highlighting {

namespace {

void appendNumber(std::string& out, long long value)
{
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;
    out.append(buf, end);
}

// Writes #RRGGBB with two uppercase hex digits per channel; e.g. red 0x1E, green 0x90, blue 0xFF
// give "#1E90FF". Each channel must be below 256 for the digit lookups to stay in range.
void appendHexColour(std::string& out, ColourRef c)
{
    static const char digits[] = "0123456789ABCDEF";
    out += '#';
    for (unsigned v : {redOf(c), greenOf(c), blueOf(c)}) {
        out += digits[v >> 4];
        out += digits[v & 15];
    }
}

// System colours become CSS system colour keywords, so the browser supplies the desktop's own
// colour; only SystemColour::None writes a fixed hex value.
void appendCssColour(std::string& out, const SchemeColour& c)
{
    switch (c.system) {
    case SystemColour::None:
        appendHexColour(out, c.value);
        break;
    case SystemColour::WindowText:
        out += "CanvasText";
        break;
    case SystemColour::Window:
        out += "Canvas";
        break;
    case SystemColour::ButtonFace:
        out += "ButtonFace";
        break;
    }
}

// The colour a system colour stands for where no desktop can be asked (RTF).
ColourRef resolved(const SchemeColour& c)
{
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
    // Reached only when c.system holds none of the listed values; the stored colour is then used
    // as it is.
    return c.value;
}

// Bytes the HTML writer must replace; everything else is copied as it is.
constexpr std::array<std::uint8_t, 256> kHtmlSpecial = [] {
    std::array<std::uint8_t, 256> t{};
    // A byte marked 1 takes the escape switch in stageRun; every other byte is copied straight
    // into the stage.
    for (unsigned char c : {'&', '<', '>', '"', '\r', '\n', '\0'}) {
        t[c] = 1;
    }
    return t;
}();

// Bytes the RTF writer must treat specially: controls, RTF syntax and all non-ASCII.
constexpr std::array<std::uint8_t, 256> kRtfSpecial = [] {
    std::array<std::uint8_t, 256> t{};
    // Bytes 0 to 31 include tab, CR and LF, which write() turns into \tab and \par; 127 to 255
    // covers DEL and every UTF-8 byte, so no raw non-ASCII byte reaches the RTF.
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
    // Leads 0x80 to 0xC1 get length 0 (continuation bytes and overlong two-byte leads); 0xF5 to
    // 0xFF fall into the 3 branch here but are rejected by the next test.
    std::size_t len = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 ? 2 : 0;
    if (b0 >= 0xF5 || len == 0 || i + len > s.size()) {
        return 0;
    }
    // E.g. E2 82 AC: v starts at 0x2, becomes 0x82, then 0x20AC.
    char32_t v = len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        v = (v << 6) | (b & 0x3F);
    }
    // Rejects overlong three- and four-byte forms, UTF-16 surrogates and values past U+10FFFF;
    // two-byte overlongs are already excluded by the 0xC2 floor.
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
    // Only a lead byte whose announced length runs past the end can count; e.g. text ending in E2
    // 82 gives len 3 with one byte missing.
    if (len == 0 || i + len <= s.size()) {
        return false;
    }
    // Any non-continuation byte after the lead means the sequence is broken rather than cut, and
    // write() replaces it instead of holding it.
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
    if (cp >= 0x10000) {
        cp -= 0x10000;
        unit(0xD800 + (cp >> 10));
        unit(0xDC00 + (cp & 0x3FF));
    } else {
        unit(cp);
    }
}

template <class Writer>
void writeTokens(Writer& writer, const Scheme& scheme, std::string_view text)
{
    std::optional<Tokenizer> own;
    // The shared tokenizer for the scheme's id is used only if it was built from this very Scheme
    // object; otherwise a private one is built from the given scheme, so that its styles match.
    const Tokenizer* tokenizer = &Tokenizer::forScheme(scheme.id);
    if (&tokenizer->scheme() != &scheme) {
        own.emplace(scheme);
        tokenizer = &*own;
    }
    Tokenizer::Cursor cursor = tokenizer->begin();
    std::array<Token, 1024> batch;
    // Each scan() fills up to 1024 tokens and advances cursor; a count of 0 ends the loop.
    while (std::size_t count = tokenizer->scan(text, cursor, batch)) {
        for (std::size_t i = 0; i < count; ++i) {
            writer.write(text.substr(batch[i].start, batch[i].length), batch[i].style);
        }
    }
}

} // namespace

HtmlWriter::HtmlWriter(const Scheme& scheme, std::string& out)
    : scheme_(scheme)
    , out_(out)
{
    // Tags longer than the 32-byte array are cut to fit; the longest built here for a three-digit
    // style number, "</span><span class=\"s255\">", is 26 bytes.
    auto set = [](Tag& tag, std::string_view text) {
        tag.length = std::min(text.size(), tag.bytes.size());
        std::memcpy(tag.bytes.data(), text.data(), tag.length);
    };
    // Plain text and style numbers the scheme lacks go without a span.
    for (unsigned i = 0; i < 256; ++i) {
        set(switchTo_[i], "</span>");
    }
    // Style 0 keeps its empty open_ tag, so switching to plain text from an open span only closes
    // that span.
    for (const Style& st : scheme_.styles) {
        if (st.number == 0) {
            continue;
        }
        // E.g. style 7 gives open_[7] = <span class="s7"> and switchTo_[7] = </span><span
        // class="s7">.
        std::string tag = "<span class=\"s";
        appendNumber(tag, st.number);
        tag += "\">";
        set(open_[st.number], tag);
        set(switchTo_[st.number], "</span>" + tag);
    }
}

void HtmlWriter::begin(std::string_view title)
{
    const EditorSettings* editor = scheme_.editor;
    // Style 0's effective colours fill the body and pre rules, so the page margin and unstyled
    // text share the plain background.
    const EffectiveStyle plain = scheme_.effectiveStyle(0);
    out_ += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    std::string escapedTitle;
    // Only &, < and > are escaped, since the title sits in element content.
    for (char c : title) {
        switch (c) {
        case '&':
            escapedTitle += "&amp;";
            break;
        case '<':
            escapedTitle += "&lt;";
            break;
        case '>':
            escapedTitle += "&gt;";
            break;
        default:
            escapedTitle += c;
            break;
        }
    }
    out_ += escapedTitle;
    out_ += "</title>\n<style>\nbody { margin: 0; background: ";
    appendCssColour(out_, plain.background);
    out_ += " }\npre { margin: 0; padding: 4px; font-family: \"";
    // Without editor settings, the page uses Courier New, 10 pt and a tab size of 4.
    out_ += editor ? editor->font.face : std::string_view("Courier New");
    out_ += "\", monospace; font-size: ";
    appendNumber(out_, editor ? editor->font.pointSize : 10);
    out_ += "pt; tab-size: ";
    appendNumber(out_, editor ? editor->tabWidth : 4);
    out_ += "; color: ";
    appendCssColour(out_, plain.foreground);
    out_ += "; background: ";
    appendCssColour(out_, plain.background);
    out_ += " }\n";
    for (const Style& st : scheme_.styles) {
        const EffectiveStyle e = scheme_.effectiveStyle(st.number);
        out_ += ".s";
        appendNumber(out_, st.number);
        out_ += " { color: ";
        appendCssColour(out_, e.foreground);
        out_ += "; background: ";
        appendCssColour(out_, e.background);
        if (e.fontStyle & Bold) {
            out_ += "; font-weight: bold";
        }
        if (e.fontStyle & Italic) {
            out_ += "; font-style: italic";
        }
        if (e.fontStyle & Underline) {
            out_ += "; text-decoration: underline";
        }
        out_ += " } /* ";
        // '*' and '/' become spaces, so no style name can close the CSS comment early.
        for (char c : st.name) {
            out_ += (c == '*' || c == '/') ? ' ' : c;
        }
        out_ += " */\n";
    }
    out_ += "</style>\n</head>\n<body>\n<pre>";
}

void HtmlWriter::closeSpan()
{
    // The stage is flushed first, so the closing tag lands after the text it ends; current_ = -1
    // makes the next run open its span afresh.
    flush();
    if (current_ > 0 && open_[static_cast<std::size_t>(current_)].length > 0) {
        out_ += "</span>";
    }
    current_ = -1;
}

void HtmlWriter::flush()
{
    out_.append(stage_.data(), staged_);
    staged_ = 0;
}

void HtmlWriter::write(std::string_view text, StyleNumber style)
{
    // Empty runs are dropped, which stageRun relies on when it reads text[0].
    if (!text.empty()) {
        staged_ = static_cast<std::size_t>(stageRun(stage_.data() + staged_, text, style) -
                                           stage_.data());
    }
}

void HtmlWriter::writeRuns(std::string_view text, std::span<const Tokenizer::StyleRun> runs)
{
    char* p = stage_.data() + staged_;
    std::size_t at = 0;
    // Zero-length runs are skipped without a style switch; p is carried from run to run, so
    // staged_ is stored once at the end.
    for (const Tokenizer::StyleRun& run : runs) {
        if (run.length > 0) {
            p = stageRun(p, text.substr(at, run.length), run.style);
        }
        at += run.length;
    }
    staged_ = static_cast<std::size_t>(p - stage_.data());
}

// One run into the stage at `p`; returns the new end. The stage goes out when full, so
// there is always room for the longest tag or escape.
[[gnu::always_inline]] inline char* HtmlWriter::stageRun(char* p, std::string_view text,
                                                         StyleNumber style)
{
    // The 40-byte margin exceeds the most that one step can add after a check: a 32-byte tag copy,
    // or the 8-byte "&#xFFFD;".
    char* const full = stage_.data() + stage_.size() - 40;
    auto put = [&p](std::string_view s) {
        std::memcpy(p, s.data(), s.size());
        p += s.size();
    };
    if (current_ != style) {
        // A style without a span counts as plain text.
        const bool spanOpen = current_ > 0 && open_[static_cast<std::size_t>(current_)].length > 0;
        // With a span open, switchTo_ closes it and opens the new one, or only closes it for a
        // spanless style; otherwise open_ opens one or writes nothing. E.g. 3 to 0 writes </span>,
        // then 0 to 5 writes <span class="s5">.
        const Tag& tag = spanOpen ? switchTo_[style] : open_[style];
        if (p >= full) {
            out_.append(stage_.data(), p);
            p = stage_.data();
        }
        std::memcpy(p, tag.bytes.data(), tag.bytes.size()); // a fixed size: no call
        // All 32 bytes were copied, but p moves by length only, so the surplus bytes are
        // overwritten by what follows.
        p += tag.length;
        current_ = style;
    }
    std::size_t i = 0;
    const std::size_t n = text.size();
    // A run that ended in CR has already emitted a newline; a LF opening this run belongs to the
    // same break.
    if (pendingCr_) {
        pendingCr_ = false;
        if (text[0] == '\n') {
            i = 1; // the LF of a CR LF split between two runs
        }
    }
    for (; i < n; ++i) {
        if (p >= full) {
            out_.append(stage_.data(), p);
            p = stage_.data();
        }
        const char c = text[i];
        if (!kHtmlSpecial[static_cast<unsigned char>(c)]) {
            *p++ = c;
            continue;
        }
        switch (c) {
        case '&':
            put("&amp;");
            break;
        case '<':
            put("&lt;");
            break;
        case '>':
            put("&gt;");
            break;
        case '"':
            put("&quot;");
            break;
        case '\0':
            put("&#xFFFD;");
            break;
        case '\n':
            *p++ = '\n';
            break;
        // CR and CR LF both become a single '\n'; e.g. "a\r\nb" stages a, a newline, then b.
        case '\r':
            *p++ = '\n';
            if (i + 1 < n) {
                if (text[i + 1] == '\n') {
                    ++i;
                }
            } else {
                // The CR is this run's last byte, so its LF may open the next run.
                pendingCr_ = true;
            }
            break;
        }
    }
    return p;
}

void HtmlWriter::end()
{
    // closeSpan() flushes the stage, so after end() all output is in out_.
    closeSpan();
    out_ += "</pre>\n</body>\n</html>\n";
}

namespace {

// Colour table: index 1 on, one entry per distinct effective colour in style order.
struct RtfColours
{
    std::vector<ColourRef> table;
    // A linear search that returns the 1-based position, appending c when it is new; entry 0 is
    // the empty automatic entry that begin() writes as "{\colortbl;".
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
    // Registering each scheme style's foreground and background first fixes their order in the
    // table; the constructor may append more.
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
    // RTF font sizes are in half-points, so 10 pt gives \fs20.
    const int fontSize = 2 * (scheme_.editor ? scheme_.editor->font.pointSize : 10);
    const EffectiveStyle plain = scheme_.effectiveStyle(0);
    // Codes are built for all 256 numbers, so any number that write() receives has one; indexOf
    // may grow the table here, which is why colourTable_ is built only after this loop.
    for (unsigned number = 0; number < 256; ++number) {
        const EffectiveStyle e = scheme_.effectiveStyle(static_cast<StyleNumber>(number));
        std::string& code = codes_[number];
        // \plain resets earlier character formatting, so each code stands on its own whatever
        // style came before it.
        code = "\\plain\\f0\\fs";
        appendNumber(code, fontSize);
        code += "\\cf";
        appendNumber(code, colours.indexOf(resolved(e.foreground)));
        // \cb and \highlight are written only when the background differs from plain text's
        // resolved background.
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
        // The space ends the last control word, so the text after it is not read as part of that
        // word.
        code += ' ';
    }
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
    // Without editor settings, the font falls back to charset 204, Courier New and 10 pt.
    appendNumber(out_, editor ? editor->font.charset : 204);
    out_ += ' ';
    out_ += editor ? editor->font.face : std::string_view("Courier New");
    // The bare ';' after \colortbl is entry 0, which is why colour indexes start at 1.
    out_ += ";}}\r\n{\\colortbl;";
    out_ += colourTable_;
    out_ += "}\r\n\\f0\\fs";
    appendNumber(out_, 2 * (editor ? editor->font.pointSize : 10));
    out_ += ' ';
}

void RtfWriter::write(std::string_view text, StyleNumber style)
{
    // An empty run neither switches style nor disturbs a pending CR or a held character.
    if (text.empty()) {
        return;
    }
    // current_ starts at -1, so the first run always writes its code.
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
    // cut_ holds the lead byte and whatever continuation bytes ended the previous run; need is how
    // many more bytes the character requires. E.g. cut_ = E2 82 gives need 1.
    if (!cut_.empty()) {
        const std::size_t need = utf8Length(static_cast<unsigned char>(cut_[0])) - cut_.size();
        std::size_t take = 0;
        while (take < need && take < n && (static_cast<unsigned char>(text[take]) & 0xC0) == 0x80) {
            ++take;
        }
        // The run is all continuation bytes and still too short, so the whole run joins cut_ and
        // nothing is written.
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
            for (std::size_t k = 0; k < whole.size() - take; ++k) {
                appendRtfUnicode(out_, 0xFFFD);
            }
        }
    }
    while (i < n) {
        std::size_t run = i;
        // Ordinary bytes are gathered so that each stretch of them takes a single append.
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
            // CR, LF and CR LF each give one \par; a CR that ends the run sets pendingCr_, so a LF
            // opening the next run is dropped.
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
            // Written as \'hh with lowercase hex digits; e.g. 0x01 gives \'01 and DEL gives \'7f.
            out_ += "\\'";
            out_ += digits[c >> 4];
            out_ += digits[c & 15];
        } else if (cutByTheEnd(text, run)) {
            // The bytes after the lead are all continuation bytes, so holding them in cut_ for the
            // next write() loses none.
            cut_.assign(text.substr(run));
            return;
        } else {
            char32_t cp = 0xFFFD;
            std::size_t len = decodeUtf8(text, run, cp);
            // An invalid byte becomes U+FFFD and is skipped on its own, so decoding resumes at the
            // very next byte.
            used = len == 0 ? 1 : len;
            appendRtfUnicode(out_, len == 0 ? char32_t{0xFFFD} : cp);
        }
        i = run + used;
    }
}

void RtfWriter::end()
{
    // Bytes still in cut_ never received their continuation bytes.
    for (std::size_t k = 0; k < cut_.size(); ++k) {
        appendRtfUnicode(out_, 0xFFFD); // the text ended inside a character
    }
    cut_.clear();
    out_ += "}";
}

std::string highlightToHtml(const Scheme& scheme, std::string_view text, std::string_view title)
{
    std::string out;
    // The reserve assumes twice the text plus room for the head; out still grows if escapes need
    // more.
    out.reserve(text.size() * 2 + 2048);
    HtmlWriter writer(scheme, out);
    writer.begin(title);
    // end() flushes the HTML stage, so it must run before out is returned.
    writeTokens(writer, scheme, text);
    writer.end();
    return out;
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
    // Clamping keeps every slice inside text; when from is not below to, only the header and the
    // closing brace are written.
    to = std::min(to, text.size());
    RtfWriter writer(document.scheme(), out);
    writer.begin();
    if (from < to) {
        document.forEachToken(from, to, [&](const Token& t) {
            // Tokens that overlap the range are clipped to it; e.g. a token at 8 of length 10,
            // with from 12 and to 15, writes the three bytes 12 to 14.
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
