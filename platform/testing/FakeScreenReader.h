#pragma once
// A screen made of one image placed on the desktop at `origin`, for tests.

#include "platform/desktop/ScreenReader.h"

namespace platform {

class FakeScreenReader final : public ScreenReader
{
public:
    explicit FakeScreenReader(QImage desktop = {}, QPoint origin = {});

    QImage desktop;
    QPoint origin;
    QPoint cursor;
    bool readable = true;
    mutable int grabCount = 0;

    bool canRead() const override { return readable; }
    QPoint cursorPos() const override { return cursor; }
    QImage grab(const QRect& rect) const override;
};

} // namespace platform
