#include "stylesheet-editor/css/colour/Contrast.h"

#include "stylesheet-editor/css/colour/Notation.h"

#include <algorithm>
#include <cmath>

namespace ostinel::css::colour {

namespace {

double linearChannel(std::uint32_t v8)
{
    const double c = static_cast<double>(v8) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(std::uint32_t rgb)
{
    return 0.2126 * linearChannel(rgb >> 16 & 0xFF) + 0.7152 * linearChannel(rgb >> 8 & 0xFF) +
           0.0722 * linearChannel(rgb & 0xFF);
}

double contrastRatio(std::uint32_t first, std::uint32_t second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ContrastLevels contrastLevels(double ratio)
{
    // The same allowance as the text below: a ratio that is 4.5 up to rounding passes.
    ratio += 1e-9;
    ContrastLevels levels;
    levels.aaNormal = ratio >= 4.5;
    levels.aaLarge = ratio >= 3.0;
    levels.aaaNormal = ratio >= 7.0;
    levels.aaaLarge = ratio >= 4.5;
    return levels;
}

std::string contrastRatioText(double ratio)
{
    // A tiny allowance keeps 4.5 computed as 4.4999999999 from showing as 4.49.
    const double cut = std::floor(ratio * 100.0 + 1e-9) / 100.0;
    return formatNumber(cut, 2) + ":1";
}

} // namespace ostinel::css::colour
