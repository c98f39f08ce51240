#pragma once
// The HTML text of a gradient: every character of the line in a font tag of its own
// colour, inside the face, heading and style tags of the output font.

#include "gradient/core/GradientColour.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace gradient {

// The character that stands for a line break: "<br>" in the HTML, a new line in the
// preview.
inline constexpr char16_t kLineBreakMark = u'\u00A4'; // "¤"

// The heading tag for a font size in points: "<h6>" for 8 points, "</h6>" closing.
QString HeadingTag(int size, bool opening);

// The HTML that stands for one character (a grapheme cluster) of the line.
QString CharToHtml(QStringView ch);

// A line of text split into user-perceived characters (grapheme clusters): a letter
// with its combining accents or an emoji with its modifiers is one character, one
// colour and one font tag.
class Characters
{
public:
    explicit Characters(const QString& text);

    qsizetype size() const { return static_cast<qsizetype>(starts_.size()) - 1; }
    bool isEmpty() const { return size() == 0; }
    QStringView at(qsizetype i) const
    {
        return QStringView(text_).mid(starts_[i], starts_[i + 1] - starts_[i]);
    }
    bool isLineBreak(qsizetype i) const
    {
        return starts_[i + 1] - starts_[i] == 1 && text_.at(starts_[i]) == kLineBreakMark;
    }

private:
    QString text_;
    std::vector<qsizetype> starts_; // start of each character, then the end of the text
};

// What of the output font shows in the HTML.
struct TextStyle
{
    QString face = QStringLiteral("MS Sans Serif");
    int points = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The style of `font`. Its size counts in whole points; a font given in pixels counts at
// 96 dots per inch, as the window's own font is (11 pixels are 8 points).
TextStyle textStyleOf(const QFont& font);

// What the output text is written as.
enum class OutputFormat : std::uint8_t {
    // The designer's own: a font tag per character inside the face, heading and style tags.
    FontTags,
    // `<span style="color:#rrggbb">` per character inside one span that carries the face,
    // the size in points and the styles; the same lines as FontTags.
    Spans,
    // `[color=#rrggbb]x[/color]` per character inside [b], [i] and [u] for the styles, on
    // one line (forums turn line breaks into breaks); the line-break mark is a line break.
    // Forums differ in what [font] and [size] mean, so face and size are left out.
    BBCode,
};

// The output text for `characters` coloured with `colours` (0xRRGGBB, one per
// character). FontTags and Spans: the tag lines joined by CR LF; the pieces of all
// characters form one line. A non-empty text ends with the last closing tag and no line
// break; an empty one has no pieces line and every line ends with CR LF.
QString designText(const Characters& characters, const std::vector<std::uint32_t>& colours,
                   const TextStyle& style, OutputFormat format = OutputFormat::FontTags);

// The whole text part of the generator: split, colour and write. `entries` must not be
// empty.
QString designText(const QString& text, const QStringList& entries, const TextStyle& style);

// The same with a choice of output and colour mixing (gradient-html's --format and --mix).
QString designText(const QString& text, const QStringList& entries, const TextStyle& style,
                   OutputFormat format, ColourMixing mixing);

// The keyword of a format or mixing on the command line ("font", "span", "bbcode";
// "srgb", "oklab"), and back.
QString formatKeyword(OutputFormat format);
std::optional<OutputFormat> formatFromKeyword(QStringView keyword);
QString mixingKeyword(ColourMixing mixing);
std::optional<ColourMixing> mixingFromKeyword(QStringView keyword);

} // namespace gradient
