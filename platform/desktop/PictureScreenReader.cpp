/*
 * Serves screen reads from one stored picture: grab copies the part of the requested rectangle
 * that the picture covers.
 */
#include "platform/desktop/PictureScreenReader.h"

namespace platform {

PictureScreenReader::PictureScreenReader(QImage picture, QPoint at)
    : desktop(std::move(picture))
    , origin(at)
{}

QImage PictureScreenReader::grab(const QRect& rect) const
{
    QImage out(rect.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    if (desktop.isNull()) {
        return out;
    }
    // With origin (100,50) and rect (90,40,20,20), part spans 100..109 by 50..59, and out's pixel
    // (10,10) takes the picture's (0,0); the rest of out stays transparent.
    const QRect part = rect.intersected(QRect(origin, desktop.size()));
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            out.setPixel(x - rect.x(), y - rect.y(),
                         desktop.pixel(x - origin.x(), y - origin.y()) | 0xFF000000u);
        }
    }
    return out;
}

} // namespace platform
