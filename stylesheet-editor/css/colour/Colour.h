#pragma once
// A CSS colour value: the space it is expressed in, three components, alpha, and which
// of them are missing (`none`).
//
// Components are kept in the ranges CSS itself uses for each space, so a value reads the
// way it is written:
//   srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020   r g b, 0 to 1
//   xyz-d50, xyz-d65                                                  x y z, white's Y = 1
//   lab   L 0..100, a, b            lch   L 0..100, C, H degrees
//   oklab L 0..1, a, b              oklch L 0..1, C, H degrees
//   hsl   H degrees, S 0..100, L 0..100
//   hwb   H degrees, W 0..100, B 0..100
// rgb() and hex colours are srgb values (255 becomes 1). Values outside a space's gamut
// are kept as they are; only gamut mapping (GamutMap.h) brings them in.

#include <array>
#include <cstdint>
#include <string_view>

namespace ostinel::css::colour {

enum class ColourSpace : std::uint8_t {
    Srgb,
    SrgbLinear,
    DisplayP3,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
    Lab,
    Lch,
    Oklab,
    Oklch,
    Hsl,
    Hwb,
};

inline constexpr int kColourSpaceCount = 14;

// What a component means in its space; colour mixing carries a missing component over
// to the component of the same kind in the mixing space.
enum class AnalogousComponent : std::uint8_t {
    Red,
    Green,
    Blue,
    Lightness,
    Colourfulness, // chroma, saturation
    Hue,
    OpponentA,
    OpponentB,
    Other, // whiteness, blackness
};

struct Colour
{
    ColourSpace space = ColourSpace::Srgb;
    std::array<double, 3> c{};
    double alpha = 1.0;
    // Bits 0 to 2: component i is `none`; bit 3: alpha is `none`. A missing component
    // counts as zero wherever a number is needed, and colour mixing takes the other
    // colour's value instead.
    std::uint8_t missing = 0;

    static constexpr std::uint8_t kAlphaMissing = 1u << 3;

    bool isMissing(int i) const { return (missing >> i) & 1u; }
    bool alphaMissing() const { return (missing & kAlphaMissing) != 0; }
    void setMissing(int i, bool on = true)
    {
        missing = on ? static_cast<std::uint8_t>(missing | (1u << i))
                     : static_cast<std::uint8_t>(missing & ~(1u << i));
    }
    // The component as a number: a missing one counts as zero.
    double value(int i) const { return isMissing(i) ? 0.0 : c[static_cast<std::size_t>(i)]; }
    double alphaValue() const { return alphaMissing() ? 0.0 : alpha; }
};

// An sRGB colour from 8-bit channels and an alpha of 0 to 1.
Colour fromRgb8(int red, int green, int blue, double alpha = 1.0);

// The name color() uses ("srgb", "display-p3", "xyz-d65" …); empty for the spaces that
// have a function of their own (lab, lch, oklab, oklch, hsl, hwb).
std::string_view predefinedName(ColourSpace space);
// The space color() names `name` (ASCII case-insensitive; "xyz" is xyz-d65), if any.
bool predefinedSpace(std::string_view name, ColourSpace& out);
// The name "in <space>" of color-mix() uses: every space, "xyz" being xyz-d65.
std::string_view interpolationName(ColourSpace space);
bool interpolationSpace(std::string_view name, ColourSpace& out);

// Index of the hue component (0 for hsl and hwb, 2 for lch and oklch), or -1.
int hueIndex(ColourSpace space);
bool isPolar(ColourSpace space);
// sRGB and the other spaces whose gamut is the cube 0..1.
bool isRgbSpace(ColourSpace space);
AnalogousComponent componentKind(ColourSpace space, int i);

// ASCII case-insensitive comparison of CSS keywords.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace ostinel::css::colour
