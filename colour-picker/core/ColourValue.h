#pragma once
// The picker's colour value (the desktop's, platform/core/ColourRef.h: the layout of screen
// samples and of the decimal readout) and the texts and strips made from it.

#include "platform/core/ColourRef.h"

#include <array>
#include <cstdint>
#include <string>

namespace tintrel {

using ColorRef = platform::ColourRef;
using platform::blueOf;
using platform::greenOf;
using platform::redOf;

// Channel numbers of the sliders and their gradient bars.
inline constexpr int kRedChannel = 1;
inline constexpr int kGreenChannel = 2;
inline constexpr int kBlueChannel = 3;

inline constexpr int kStripWidth = 128;

constexpr ColorRef makeColor(unsigned red, unsigned green, unsigned blue)
{
    return platform::colourRef(red, green, blue);
}

// "#rrggbb" in lower case: red first, as web pages write colours.
std::string htmlText(ColorRef c);

// The colour value in decimal: "33023" for red 255, green 128.
std::string decimalText(ColorRef c);

// The 128 columns of a channel's gradient bar: column i has the channel at 2·i and the
// other two channels at the current colour's. Channels other than 1, 2, 3 give nothing.
bool channelStrip(int channel, ColorRef current, std::array<ColorRef, kStripWidth>& out);

// The solid colour a display of `depth` bits per pixel shows for c. True-colour displays
// (24 bits and more, or an unknown depth) show every colour as it is; 15- and 16-bit
// displays keep only the high bits of each channel.
ColorRef nearestSolidColour(ColorRef c, int depth);

} // namespace tintrel
