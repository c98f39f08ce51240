/*
 * Turns a grabbed pixel into a colour reference, reading transparent or out-of-range points as
 * kInvalidColor; the default pixel read grabs a 1×1 rectangle.
 */
#include "platform/desktop/ScreenReader.h"

#include "platform/desktop/QtColour.h"

namespace platform {

std::uint32_t colorRefAt(const QImage& grabbed, QPoint at)
{
    if (!grabbed.valid(at)) {
        return kInvalidColor;
    }
    const QRgb rgb = grabbed.pixel(at);
    if (qAlpha(rgb) == 0) {
        return kInvalidColor;
    }
    return colourRefOf(rgb);
}

std::uint32_t ScreenReader::pixel(QPoint at) const
{
    return colorRefAt(grab(QRect(at, QSize(1, 1))), QPoint(0, 0));
}

} // namespace platform
