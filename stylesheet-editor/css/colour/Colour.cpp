/*
 * Maps each colour space to the names CSS writes for it and back, and answers the per-space
 * questions that conversion and mixing ask: where the hue sits, whether the gamut is the rgb cube,
 * and what each component means. Name lookups go through one table indexed by the enum value, so
 * its rows must stay in the enum's order and cover all fourteen spaces. Reverse lookups scan that
 * same table with an ASCII case-insensitive comparison.
 */
#include "stylesheet-editor/css/colour/Colour.h"

namespace ostinel::css::colour {

namespace {

// One row per space: the name color() accepts, left empty for spaces that have a function of their
// own, and the name color-mix() accepts after "in".
struct SpaceNames
{
    ColourSpace space;
    std::string_view predefined;    // color(<name> …)
    std::string_view interpolation; // color-mix(in <name>, …)
};

// Row k must describe the ColourSpace whose value is k, because namesOf indexes by the enum value
// without searching.
constexpr SpaceNames kNames[] = {
    {ColourSpace::Srgb, "srgb", "srgb"},
    {ColourSpace::SrgbLinear, "srgb-linear", "srgb-linear"},
    {ColourSpace::DisplayP3, "display-p3", "display-p3"},
    {ColourSpace::A98Rgb, "a98-rgb", "a98-rgb"},
    {ColourSpace::ProphotoRgb, "prophoto-rgb", "prophoto-rgb"},
    {ColourSpace::Rec2020, "rec2020", "rec2020"},
    {ColourSpace::XyzD50, "xyz-d50", "xyz-d50"},
    {ColourSpace::XyzD65, "xyz-d65", "xyz-d65"},
    {ColourSpace::Lab, "", "lab"},
    {ColourSpace::Lch, "", "lch"},
    {ColourSpace::Oklab, "", "oklab"},
    {ColourSpace::Oklch, "", "oklch"},
    {ColourSpace::Hsl, "", "hsl"},
    {ColourSpace::Hwb, "", "hwb"},
};

const SpaceNames& namesOf(ColourSpace space)
{
    // Defined only for the fourteen enumerators; the enum value is used directly as the row index.
    return kNames[static_cast<int>(space)];
}

char lower(char ch)
{
    // Only ASCII A to Z are folded, so the result never depends on the locale, and every other
    // byte, including those of UTF-8 sequences, compares exactly.
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

} // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    // Strings of different lengths can never match, and this check also keeps the loop within both
    // strings.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

Colour fromRgb8(int red, int green, int blue, double alpha)
{
    Colour out;
    out.space = ColourSpace::Srgb;
    // Each channel is divided by 255, so 255 becomes 1 and 128 about 0.502. Nothing is clamped:
    // 300 gives about 1.176 and stays out of gamut.
    out.c = {red / 255.0, green / 255.0, blue / 255.0};
    out.alpha = alpha;
    return out;
}

std::string_view predefinedName(ColourSpace space)
{
    return namesOf(space).predefined;
}

bool predefinedSpace(std::string_view name, ColourSpace& out)
{
    // The bare "xyz" alias has no row of its own, since the table spells xyz-d65 out, so it is
    // checked first and mapped to xyz-d65.
    if (equalsIgnoringCase(name, "xyz")) {
        out = ColourSpace::XyzD65;
        return true;
    }
    for (const SpaceNames& entry : kNames) {
        // Rows with no color() name are skipped, so lab, lch, oklab, oklch, hsl and hwb cannot be
        // reached through color().
        if (!entry.predefined.empty() && equalsIgnoringCase(name, entry.predefined)) {
            out = entry.space;
            return true;
        }
    }
    return false;
}

std::string_view interpolationName(ColourSpace space)
{
    return namesOf(space).interpolation;
}

bool interpolationSpace(std::string_view name, ColourSpace& out)
{
    if (equalsIgnoringCase(name, "xyz")) {
        out = ColourSpace::XyzD65;
        return true;
    }
    for (const SpaceNames& entry : kNames) {
        // Every row has an interpolation name, so each of the fourteen spaces can be named after
        // "in".
        if (equalsIgnoringCase(name, entry.interpolation)) {
            out = entry.space;
            return true;
        }
    }
    return false;
}

int hueIndex(ColourSpace space)
{
    // Hsl and hwb put the hue first, and lch and oklch put it last. Every other space has no hue,
    // and isPolar tests for the -1.
    switch (space) {
    case ColourSpace::Hsl:
    case ColourSpace::Hwb:
        return 0;
    case ColourSpace::Lch:
    case ColourSpace::Oklch:
        return 2;
    default:
        return -1;
    }
}

bool isPolar(ColourSpace space)
{
    // Polar here means having a hue component, so hsl and hwb count as polar along with lch and
    // oklch.
    return hueIndex(space) >= 0;
}

bool isRgbSpace(ColourSpace space)
{
    // These six share the cube 0..1 as their gamut; xyz, the lab family and the cylinders return
    // false.
    switch (space) {
    case ColourSpace::Srgb:
    case ColourSpace::SrgbLinear:
    case ColourSpace::DisplayP3:
    case ColourSpace::A98Rgb:
    case ColourSpace::ProphotoRgb:
    case ColourSpace::Rec2020:
        return true;
    default:
        return false;
    }
}

AnalogousComponent componentKind(ColourSpace space, int i)
{
    // `i` must be 0, 1 or 2, since each branch indexes a three-entry array without a bounds check.
    // toMixingSpace in ColourMix.cpp matches these kinds across spaces to carry missing components
    // over.
    switch (space) {
    case ColourSpace::Lab:
    case ColourSpace::Oklab: {
        static constexpr AnalogousComponent kinds[] = {AnalogousComponent::Lightness,
                                                       AnalogousComponent::OpponentA,
                                                       AnalogousComponent::OpponentB};
        return kinds[i];
    }
    case ColourSpace::Lch:
    case ColourSpace::Oklch: {
        static constexpr AnalogousComponent kinds[] = {AnalogousComponent::Lightness,
                                                       AnalogousComponent::Colourfulness,
                                                       AnalogousComponent::Hue};
        return kinds[i];
    }
    case ColourSpace::Hsl: {
        static constexpr AnalogousComponent kinds[] = {AnalogousComponent::Hue,
                                                       AnalogousComponent::Colourfulness,
                                                       AnalogousComponent::Lightness};
        return kinds[i];
    }
    case ColourSpace::Hwb:
        // Whiteness and blackness have no counterpart in the other spaces, so they are Other,
        // which the carrying over of missing components skips.
        return i == 0 ? AnalogousComponent::Hue : AnalogousComponent::Other;
    default: {
        // The rgb spaces and xyz: x, y and z count as red, green and blue.
        static constexpr AnalogousComponent kinds[] = {
            AnalogousComponent::Red, AnalogousComponent::Green, AnalogousComponent::Blue};
        return kinds[i];
    }
    }
}

} // namespace ostinel::css::colour
