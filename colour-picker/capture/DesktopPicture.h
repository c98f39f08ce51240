#pragma once
// A picture of the whole desktop in device pixels, as the screenshot portal gives it, and
// where each monitor and each pointer position lies in it.
//
// Pointer positions and monitor areas are logical (device-independent) coordinates; the
// picture covers the bounding box of all monitors at the desktop's scale, which may be
// fractional (1.25) and is the picture's size over the box's size. A monitor is mapped on
// its own, so a position on one monitor never lands on a neighbour's pixels by rounding.

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>

namespace tintrel {

class DesktopPicture
{
public:
    DesktopPicture() = default;
    // `screens`: the monitors' logical areas.
    DesktopPicture(QImage picture, QList<QRect> screens);

    const QImage& image() const { return image_; }
    bool isNull() const { return image_.isNull() || screens_.isEmpty(); }

    // The part of the picture that shows monitor `index`.
    QRect screenPart(int index) const;
    // The picture's pixel under the logical position `at`, as it lies on monitor `index`.
    QPoint pixelAt(QPointF at, int index) const;

private:
    QImage image_;
    QList<QRect> screens_;
    QRect bounds_;
    qreal scaleX_ = 1.0;
    qreal scaleY_ = 1.0;
};

} // namespace tintrel
