#pragma once
// The HTML notation of a colour value as Ostinel writes it: upper-case digits, red first.

#include <QString>

#include <cstdint>

namespace ostinel {

// A colour value: red in bits 0-7, green in bits 8-15, blue in bits 16-23
// (R + 256·G + 65536·B). With the top bit set it names a system colour instead: the low
// byte is a role of the application's palette (QPalette::ColorRole), whose colour can
// change with the desktop's theme.
using ColourValue = std::uint32_t;

inline constexpr ColourValue kSystemColourFlag = 0x80000000u;

constexpr ColourValue rgbValue(unsigned red, unsigned green, unsigned blue)
{
    return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}
constexpr ColourValue systemColour(int paletteRole)
{
    return kSystemColourFlag | (static_cast<ColourValue>(paletteRole) & 0xFFu);
}
constexpr bool isSystemColour(ColourValue c)
{
    return (c & kSystemColourFlag) != 0;
}

// The colour a system colour stands for now, in the active group of the application's
// palette; any other value comes back as it is.
ColourValue resolveSystemColour(ColourValue c);

// Six upper-case hexadecimal digits, two each for red, green and blue: "FF8000" for red
// 255, green 128, blue 0. A system colour is resolved first. Callers put "#" in front.
QString ColorToHex(ColourValue c);

} // namespace ostinel
