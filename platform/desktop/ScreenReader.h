#pragma once
// Reading the screen's pixels, as a picker needs it.
//
// Coordinates are the pointer's: device pixels of the whole desktop, which may be
// negative on multi-monitor set-ups. Colours are colour references (R + 256·G + 65536·B).

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>

namespace platform {

// What a pixel read returns for a point outside every screen.
inline constexpr std::uint32_t kInvalidColor = 0xFFFFFFFFu;

class ScreenReader
{
public:
    virtual ~ScreenReader() = default;

    // False when the screen cannot be read at all (for example a Wayland session
    // without X11 access); every read then returns nothing useful.
    virtual bool canRead() const = 0;

    virtual QPoint cursorPos() const = 0;

    // The colour reference of one pixel, or kInvalidColor outside every screen.
    virtual std::uint32_t pixel(QPoint at) const;

    // The pixels of a rectangle as a Format_ARGB32 image of the rectangle's size: screen
    // pixels opaque, points outside every screen fully transparent.
    virtual QImage grab(const QRect& rect) const = 0;
};

// Colour reference of an opaque pixel of a grabbed image, kInvalidColor for a transparent one.
std::uint32_t colorRefAt(const QImage& grabbed, QPoint at);

} // namespace platform
