/*
 * Implements color-mix(). The two percentages are first normalised into weights. Both colours are
 * then converted into the mixing space, with missing components carried over by kind, and each
 * component is interpolated: rectangular ones with premultiplied alpha, the hue along an arc
 * adjusted by the chosen method. mix runs these steps in order and then scales alpha when the
 * percentages add up to less than 100. Hue method keywords are read and written through one array
 * indexed by the enum.
 */
#include "stylesheet-editor/css/colour/ColourMix.h"

#include "stylesheet-editor/css/colour/Conversion.h"

#include <cmath>

namespace ostinel::css::colour {

namespace {

// The colour converted to `space`, with the components that were missing in the source
// missing again where a component of the same kind lies in the target.
Colour toMixingSpace(const Colour& colour, ColourSpace space)
{
    Colour out = convert(colour, space);
    // Without a change of space the source's own missing bits survive in the copy, so carrying
    // them over is needed only across spaces.
    if (colour.space == space) {
        return out;
    }
    // convert keeps only alpha's missing bit, so each missing source component is mapped here to
    // every target component of the same kind. A missing hsl hue (index 0) marks oklch's hue
    // (index 2) missing, while a missing hwb whiteness, of kind Other, marks nothing.
    for (int from = 0; from < 3; ++from) {
        if (!colour.isMissing(from)) {
            continue;
        }
        const AnalogousComponent kind = componentKind(colour.space, from);
        if (kind == AnalogousComponent::Other) {
            continue;
        }
        for (int to = 0; to < 3; ++to) {
            if (componentKind(space, to) == kind) {
                out.setMissing(to);
            }
        }
    }
    return out;
}

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

} // namespace

std::optional<MixWeights> mixWeights(std::optional<double> p1, std::optional<double> p2)
{
    for (const auto& p : {p1, p2}) {
        // NaN fails both range tests, so it is checked on its own; any bad percentage rejects the
        // whole mix.
        if (p && (*p < 0 || *p > 100 || std::isnan(*p))) {
            return std::nullopt;
        }
    }
    // With both percentages absent each colour weighs 50. With one given, the other is its
    // complement, so 30 and nothing gives 30 and 70.
    double a = 50;
    double b = 50;
    if (p1 && p2) {
        a = *p1;
        b = *p2;
    } else if (p1) {
        a = *p1;
        b = 100 - a;
    } else if (p2) {
        b = *p2;
        a = 100 - b;
    }
    const double sum = a + b;
    // Two zeros leave no weighting to normalise, so the mix fails; one zero beside a positive
    // value is accepted.
    if (sum == 0) {
        return std::nullopt;
    }
    MixWeights w;
    // The weights are scaled to sum to 1. For 20 and 30 they become 0.4 and 0.6, and the sum of 50
    // gives an alpha multiplier of 0.5. For 60 and 60 they become 0.5 and 0.5 with a multiplier of
    // 1.
    w.first = a / sum;
    w.second = b / sum;
    w.alphaMultiplier = sum < 100 ? sum / 100 : 1;
    return w;
}

void fixupHues(double& h1, double& h2, HueInterpolation method)
{
    // Both hues are brought into 0..360 before their difference picks the arc, so -30 becomes 330
    // and 400 becomes 40.
    auto normal = [](double h) {
        h = std::fmod(h, 360.0);
        return h < 0 ? h + 360.0 : h;
    };
    h1 = normal(h1);
    h2 = normal(h2);
    const double d = h2 - h1;
    switch (method) {
    // For 10 and 350 the difference is 340, so h1 becomes 370 and the path from 370 to 350 crosses
    // 0 over 20 degrees.
    case HueInterpolation::Shorter:
        if (d > 180) {
            h1 += 360;
        } else if (d < -180) {
            h2 += 360;
        }
        break;
    case HueInterpolation::Longer:
        // For 10 and 50 the difference is 40, so h1 becomes 370 and the path runs down 320
        // degrees. Equal hues move h2 up a full turn.
        if (d > 0 && d < 180) {
            h1 += 360;
        } else if (d > -180 && d <= 0) {
            h2 += 360;
        }
        break;
    case HueInterpolation::Increasing:
        // Increasing and decreasing add 360 to one end so the hue always moves in the fixed
        // direction; 350 to 10 increasing makes h2 370.
        if (h2 < h1) {
            h2 += 360;
        }
        break;
    case HueInterpolation::Decreasing:
        if (h1 < h2) {
            h1 += 360;
        }
        break;
    }
}

Colour interpolate(const Colour& a, const Colour& b, double t, ColourSpace space,
                   HueInterpolation method)
{
    Colour x = toMixingSpace(a, space);
    Colour y = toMixingSpace(b, space);
    Colour out;
    out.space = space;

    // Alpha: a missing one takes the other's; both missing stays missing.
    double alphaX = x.alphaMissing() ? y.alpha : x.alpha;
    // A missing alpha borrows the other colour's. If both are missing, both count as 1 for
    // premultiplying and the result is marked missing.
    double alphaY = y.alphaMissing() ? x.alpha : y.alpha;
    const bool alphaMissing = x.alphaMissing() && y.alphaMissing();
    if (alphaMissing) {
        alphaX = alphaY = 1;
    }
    const double alpha = lerp(alphaX, alphaY, t);

    const int hue = hueIndex(space);
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A component missing in both stays missing. One missing on only one side takes the other
        // side's value, so it never pulls the result towards zero.
        if (x.isMissing(i) && y.isMissing(i)) {
            out.setMissing(i);
            continue;
        }
        double v1 = x.isMissing(i) ? y.c[k] : x.c[k];
        double v2 = y.isMissing(i) ? x.c[k] : y.c[k];
        // The hue is not premultiplied. It is interpolated on the adjusted arc and wrapped into
        // 0..360, so 370 to 350 at t 0.5 gives 360, stored as 0.
        if (i == hue) {
            fixupHues(v1, v2, method);
            double h = std::fmod(lerp(v1, v2, t), 360.0);
            out.c[k] = h < 0 ? h + 360.0 : h;
            continue;
        }
        // Premultiplied by alpha.
        const double mixed = lerp(v1 * alphaX, v2 * alphaY, t);
        // For an opaque 1 mixed with a transparent 0 at t 0.5, mixed and alpha are both 0.5, so
        // the stored value is 1 and the transparent colour does not darken the result. With alpha
        // 0 the premultiplied value is kept undivided.
        out.c[k] = alpha != 0 ? mixed / alpha : mixed;
    }
    out.alpha = alpha;
    if (alphaMissing) {
        out.missing |= Colour::kAlphaMissing;
    }
    return out;
}

