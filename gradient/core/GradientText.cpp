/*
 * Turns a text and one colour per character into markup. Characters splits the text into
 * user-perceived characters by code-unit offsets. It takes every unit as its own character when
 * all units fall in a set of ranges, and otherwise uses Qt grapheme boundaries with runs of
 * regional indicators re-paired. designText writes one of three formats: font tags inside a
 * heading, nested CSS spans, or BBCode. It colours each character and, in the HTML forms, escapes
 * single units that HTML would read as markup. The shorter designText overloads split the text,
 * turn the entries into colours and pass both on. Two keyword tables map formats and mixings to
 * and from lower-case words.
 */
#include "gradient/core/GradientText.h"

#include "gradient/core/GradientColour.h"

#include <QTextBoundaryFinder>

#include <cmath>

namespace gradient {

namespace {

// Code units that are always a grapheme cluster of their own when no CR LF pair is
// around: Latin below the combining marks (U+0300), the Cyrillic letters (combining
// Cyrillic marks start at U+0483), general punctuation and currency signs (combining
// marks for symbols start at U+20D0) and letter-like symbols up to the trade mark sign.
// Every text the Windows-1251 code page holds is made of them, so the common case needs
// no boundary search.
bool standsAlone(char16_t u)
{
    return u < 0x0300 || (u >= 0x0400 && u < 0x0483) || (u >= 0x2010 && u < 0x20D0) ||
           (u >= 0x2100 && u <= 0x2122);
}

bool allStandAlone(const QString& text)
{
    // Reads the QString's UTF-16 code units directly.
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = data[i];
        // A CR followed by LF is one grapheme cluster, so such text takes the boundary search even
        // when every unit is in range.
        if (!standsAlone(u) || (u == u'\r' && i + 1 < n && data[i + 1] == u'\n')) {
            return false;
        }
    }
    return true;
}

void appendHex(QChar*& out, std::uint32_t value)
{
    static constexpr char digits[] = "0123456789abcdef";
    // Writes exactly six lower-case digits and no '#'; the caller must have room for them.
    for (int shift = 20; shift >= 0; shift -= 4) {
        *out++ = QLatin1Char(digits[(value >> shift) & 0xF]);
    }
}

void appendLatin1(QChar*& out, QLatin1StringView s)
{
    // Writes through the caller's pointer and advances it; each caller sizes its buffer before
    // writing.
    for (const char c : s) {
        *out++ = QLatin1Char(c);
    }
}

// Longest HTML for a one-unit character: "&nbsp;".
constexpr qsizetype kMaxEscape = 6;

void appendEscaped(QChar*& out, QStringView ch)
{
    // Only single-unit characters are escaped; longer clusters are copied unchanged. A space
    // becomes &nbsp;, so runs of spaces are not collapsed by HTML.
    if (ch.size() == 1) {
        switch (ch.front().unicode()) {
        case u' ':
            appendLatin1(out, QLatin1StringView("&nbsp;"));
            return;
        case u'"':
            appendLatin1(out, QLatin1StringView("&quot;"));
            return;
        case u'&':
            appendLatin1(out, QLatin1StringView("&amp;"));
            return;
        case u'<':
            appendLatin1(out, QLatin1StringView("&lt;"));
            return;
        case kLineBreakMark:
            appendLatin1(out, QLatin1StringView("<br>"));
            return;
        default:
            break;
        }
    }
    for (const QChar c : ch) {
        *out++ = c;
    }
}

// A regional indicator (U+1F1E6 to U+1F1FF) starting at code unit `i`: two of them make
// a flag.
bool regionalIndicatorAt(const QString& text, qsizetype i)
{
    // High surrogate 0xD83C followed by a low surrogate from 0xDDE6 to 0xDDFF is the UTF-16 form
    // of U+1F1E6 to U+1F1FF.
    return i + 1 < text.size() && text.at(i).unicode() == 0xD83C &&
           text.at(i + 1).unicode() >= 0xDDE6 && text.at(i + 1).unicode() <= 0xDDFF;
}

// Qt's boundary finder splits a flag that follows a joined emoji sequence (a family, say)
// into its indicators, or joins two flags there. Regional indicators pair up from the
// start of their run, so inside each run the boundaries are redone: one before the run
// and one after every second indicator.
void pairRegionalIndicators(const QString& text, std::vector<qsizetype>& starts)
{
    std::vector<qsizetype> out;
    out.reserve(starts.size());
    std::size_t k = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (!regionalIndicatorAt(text, i)) {
            ++i;
            continue;
        }
        qsizetype end = i;
        // Each indicator takes two code units, so the run ends at the first position that does not
        // start another one.
        while (regionalIndicatorAt(text, end)) {
            end += 2;
        }
        // Copies the finder's boundaries that come before the run.
        for (; k < starts.size() && starts[k] < i; ++k) {
            out.push_back(starts[k]);
        }
        // A boundary every 4 code units, one per pair. Example: three indicators starting at 0 end
        // at 6 and give boundaries 0 and 4, so the third indicator stands alone.
        for (qsizetype pair = i; pair < end; pair += 4) {
            out.push_back(pair);
        }
        // Skips the finder's own boundaries inside the run, which the pairs above replace.
        for (; k < starts.size() && starts[k] < end; ++k) {
        }
        i = end;
    }
    for (; k < starts.size(); ++k) {
        out.push_back(starts[k]);
    }
    starts.swap(out);
}

} // namespace

