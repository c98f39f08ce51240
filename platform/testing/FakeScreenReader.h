#pragma once
// A screen made of one image placed on the desktop at `origin`, for tests: it counts its
// grabs and can be made unreadable.

#include "platform/desktop/PictureScreenReader.h"

namespace platform {

class FakeScreenReader final : public PictureScreenReader
{
public:
    using PictureScreenReader::PictureScreenReader;

    bool readable = true;
    mutable int grabCount = 0;

    bool canRead() const override { return readable; }
    QImage grab(const QRect& rect) const override;
};

} // namespace platform
