/*
 * Counts every grab, readable or not; an unreadable screen gives back a fully transparent image of
 * the requested size.
 */
#include "platform/testing/FakeScreenReader.h"

namespace platform {

QImage FakeScreenReader::grab(const QRect& rect) const
{
    ++grabCount;
    if (!readable) {
        QImage out(rect.size(), QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        return out;
    }
    return PictureScreenReader::grab(rect);
}

} // namespace platform
