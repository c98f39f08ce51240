#include "gradient/core/Preview.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace gradient {

QFont previewFont(const QFont& font)
{
    QFont out = font;
    if (font.pixelSize() <= 0) {
        const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 8.0;
        out.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    }
    return out;
}

void clearPreview(QImage& image, const QColor& background)
{
    image.fill(background);
}

void drawPreview(QImage& image, const Characters& characters,
                 const std::vector<std::uint32_t>& colours, const QFont& font,
                 const QColor& background)
{
    QPainter painter(&image);
    const QFont drawing = previewFont(font);
    painter.setFont(drawing);
    const QFontMetrics metrics(drawing, &image);
    const int lineStep = metrics.size(Qt::TextSingleLine, QStringLiteral("Mg")).height() + 2;
    const int ascent = metrics.ascent();
    const int cellHeight = metrics.height();
    const int width = image.width();
    const int height = image.height();

    int x = 0;
    int y = 0;
    for (qsizetype i = 0; i < characters.size() && y < height; ++i) {
        if (characters.isLineBreak(i)) {
            x = 0;
            y += lineStep;
            continue;
        }
        // Right of the edge nothing shows until the next line-break mark: the pen only
        // moves right until then.
        if (x >= width) {
            continue;
        }
        const QString ch = characters.at(i).toString();
        const std::uint32_t rgb = colours[static_cast<std::size_t>(i)];
        painter.setPen(QColor::fromRgb(rgb)); // 0xRRGGBB is Qt's own layout
        const int advance = metrics.horizontalAdvance(ch);
        // The cell goes down first, as opaque text output does: a slanted glyph's
        // overhang into the next cell is covered by that cell.
        painter.fillRect(x, y, advance, cellHeight, background);
        painter.drawText(QPoint(x, y + ascent), ch);
        x += advance;
    }
}

} // namespace gradient
