// The preview bitmap: characters in their colours, the line-break mark, the edges.

#include "gradient/core/Preview.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

using namespace gradient;

namespace {

// Every test draws onto a 531 by 36 bitmap, and the rectangles below assume those numbers: 531
// wide, 36 high, last pixel at (530, 35). The later checks expect untouched pixels to equal
// `background`, so they rely on clearPreview filling the image with it.
QImage blank(const QColor& background)
{
    QImage image(531, 36, QImage::Format_RGB32);
    clearPreview(image, background);
    return image;
}

// Whether some pixel in `area` is within `tolerance` of `colour` on every channel.
bool shows(const QImage& image, QRect area, const QColor& colour, int tolerance = 40)
{
    // Clips the area to the image so that rectangles reaching past the edge, such as QRect(2 *
    // mWidth + 1, step, 531, ...), never read outside it. An area wholly outside becomes empty,
    // and the loops then find nothing.
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Antialiased edges blend glyph colour with background, so each channel is matched
            // within `tolerance`. For example, (230, 30, 20) counts as Qt::red (255, 0, 0) at the
            // default 40.
            if (std::abs(c.red() - colour.red()) <= tolerance &&
                std::abs(c.green() - colour.green()) <= tolerance &&
                std::abs(c.blue() - colour.blue()) <= tolerance) {
                return true;
            }
        }
    }
    // An empty area, or one with no close pixel, gives false, which is what the EXPECT_FALSE
    // checks rely on.
    return false;
}

// Bold at 26 pixels gives wide glyph strokes, so each character should leave pixels close to its
// pure colour for `shows` to find.
QFont bigFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(26);
    font.setBold(true);
    return font;
}

} // namespace

TEST(PreviewFont, TurnsPointsIntoPixelsAt96DotsPerInch)
{
    QFont points(QStringLiteral("Serif"));
    points.setPointSize(8);
    // At 96 dots per inch a point is 96 / 72 pixels: 8 pt is 10.67 pixels, expected as 11, and 14
    // pt is 18.67, expected as 19, so the result is rounded. A font already sized in pixels keeps
    // its size.
    EXPECT_EQ(previewFont(points).pixelSize(), 11);
    points.setPointSize(14);
    EXPECT_EQ(previewFont(points).pixelSize(), 19);
    QFont pixels(QStringLiteral("Serif"));
    pixels.setPixelSize(11);
    EXPECT_EQ(previewFont(pixels).pixelSize(), 11);
}

TEST(Preview, DrawsEachCharacterInItsColourOnTheBackground)
{
    const QColor background(0xFF, 0xFF, 0xC0);
    QImage image = blank(background);
    const Characters characters(QStringLiteral("HH"));
    // Colours are 0xRRGGBB values, one per character in order: the first H is red and the second
    // is blue.
    drawPreview(image, characters, {0xFF0000, 0x0000FF}, bigFont(), background);

    // The boxes are measured with the font that previewFont derives, so each box should match the
    // cell where its glyph lands. For example, an advance of 20 gives boxes at x 0 to 19 and x 20
    // to 39.
    const int advance = QFontMetrics(previewFont(bigFont())).horizontalAdvance(QLatin1Char('H'));
    const QRect first(0, 0, advance, 36);
    const QRect second(advance, 0, advance, 36);
    EXPECT_TRUE(shows(image, first, Qt::red));
    EXPECT_FALSE(shows(image, first, Qt::blue));
    EXPECT_TRUE(shows(image, second, Qt::blue));
    EXPECT_FALSE(shows(image, second, Qt::red));
    // The far corner and a spot 5 pixels past the second glyph must stay background: nothing is
    // painted beyond the text.
    EXPECT_EQ(image.pixelColor(530, 35), background);
    EXPECT_EQ(image.pixelColor(2 * advance + 5, 10), background);
}

TEST(Preview, LineBreakMarkStartsALowerLineAtTheLeftEdge)
{
    QImage image = blank(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    // U+00A4 is the line-break mark. Its colour entry (0) is still needed, since there is one
    // colour per character, mark included.
    const Characters characters(QStringLiteral("MMMM\u00A4MM"));
    drawPreview(image, characters, {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0, 0x0000FF, 0x0000FF},
                font, Qt::white);

    const QFontMetrics metrics(previewFont(font));
    // The second line is expected `step` pixels down: the height of "Mg" plus 2. If that height is
    // 13, line two occupies rows 15 to 35.
    const int step = metrics.size(Qt::TextSingleLine, QStringLiteral("Mg")).height() + 2;
    const int mWidth = metrics.horizontalAdvance(QLatin1Char('M'));
    // The four red M's sit within four advances on line one. No blue pixel may reach line one, and
    // no red pixel may reach line two.
    EXPECT_TRUE(shows(image, QRect(0, 0, 4 * mWidth, step), Qt::red));
    EXPECT_FALSE(shows(image, QRect(0, 0, 531, step), Qt::blue));
    EXPECT_TRUE(shows(image, QRect(0, step, mWidth, 36 - step), Qt::blue));
    EXPECT_FALSE(shows(image, QRect(0, step, 531, 36 - step), Qt::red));
    // The mark itself draws nothing: the second line is only two characters wide.
    EXPECT_FALSE(shows(image, QRect(2 * mWidth + 1, step, 531, 36 - step), Qt::blue));
}

TEST(Preview, CutsOffWhatFallsOutsideAndNeverWraps)
{
    QImage image = blank(Qt::white);
    const QString longLine(400, QLatin1Char('W'));
    // Index 400 is the first mark, so the W at 401 opens line two. Four more marks follow, and the
    // last W lands on line six, well below a 36-pixel bitmap at 11 pixels.
    const Characters characters(longLine + QStringLiteral("\u00A4") + QStringLiteral("W") +
                                QStringLiteral("\u00A4\u00A4\u00A4\u00A4W"));
    std::vector<std::uint32_t> colours(static_cast<std::size_t>(characters.size()), 0x00FF00);
    colours[401] = 0xFF0000;                // the first character of line two
    colours[colours.size() - 1] = 0x0000FF; // far below the bitmap
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    drawPreview(image, characters, colours, font, Qt::white);

    // Line one's 400 W's are far wider than 531 pixels. Green in the last 31 columns shows the
    // line is drawn right up to the right edge.
    EXPECT_TRUE(shows(image, QRect(500, 0, 31, 12), Qt::green)) << "line one runs to the edge";
    EXPECT_TRUE(shows(image, QRect(0, 13, 14, 14), Qt::red)) << "line two starts at the left";
    EXPECT_FALSE(shows(image, image.rect(), Qt::blue));
    // Past x = 20 on the lower lines no green may appear. The overflow of line one was cut off
    // rather than carried down, and line two holds only the red W.
    EXPECT_FALSE(shows(image, QRect(20, 13, 511, 23), Qt::green)) << "nothing wrapped";
}