std::optional<Colour> mix(ColourSpace space, HueInterpolation method, const MixItem& first,
                          const MixItem& second)
{
    const auto weights = mixWeights(first.percentage, second.percentage);
    if (!weights) {
        return std::nullopt;
    }
    // The second colour's weight serves as t because t of 0 yields the first colour; for 30 and
    // 70, t is 0.7.
    Colour out = interpolate(first.colour, second.colour, weights->second, space, method);
    // A missing alpha stays missing and is not scaled.
    if (!out.alphaMissing()) {
        out.alpha *= weights->alphaMultiplier;
    }
    return out;
}

std::string_view hueInterpolationName(HueInterpolation method)
{
    // The order must follow the HueInterpolation enum, whose value indexes this array;
    // hueInterpolation relies on that same order and on there being four methods.
    static constexpr std::string_view names[] = {"shorter", "longer", "increasing", "decreasing"};
    return names[static_cast<int>(method)];
}

bool hueInterpolation(std::string_view name, HueInterpolation& out)
{
    for (int i = 0; i < 4; ++i) {
        const auto method = static_cast<HueInterpolation>(i);
        if (equalsIgnoringCase(name, hueInterpolationName(method))) {
            out = method;
            return true;
        }
    }
    return false;
}

} // namespace ostinel::css::colour
