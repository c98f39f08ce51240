#pragma once
// color-mix(): two colours interpolated in a chosen space.
//
// Both colours are converted to the mixing space; a component missing in one takes the
// other's value (missing components are carried over from the source space to the
// component of the same kind, as `none` lightness of an hsl() colour becomes `none`
// lightness in oklch). Rectangular components are mixed premultiplied by alpha; hues
// along the chosen arc. The result is a colour of the mixing space.

#include "stylesheet-editor/css/colour/Colour.h"

#include <optional>

namespace ostinel::css::colour {

enum class HueInterpolation : std::uint8_t { Shorter, Longer, Increasing, Decreasing };

struct MixItem
{
    Colour colour;
    std::optional<double> percentage; // 0 to 100, as written
};

// The weights of the two colours after the standard's normalisation, and the factor the
// result's alpha is multiplied by (when the percentages add up to less than 100).
struct MixWeights
{
    double first = 0.5;
    double second = 0.5;
    double alphaMultiplier = 1;
};

// Fails when the percentages add up to zero, or one lies outside 0..100.
std::optional<MixWeights> mixWeights(std::optional<double> p1, std::optional<double> p2);

// The two hues (degrees) adjusted so that moving from the first to the second follows
// the arc `method` picks.
void fixupHues(double& h1, double& h2, HueInterpolation method);

// Interpolates `a` and `b` in `space` at `t` (0 gives `a`, 1 gives `b`).
Colour interpolate(const Colour& a, const Colour& b, double t, ColourSpace space,
                   HueInterpolation method = HueInterpolation::Shorter);

// color-mix(in space [method], first, second); nothing when the percentages are invalid.
std::optional<Colour> mix(ColourSpace space, HueInterpolation method, const MixItem& first,
                          const MixItem& second);

// The keyword of a hue method ("shorter" …) and back.
std::string_view hueInterpolationName(HueInterpolation method);
bool hueInterpolation(std::string_view name, HueInterpolation& out);

} // namespace ostinel::css::colour
