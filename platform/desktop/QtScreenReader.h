#pragma once
// The real screen.
//
// On X11 the pointer and the pixels are read from the root window through XCB: its
// coordinates are device pixels, so the pixel read is the one under the pointer whatever
// Qt's scaling. Elsewhere the screens are read through QScreen::grabWindow, with the
// pointer mapped from Qt's device-independent position to device pixels. In both cases
// a point belongs to the screen only when it lies on one of the monitors: grabs return
// opaque black for the rest of the desktop, which must read as "outside".

#include "platform/desktop/ScreenReader.h"

#include <QList>

#include <memory>

namespace platform {

// One monitor: its area as Qt gives it (top-left in device pixels, size in
// device-independent pixels) and its device pixel ratio.
struct ScreenArea
{
    QRect logical;
    qreal ratio = 1.0;

    // The monitor's area in device pixels.
    QRect device() const;
};

// The monitors of the running application.
QList<ScreenArea> currentScreenAreas();

// A device-independent pointer position as device pixels, by the monitor it lies on
// (unchanged when it lies on none).
QPoint logicalToDevice(QPoint logical, const QList<ScreenArea>& screens);

// Whether a device pixel lies on one of the monitors.
bool onAnyScreen(QPoint device, const QList<ScreenArea>& screens);

// The part of `rect` that lies on monitors, as a bounding rectangle.
QRect screenPartBounds(const QRect& rect, const QList<ScreenArea>& screens);

class QtScreenReader;

// Whether this session lets a program read other programs' windows only through the
// desktop's screenshot portal: a Wayland session, or an X11 program under Xwayland.
bool needsScreenPortal(const QtScreenReader& reader);

class QtScreenReader final : public ScreenReader
{
public:
    QtScreenReader();
    ~QtScreenReader() override;

    bool canRead() const override;
    QPoint cursorPos() const override;
    QImage grab(const QRect& rect) const override;

    // Whether the reader goes to the X server directly (otherwise through Qt's grabs).
    bool readsX11Directly() const;
    // Whether the X server is Xwayland, which shows only X11 programs' windows.
    bool underXwayland() const;

private:
    QImage grabThroughQt(const QRect& rect, const QList<ScreenArea>& screens) const;

    struct X11;
    std::unique_ptr<X11> x11_;
};

} // namespace platform
