#pragma once
// The desktop's colour value: red in bits 0-7, green in bits 8-15, blue in bits 16-23
// (R + 256·G + 65536·B), bits 24-31 zero. Screen samples, the picker's decimal readout,
// the highlighting schemes' colours and the gradient's colour dialog all use it.
// Plain C++, so the highlighting engine (no Qt) shares it; the QColor conversions are in
// platform/desktop/QtColour.h.

#include <cstdint>

namespace platform {

using ColourRef = std::uint32_t;

constexpr ColourRef colourRef(unsigned red, unsigned green, unsigned blue)
{
    return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}
constexpr unsigned redOf(ColourRef c)
{
    return c & 0xFFu;
}
constexpr unsigned greenOf(ColourRef c)
{
    return (c >> 8) & 0xFFu;
}
constexpr unsigned blueOf(ColourRef c)
{
    return (c >> 16) & 0xFFu;
}

} // namespace platform
