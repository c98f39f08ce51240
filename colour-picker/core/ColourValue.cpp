/*
 * Turns a ColorRef into its readout texts, its channel gradient strips and the colour a low-depth
 * display would show.
 */
#include "colour-picker/core/ColourValue.h"

#include <cstdio>

namespace tintrel {

std::string htmlText(ColorRef c)
{
    // Eight bytes hold the "#", six hex digits and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", redOf(c), greenOf(c), blueOf(c));
    return text;
}

std::string decimalText(ColorRef c)
{
    // Only the low 24 bits count, so anything in the top byte is dropped.
    return std::to_string(c & 0xFFFFFFu);
}

bool channelStrip(int channel, ColorRef current, std::array<ColorRef, kStripWidth>& out)
{
    const unsigned r = redOf(current);
    const unsigned g = greenOf(current);
    const unsigned b = blueOf(current);
    for (unsigned i = 0; i < kStripWidth; ++i) {
        switch (channel) {
        case kRedChannel:
            // 2·i runs 0, 2, … 254 over the 128 columns, so a strip never reaches 255.
            out[i] = makeColor(2 * i, g, b);
            break;
        case kGreenChannel:
            out[i] = makeColor(r, 2 * i, b);
            break;
        case kBlueChannel:
            out[i] = makeColor(r, g, 2 * i);
            break;
        // An unknown channel returns false at the first column, leaving out untouched.
        default:
            return false;
        }
    }
    return true;
}

ColorRef nearestSolidColour(ColorRef c, int depth)
{
    switch (depth) {
    case 15:
        // 0xF8 keeps the top 5 bits of a channel and 0xFC the top 6, so on a 16-bit display green
        // keeps one bit more; a channel of 0x07 becomes 0.
        return c & makeColor(0xF8, 0xF8, 0xF8);
    case 16:
        return c & makeColor(0xF8, 0xFC, 0xF8);
    default:
        return c & 0xFFFFFFu;
    }
}

} // namespace tintrel
