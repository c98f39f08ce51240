/*
 * Averages a sampled block of pixels and formats the pointer position.
 */
#include "colour-picker/core/Sampling.h"

namespace tintrel {

ColorRef averageColour(const ColorRef* pixels, std::size_t count)
{
    if (count == 0) {
        // Guards the division below against zero.
        return 0;
    }
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    // For a 5 × 5 block of white the sums reach 25 × 255 = 6375 per channel.
    for (std::size_t i = 0; i < count; ++i) {
        red += redOf(pixels[i]);
        green += greenOf(pixels[i]);
        blue += blueOf(pixels[i]);
    }
    const auto n = static_cast<std::uint32_t>(count);
    return makeColor(red / n, green / n, blue / n);
}

std::string coordsText(int x, int y)
{
    return "x=" + std::to_string(x) + "\ry=" + std::to_string(y);
}

} // namespace tintrel
