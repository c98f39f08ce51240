#pragma once
// The HTML notation of a colour value as Ostinel writes it: upper-case digits, red first.

#include "platform/core/ColourRef.h"

#include <QString>

namespace ostinel {

using platform::ColourRef;

// A colour as a control may hold it: a colour value (platform/core/ColourRef.h), or, with
// the top bit set, a system colour: the low byte is a role of the application's palette
// (QPalette::ColorRole), whose colour follows the desktop's theme.
inline constexpr ColourRef kSystemColourFlag = 0x80000000u;

constexpr ColourRef systemColour(int paletteRole)
{
    return kSystemColourFlag | (static_cast<ColourRef>(paletteRole) & 0xFFu);
}
constexpr bool isSystemColour(ColourRef c)
{
    return (c & kSystemColourFlag) != 0;
}

// The colour a system colour stands for now, in the active group of the application's
// palette; any other value comes back as it is.
ColourRef resolveSystemColour(ColourRef c);

// Six upper-case hexadecimal digits, two each for red, green and blue: "FF8000" for red
// 255, green 128, blue 0. A system colour is resolved first. Callers put "#" in front.
QString ColorToHex(ColourRef c);

} // namespace ostinel
