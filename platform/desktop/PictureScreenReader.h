#pragma once
// A screen made of one picture placed on the desktop at `origin`: a frozen picture of the
// real screen while the user points into it, or a made-up desktop in tests.

#include "platform/desktop/ScreenReader.h"

namespace platform {

class PictureScreenReader : public ScreenReader
{
public:
    explicit PictureScreenReader(QImage picture = {}, QPoint origin = {});

    QImage desktop;
    QPoint origin;
    QPoint cursor;

    bool canRead() const override { return !desktop.isNull(); }
    QPoint cursorPos() const override { return cursor; }
    QImage grab(const QRect& rect) const override;
};

} // namespace platform
