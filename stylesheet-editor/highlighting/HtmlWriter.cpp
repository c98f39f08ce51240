/*
 * Renders highlighted text as a standalone HTML page. The constructor prepares, for each style
 * number, the bytes that open its span and the bytes that close the current span and open it.
 * begin() writes the head with one CSS class per style. write() and writeRuns() escape runs into a
 * fixed stage, which goes to the output when nearly full, on flush() or on end(). current_ and
 * pendingCr_ carry state from one run to the next, so runs must come in text order between begin()
 * and end().
 */
#include "stylesheet-editor/highlighting/HtmlWriter.h"

#include "stylesheet-editor/highlighting/EditorSettings.h"
#include "stylesheet-editor/highlighting/WriterSupport.h"

#include <array>
#include <cstring>

namespace ostinel::highlighting {

using detail::appendNumber;
using detail::writeTokens;

namespace {

// Two upper-case hex digits per channel, high nibble first: a channel of 0x1F gives 1F.
void appendHexColour(std::string& out, ColourRef c)
{
    static const char digits[] = "0123456789ABCDEF";
    out += '#';
    for (unsigned v : {redOf(c), greenOf(c), blueOf(c)}) {
        out += digits[v >> 4];
        out += digits[v & 15];
    }
}

// System colours become CSS system colour keywords, which the browser resolves; other colours are
// written as #RRGGBB.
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

// Bytes the HTML writer must replace; everything else is copied as it is.
constexpr std::array<std::uint8_t, 256> kHtmlSpecial = [] {
    std::array<std::uint8_t, 256> t{};
    // Exactly the bytes that stageRun's switch handles are marked; every unmarked byte is copied
    // unchanged.
    for (unsigned char c : {'&', '<', '>', '"', '\r', '\n', '\0'}) {
        t[c] = 1;
    }
    return t;
}();

} // namespace

HtmlWriter::HtmlWriter(const Scheme& scheme, std::string& out)
    : scheme_(scheme)
    , out_(out)
{
    // The length is kept separately because stageRun copies the whole fixed array but advances
    // only by this length.
    auto set = [](Tag& tag, std::string_view text) {
        tag.length = std::min(text.size(), tag.bytes.size());
        std::memcpy(tag.bytes.data(), text.data(), tag.length);
    };
    // Plain text and style numbers the scheme lacks go without a span.
    for (unsigned i = 0; i < 256; ++i) {
        set(switchTo_[i], "</span>");
    }
    // Each style other than 0 gets open_ set to <span class="sN"> and switchTo_ set to </span>
    // plus that tag, so style 5 opens with <span class="s5">.
    for (const Style& st : scheme_.styles) {
        if (st.number == 0) {
            continue;
        }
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
    const EffectiveStyle plain = scheme_.effectiveStyle(0);
    out_ += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    std::string escapedTitle;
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
        for (char c : st.name) {
            out_ += (c == '*' || c == '/') ? ' ' : c;
        }
        out_ += " */\n";
    }
    out_ += "</style>\n</head>\n<body>\n<pre>";
}

// Flushes first so the staged bytes come before the closing tag, which is appended straight to
// out_; a current_ of -1 means no span is open.
void HtmlWriter::closeSpan()
{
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

// Empty text is skipped because stageRun reads text[0] when a CR is pending.
void HtmlWriter::write(std::string_view text, StyleNumber style)
{
    if (!text.empty()) {
        staged_ = static_cast<std::size_t>(stageRun(stage_.data() + staged_, text, style) -
                                           stage_.data());
    }
}

// Zero-length runs are skipped for the same reason as in write().
void HtmlWriter::writeRuns(std::string_view text, std::span<const Tokenizer::StyleRun> runs)
{
    char* p = stage_.data() + staged_;
    std::size_t at = 0;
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
    // The 40-byte margin fits the 32 bytes a tag copy writes and the longest escape, &#xFFFD; at 8
    // bytes, so one check per byte is enough.
    char* const full = stage_.data() + stage_.size() - 40;
    auto put = [&p](std::string_view s) {
        std::memcpy(p, s.data(), s.size());
        p += s.size();
    };
    if (current_ != style) {
        // A style without a span counts as plain text.
        const bool spanOpen = current_ > 0 && open_[static_cast<std::size_t>(current_)].length > 0;
        // From an open span, switchTo_ closes it and opens the new one; otherwise open_ opens it,
        // or writes nothing for a style without a span.
        const Tag& tag = spanOpen ? switchTo_[style] : open_[style];
        if (p >= full) {
            out_.append(stage_.data(), p);
            p = stage_.data();
        }
        std::memcpy(p, tag.bytes.data(), tag.bytes.size()); // a fixed size: no call
        p += tag.length;
        current_ = style;
    }
    std::size_t i = 0;
    const std::size_t n = text.size();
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
        // Each kind of break becomes one LF: a CR LF inside the run consumes both bytes, and a CR
        // that ends the run sets pendingCr_.
        case '\r':
            *p++ = '\n';
            if (i + 1 < n) {
                if (text[i + 1] == '\n') {
                    ++i;
                }
            } else {
                pendingCr_ = true;
            }
            break;
        }
    }
    return p;
}

void HtmlWriter::end()
{
    closeSpan();
    out_ += "</pre>\n</body>\n</html>\n";
}

// The order matters: begin() opens <pre>, writeTokens feeds the runs, and end() flushes the stage
// and closes the page.
std::string highlightToHtml(const Scheme& scheme, std::string_view text, std::string_view title)
{
    std::string out;
    out.reserve(text.size() * 2 + 2048);
    HtmlWriter writer(scheme, out);
    writer.begin(title);
    writeTokens(writer, scheme, text);
    writer.end();
    return out;
}

} // namespace ostinel::highlighting
