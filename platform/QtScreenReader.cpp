/*
 * Reads pixels from the real screens through Qt, working in device pixels: screen origins are
 * taken as Qt reports them and sizes are multiplied by each screen's pixel ratio. canRead refuses
 * platforms with no readable screen. cursorPos maps the logical cursor into device pixels on its
 * screen. grab composes a rectangle from every screen it overlaps into one ARGB image.
 */
#include "QtScreenReader.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace platform {

namespace {

// A screen's area in device pixels. Qt keeps a screen's top-left corner in device pixels
// and divides only its size by the device pixel ratio.
QRect deviceGeometry(const QScreen* screen)
{
    const QRect logical = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    // A screen at (1920, 0), sized 1280x720 with ratio 1.5, becomes (1920, 0) 1920x1080.
    return QRect(logical.topLeft(), (QSizeF(logical.size()) * ratio).toSize());
}

} // namespace

bool QtScreenReader::canRead() const
{
    const QString platform = QGuiApplication::platformName();
    // The offscreen and minimal platforms, and any Wayland platform, give false, so grab returns a
    // transparent image there.
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ||
        platform.startsWith(QLatin1String("wayland"))) {
        return false;
    }
    return !QGuiApplication::screens().isEmpty();
}

QPoint QtScreenReader::cursorPos() const
{
    const QPoint logical = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(logical);
    if (!screen) {
        // A cursor over no screen is returned unscaled.
        return logical;
    }
    const QPoint origin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    // Only the offset from the screen's origin is scaled: at ratio 2 on a screen at (0, 0), the
    // point (100, 50) becomes (200, 100).
    return origin + ((logical - origin) * ratio);
}

QImage QtScreenReader::grab(const QRect& rect) const
{
    QImage out(rect.size(), QImage::Format_ARGB32);
    // Parts that no screen covers stay transparent, and this fill is all that a refused read
    // returns.
    out.fill(Qt::transparent);
    if (!canRead()) {
        return out;
    }
    QPainter painter(&out);
    // Source mode copies each grabbed pixel as it is instead of blending it over the transparent
    // fill.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect device = deviceGeometry(screen);
        const QRect part = rect.intersected(device);
        if (part.isEmpty()) {
            continue;
        }
        // grabWindow takes device-independent coordinates relative to the screen.
        const qreal ratio = screen->devicePixelRatio();
        const QPoint rel = part.topLeft() - device.topLeft();
        // At ratio 2, a part 101 pixels wide asks for qRound(50.5) = 51 logical pixels. qMax keeps
        // each size at least 1.
        QPixmap pixmap = screen->grabWindow(0, qRound(rel.x() / ratio), qRound(rel.y() / ratio),
                                            qMax(1, qRound(part.width() / ratio)),
                                            qMax(1, qRound(part.height() / ratio)));
        QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        image.setDevicePixelRatio(1.0);
        if (image.size() != part.size()) {
            // A grab whose rounded size differs from the part is scaled to the part, so it fills
            // exactly its place in the output.
            image = image.scaled(part.size());
        }
        painter.drawImage(part.topLeft() - rect.topLeft(), image);
    }
    painter.end();
    // Whatever the grab gave, screen pixels are opaque.
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Only pixels that some screen painted are touched; uncovered ones keep alpha zero.
            if (qAlpha(line[x]) != 0) {
                line[x] |= 0xFF000000u;
            }
        }
    }
    return out;
}

} // namespace platform