QString HeadingTag(int size, bool opening)
{
    // Larger sizes give lower heading levels: 12 gives h4, 10 gives h5, 18 gives h1, 19 to 21 give
    // h2, and anything above 21 gives h1.
    int level = 1;
    if (size <= 18) {
        level = (20 - size) / 2;
    } else if (size <= 21) {
        level = 2;
    }
    return (opening ? QStringLiteral("<h") : QStringLiteral("</h")) + QString::number(level) +
           QLatin1Char('>');
}

QString CharToHtml(QStringView ch)
{
    // Allocates the character's length plus the longest escape without initialising it, writes the
    // character, then truncates to what was written.
    QString out(ch.size() + kMaxEscape, Qt::Uninitialized);
    QChar* end = out.data();
    appendEscaped(end, ch);
    out.truncate(end - out.constData());
    return out;
}

Characters::Characters(const QString& text)
    : text_(text)
{
    // starts_ holds code-unit offsets of character boundaries and ends with text.size(). The fast
    // path pushes every offset from 0 to size, size + 1 entries in all.
    starts_.reserve(static_cast<std::size_t>(text.size()) + 1);
    if (allStandAlone(text)) {
        for (qsizetype i = 0; i <= text.size(); ++i) {
            starts_.push_back(i);
        }
        return;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_);
    // The first boundary is 0; toNextBoundary returns -1 after the last one, which ends the loop.
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary()) {
        starts_.push_back(at);
    }
    // Makes sure the end offset is the last boundary, so the final character is closed.
    if (starts_.empty() || starts_.back() != text.size()) {
        starts_.push_back(text.size());
    }
    pairRegionalIndicators(text_, starts_);
}

namespace {

QString hexColour(std::uint32_t rgb)
{
    QString out(7, QLatin1Char('#'));
    QChar* end = out.data() + 1;
    appendHex(end, rgb);
    return out;
}

// The face as a CSS string inside a double-quoted HTML attribute.
QString cssFaceName(const QString& face)
{
    QString css = face;
    // Backslashes are doubled first, so the ones added before quotes are not doubled again. & is
    // replaced before " and <, so the entities added later are not escaped twice.
    css.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    css.replace(QLatin1Char('\''), QLatin1String("\\'"));
    css.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    css.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    css.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return QLatin1Char('\'') + css + QLatin1Char('\'');
}

QString spanText(const Characters& characters, const std::vector<std::uint32_t>& colours,
                 const TextStyle& style)
{
    static const QLatin1StringView crlf("\r\n");
    // The outer span carries the face, the size and the style. Each character then gets its own
    // span with only a colour.
    QString head = QStringLiteral("<span style=\"font-family:") + cssFaceName(style.face) +
                   QStringLiteral(";font-size:") + QString::number(style.points) +
                   QStringLiteral("pt");
    if (style.bold) {
        head += QStringLiteral(";font-weight:bold");
    }
    if (style.italic) {
        head += QStringLiteral(";font-style:italic");
    }
    if (style.underline) {
        head += QStringLiteral(";text-decoration:underline");
    }
    head += QStringLiteral("\">");
    const QString tail = QStringLiteral("</span>");
    if (characters.isEmpty()) {
        // An empty text still gives the outer span, with nothing inside it.
        return head + crlf + tail + crlf;
    }
    QString pieces;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        pieces += QStringLiteral("<span style=\"color:") +
                  hexColour(colours[static_cast<std::size_t>(i)]) + QStringLiteral("\">") +
                  CharToHtml(characters.at(i)) + tail;
    }
    return head + crlf + pieces + crlf + tail;
}

QString bbcodeText(const Characters& characters, const std::vector<std::uint32_t>& colours,
                   const TextStyle& style)
{
    QString head;
    QString tail;
    if (style.bold) {
        head += QStringLiteral("[b]");
    }
    if (style.italic) {
        head += QStringLiteral("[i]");
    }
    if (style.underline) {
        head += QStringLiteral("[u]");
        tail += QStringLiteral("[/u]");
    }
    if (style.italic) {
        tail += QStringLiteral("[/i]");
    }
    if (style.bold) {
        tail += QStringLiteral("[/b]");
    }
    QString pieces;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (characters.isLineBreak(i)) {
            pieces += QStringLiteral("\r\n");
            continue;
        }
        pieces += QStringLiteral("[color=") + hexColour(colours[static_cast<std::size_t>(i)]) +
                  QLatin1Char(']');
        pieces += characters.at(i);
        pieces += QStringLiteral("[/color]");
    }
    return head + pieces + tail;
}

} // namespace

