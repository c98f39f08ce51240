/*
 * The constructor unites the monitors' logical areas into one box and derives per-axis scales from
 * the picture's size over that box; a null picture or an empty box leaves both scales at 1.
 * screenPart maps a monitor's edges through those scales, and pixelAt floors a scaled position and
 * clamps it into that part.
 */
#include "colour-picker/capture/DesktopPicture.h"

#include <algorithm>
#include <cmath>

namespace tintrel {

DesktopPicture::DesktopPicture(QImage picture, QList<QRect> screens)
    : image_(std::move(picture))
    , screens_(std::move(screens))
{
    for (const QRect& screen : screens_) {
        bounds_ |= screen;
    }
    if (!bounds_.isEmpty() && !image_.isNull()) {
        scaleX_ = static_cast<qreal>(image_.width()) / bounds_.width();
        scaleY_ = static_cast<qreal>(image_.height()) / bounds_.height();
    }
}

QRect DesktopPicture::screenPart(int index) const
{
    if (index < 0 || index >= screens_.size()) {
        return {};
    }
    // Edges are rounded the same way for neighbours, so monitors side by side share no
    // column and leave none out.
    const QRect screen = screens_[index].translated(-bounds_.topLeft());
    const int left = qRound(screen.left() * scaleX_);
    const int top = qRound(screen.top() * scaleY_);
    const int right = qRound((screen.left() + screen.width()) * scaleX_);
    const int bottom = qRound((screen.top() + screen.height()) * scaleY_);
    // Example at scale 1.25: a 1920-wide monitor at x 0 gives columns 0..2399, and its neighbour
    // at x 1920 starts at qRound(2400) = 2400.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(image_.rect());
}

QPoint DesktopPicture::pixelAt(QPointF at, int index) const
{
    const QRect part = screenPart(index);
    // An unknown index or an empty part gives (-1, -1).
    if (part.isEmpty()) {
        return {-1, -1};
    }
    const QPointF offset = at - QPointF(bounds_.topLeft());
    const int x = static_cast<int>(std::floor(offset.x() * scaleX_));
    const int y = static_cast<int>(std::floor(offset.y() * scaleY_));
    return {std::clamp(x, part.left(), part.right()), std::clamp(y, part.top(), part.bottom())};
}

} // namespace tintrel
