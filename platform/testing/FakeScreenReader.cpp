#include "platform/testing/FakeScreenReader.h"

#include <QPainter>

namespace platform {

FakeScreenReader::FakeScreenReader(QImage image, QPoint at)
    : desktop(std::move(image))
    , origin(at)
{
}

QImage FakeScreenReader::grab(const QRect& rect) const
{
    ++grabCount;
    QImage out(rect.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    if (!readable || desktop.isNull()) {
        return out;
    }
    const QRect screen(origin, desktop.size());
    const QRect part = rect.intersected(screen);
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb rgb = desktop.pixel(x - origin.x(), y - origin.y());
            out.setPixel(x - rect.x(), y - rect.y(), qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), 255));
        }
    }
    return out;
}

} // namespace platform