QString designText(const Characters& characters, const std::vector<std::uint32_t>& colours,
                   const TextStyle& style, OutputFormat format)
{
    if (format == OutputFormat::Spans) {
        return spanText(characters, colours, style);
    }
    if (format == OutputFormat::BBCode) {
        return bbcodeText(characters, colours, style);
    }
    static const QLatin1StringView crlf("\r\n");
    static const QLatin1StringView pieceOpen("<font color=\"#");
    static const QLatin1StringView pieceMiddle("\">");
    static const QLatin1StringView pieceClose("</font>");

    QStringList head;
    head << QStringLiteral("<font face=\"") + style.face + QStringLiteral("\">")
         << HeadingTag(style.points, true);
    QStringList tail;
    if (style.bold) {
        head << QStringLiteral("<b>");
    }
    if (style.italic) {
        head << QStringLiteral("<i>");
    }
    if (style.underline) {
        head << QStringLiteral("<u>");
        tail << QStringLiteral("</u>");
    }
    if (style.italic) {
        tail << QStringLiteral("</i>");
    }
    if (style.bold) {
        tail << QStringLiteral("</b>");
    }
    tail << HeadingTag(style.points, false) << QStringLiteral("</font>");

    if (characters.isEmpty()) {
        // An empty text gives only the head and tail, each line ended by CR LF.
        return head.join(crlf) + crlf + tail.join(crlf) + crlf;
    }

    const QString headText = head.join(crlf) + crlf;
    const QString tailText = crlf + tail.join(crlf);
    const qsizetype n = characters.size();
    // Fixed cost per character: the opening text, six hex digits, the middle and the closing tag.
    // Each character adds its length or kMaxEscape, whichever is larger, because an escape turns
    // one unit into up to six.
    const qsizetype fixed = pieceOpen.size() + 6 + pieceMiddle.size() + pieceClose.size();
    // Room for the longest form of every character; trimmed at the end.
    qsizetype room = headText.size() + tailText.size();
    for (qsizetype i = 0; i < n; ++i) {
        room += fixed + std::max<qsizetype>(characters.at(i).size(), kMaxEscape);
    }
    QString out(room, Qt::Uninitialized);
    QChar* end = out.data();
    for (const QChar c : headText) {
        *end++ = c;
    }
    for (qsizetype i = 0; i < n; ++i) {
        appendLatin1(end, pieceOpen);
        appendHex(end, colours[static_cast<std::size_t>(i)]);
        appendLatin1(end, pieceMiddle);
        appendEscaped(end, characters.at(i));
        appendLatin1(end, pieceClose);
    }
    for (const QChar c : tailText) {
        *end++ = c;
    }
    out.truncate(end - out.constData());
    return out;
}

QString designText(const QString& text, const QStringList& entries, const TextStyle& style)
{
    const Characters characters(text);
    const auto colours =
        characterColours(static_cast<std::uint64_t>(characters.size()), entryColours(entries));
    // Calls the three-argument designText, so the format parameter's default applies, with colours
    // from the exact sRGB path.
    return designText(characters, colours, style);
}

QString designText(const QString& text, const QStringList& entries, const TextStyle& style,
                   OutputFormat format, ColourMixing mixing)
{
    const Characters characters(text);
    const auto colours = characterColours(static_cast<std::uint64_t>(characters.size()),
                                          entryColours(entries), mixing);
    return designText(characters, colours, style, format);
}

namespace {

const char* const kFormatKeywords[] = {"font", "span", "bbcode"};
const char* const kMixingKeywords[] = {"srgb", "oklab"};

} // namespace

QString formatKeyword(OutputFormat format)
{
    // The enum value is the table index, so the keywords must be in the order of OutputFormat's
    // enumerators.
    return QLatin1String(kFormatKeywords[static_cast<int>(format)]);
}

std::optional<OutputFormat> formatFromKeyword(QStringView keyword)
{
    // Matching is exact and case-sensitive; an unknown word gives nullopt.
    for (int i = 0; i < 3; ++i) {
        if (keyword == QLatin1String(kFormatKeywords[i])) {
            return static_cast<OutputFormat>(i);
        }
    }
    return std::nullopt;
}

QString mixingKeyword(ColourMixing mixing)
{
    // Index 0 is Srgb and index 1 is Oklab, matching the order of ColourMixing.
    return QLatin1String(kMixingKeywords[static_cast<int>(mixing)]);
}

std::optional<ColourMixing> mixingFromKeyword(QStringView keyword)
{
    for (int i = 0; i < 2; ++i) {
        if (keyword == QLatin1String(kMixingKeywords[i])) {
            return static_cast<ColourMixing>(i);
        }
    }
    return std::nullopt;
}

TextStyle textStyleOf(const QFont& font)
{
    TextStyle style;
    style.face = font.family();
    // The point size is rounded to an integer. A font sized in pixels reports a point size of -1,
    // so its pixels are converted at 72/96: 16 px gives 12 pt.
    style.points = font.pointSizeF() > 0
                       ? static_cast<int>(std::lround(font.pointSizeF()))
                       : static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
    style.bold = font.bold();
    style.italic = font.italic();
    style.underline = font.underline();
    return style;
}

} // namespace gradient
