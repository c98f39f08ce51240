#pragma once
// What one sampling tick computes: the method in force, the block it reads, the average
// of the block and the texts the picker shows for it.

#include "colour-picker/core/ColourValue.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tintrel {

// Sampling methods; stored values whose low 8 bits are above 2 sample nothing.
inline constexpr std::uint8_t kSinglePixel = 0;
inline constexpr std::uint8_t kAverage3x3 = 1;
inline constexpr std::uint8_t kAverage5x5 = 2;

// What a pixel read gives for a point outside every screen: all 32 bits set, so each of
// its channels counts as 255 (white) in an average.
inline constexpr ColorRef kOutsideScreen = 0xFFFFFFFFu;

// Only the low 8 bits of the stored number choose the method: 258 reads as 2.
constexpr std::uint8_t methodFromStored(std::int32_t stored)
{
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(stored) & 0xFFu);
}

// Side of the square block a method reads: 1, 3 or 5; 0 for a method that reads nothing.
constexpr int blockSize(std::uint8_t method)
{
    switch (method) {
    case kSinglePixel:
        return 1;
    case kAverage3x3:
        return 3;
    case kAverage5x5:
        return 5;
    default:
        return 0;
    }
}

// Average of `count` pixels (row by row, any order): each channel summed as unsigned and
// divided by `count` rounding down. Points outside the screen count as white.
// No pixels give black.
ColorRef averageColour(const ColorRef* pixels, std::size_t count);

// "x=5\ry=17": the pointer position on two lines separated by one carriage return.
std::string coordsText(int x, int y);

} // namespace tintrel
