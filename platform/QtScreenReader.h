#pragma once
// The real screen, read through Qt's screens (X11 on Linux, GDI on Windows).

#include "ScreenReader.h"

namespace platform {

class QtScreenReader final : public ScreenReader
{
public:
    bool canRead() const override;
    QPoint cursorPos() const override;
    QImage grab(const QRect& rect) const override;
};

} // namespace platform
