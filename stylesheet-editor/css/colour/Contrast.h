#pragma once
// WCAG 2.x relative luminance and contrast ratio between two opaque sRGB colours, and
// the levels a ratio passes.

#include <cstdint>
#include <string>

namespace ostinel::css::colour {

// Relative luminance of an 8-bit sRGB colour 0xRRGGBB: 0 for black, 1 for white.
double relativeLuminance(std::uint32_t rgb);

// (L1 + 0.05) / (L2 + 0.05), the lighter colour's luminance over the darker's: 1 to 21.
double contrastRatio(std::uint32_t first, std::uint32_t second);

struct ContrastLevels
{
    bool aaNormal = false;  // 4.5:1 for normal text
    bool aaLarge = false;   // 3:1 for large text
    bool aaaNormal = false; // 7:1
    bool aaaLarge = false;  // 4.5:1
};

ContrastLevels contrastLevels(double ratio);

// "4.62:1": the ratio cut (never rounded up) to two decimals, trailing zeros dropped
// ("21:1", "4.5:1"), so a ratio shown as passing a level always does.
std::string contrastRatioText(double ratio);

} // namespace ostinel::css::colour
