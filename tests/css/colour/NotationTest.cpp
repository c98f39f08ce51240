// Colours written back in the notation they came in, with CSS's numbers.

#include "stylesheet-editor/css/colour/Notation.h"

#include <gtest/gtest.h>

namespace ostinel::css::colour {
namespace {

// An sRGB colour given as 8-bit channels plus alpha.
Colour rgb8(int r, int g, int b, double alpha = 1)
{
    return fromRgb8(r, g, b, alpha);
}

Colour in(ColourSpace space, double a, double b, double c, double alpha = 1)
{
    return Colour{space, {a, b, c}, alpha, 0};
}

// Selects the comma syntax; alphaName also chooses the rgba()/hsla() function name.
Notation legacy(Notation n, bool alphaName = false)
{
    n.legacy = true;
    n.alphaName = alphaName;
    return n;
}

// Sets, per channel, whether it is written as a percentage.
Notation withPercent(Notation n, bool a, bool b, bool c)
{
    n.percent = {a, b, c};
    return n;
}

// A named notation that remembers the spelling the name was written with.
Notation named(const char* written)
{
    Notation n;
    n.kind = NotationKind::Named;
    n.name = written;
    return n;
}

TEST(ColourNotation, WritesEachNotation)
{
    Notation withAlpha = Notation::rgb();
    withAlpha.alphaWritten = true;
    Notation alphaPercent = Notation::rgb();
    alphaPercent.alphaPercent = true;
    Notation hueTurns = Notation::hsl();
    hueTurns.hueUnit = HueUnit::Turn;
    Notation hueDegrees = Notation::oklch();
    hueDegrees.hueUnit = HueUnit::Deg;

    struct Case
    {
        Colour colour;
        Notation notation;
        const char* expected;
    };
    // Traced cases: hex(3) writes #F00 only when each channel's two digits match; 0x12, 0x34, 0x56
    // fall back to six digits. Alpha 0.5 becomes 127.5 and rounds to 0x80, while 0.4 is exactly
    // 102 = 0x66, so #f006. A four-digit request on an opaque colour still writes the ff/f alpha
    // digit. Legacy hsl keeps two decimals (65.38%). A hue of 180 degrees is 0.5turn. OKLab
    // lightness is written as a percentage by default. A kept name must still name the colour;
    // otherwise another name or hex is used, and hex is also used when a name cannot carry the
    // alpha.
    const Case cases[] = {
        // hex keeps its digit count and letter case where the colour allows it
        {rgb8(255, 0, 0), Notation::hex(), "#ff0000"},
        {rgb8(255, 0, 0), Notation::hex(6, true), "#FF0000"},
        {rgb8(255, 0, 0), Notation::hex(3, true), "#F00"},
        {rgb8(0x12, 0x34, 0x56), Notation::hex(3), "#123456"},
        {rgb8(255, 0, 0), Notation::hex(4), "#f00f"},
        {rgb8(255, 0, 0, 0.5), Notation::hex(), "#ff000080"},
        {rgb8(255, 0, 0, 0.4), Notation::hex(3), "#f006"},
        {rgb8(255, 0, 0), Notation::hex(8), "#ff0000ff"},
        // rgb(): legacy commas, rgba(), modern slash, percentages
        {rgb8(255, 128, 0), Notation::rgb(), "rgb(255 128 0)"},
        {rgb8(255, 128, 0), legacy(Notation::rgb()), "rgb(255, 128, 0)"},
        {rgb8(255, 128, 0, 0.5), legacy(Notation::rgb(), true), "rgba(255, 128, 0, 0.5)"},
        {rgb8(255, 128, 0, 0.5), Notation::rgb(), "rgb(255 128 0 / 0.5)"},
        {rgb8(255, 128, 0), withAlpha, "rgb(255 128 0 / 1)"},
        {rgb8(255, 128, 0, 0.25), alphaPercent, "rgb(255 128 0 / 25%)"},
        {rgb8(255, 0, 0), withPercent(Notation::rgb(), true, true, true), "rgb(100% 0% 0%)"},
        // hsl(), hwb()
        {rgb8(255, 0, 0), Notation::hsl(), "hsl(0 100% 50%)"},
        {rgb8(18, 52, 86), legacy(Notation::hsl()), "hsl(210, 65.38%, 20.39%)"},
        {rgb8(0, 255, 0, 0.5), legacy(Notation::hsl(), true), "hsla(120, 100%, 50%, 0.5)"},
        {rgb8(0, 255, 255), hueTurns, "hsl(0.5turn 100% 50%)"},
        {rgb8(255, 0, 0), withPercent(Notation::hsl(), false, false, false), "hsl(0 100 50)"},
        {rgb8(51, 153, 204), Notation::hwb(), "hwb(200 20% 20%)"},
        // lab(), lch(), oklab(), oklch()
        {rgb8(255, 0, 0), Notation::lab(), "lab(54.29 80.8 69.89)"},
        {rgb8(255, 0, 0), Notation::lch(), "lch(54.29 106.84 40.86)"},
        {rgb8(255, 0, 0), Notation::oklab(), "oklab(62.8% 0.2249 0.1258)"},
        {rgb8(255, 0, 0), Notation::oklch(), "oklch(62.8% 0.2577 29.23)"},
        {rgb8(255, 0, 0), hueDegrees, "oklch(62.8% 0.2577 29.23deg)"},
        {rgb8(255, 0, 0), withPercent(Notation::oklch(), false, false, false),
         "oklch(0.628 0.2577 29.23)"},
        {rgb8(255, 255, 255), Notation::oklch(), "oklch(100% 0 0)"},
        {rgb8(0, 0, 0), Notation::oklch(), "oklch(0% 0 0)"},
        // color() with a predefined space
        {in(ColourSpace::DisplayP3, 1, 0, 0), Notation::color(ColourSpace::DisplayP3),
         "color(display-p3 1 0 0)"},
        {in(ColourSpace::XyzD65, 0.25, 0.5, 0.125, 0.75), Notation::color(ColourSpace::XyzD65),
         "color(xyz-d65 0.25 0.5 0.125 / 0.75)"},
        {rgb8(255, 0, 0), Notation::color(ColourSpace::A98Rgb), "color(a98-rgb 0.85859 0 0)"},
        // names: the spelling kept while it names the colour, else another name, else hex
        {rgb8(255, 0, 0), named("Red"), "Red"},
        {rgb8(0x66, 0x33, 0x99), named("Red"), "rebeccapurple"},
        {rgb8(0x12, 0x34, 0x56), named("Red"), "#123456"},
        {rgb8(0, 0, 0, 0), named("transparent"), "transparent"},
        {rgb8(255, 0, 0, 0.5), named("red"), "#ff000080"},
        // Wide colours in sRGB notations are gamut-mapped, not clipped (which would give
        // #ff0000): display-p3's red is lighter than sRGB's, and sRGB's edge at its
        // lightness and hue holds a little white.
        {in(ColourSpace::DisplayP3, 1, 0, 0), Notation::hex(), "#ff0b0c"},
    };
    // Format alone is tested here, with no parsing involved.
    for (const Case& c : cases) {
        EXPECT_EQ(format(c.colour, c.notation), c.expected);
    }
}

// none is written only in the modern syntax and only for a flagged component; legacy syntax writes
// the stored value 0 instead.
TEST(ColourNotation, MissingComponentsAreNoneOnlyWhereWritten)
{
    Colour hsl = in(ColourSpace::Hsl, 0, 0, 50);
    hsl.setMissing(0);
    EXPECT_EQ(format(hsl, Notation::hsl()), "hsl(none 0% 50%)");
    // Legacy syntax has no `none`.
    EXPECT_EQ(format(hsl, legacy(Notation::hsl())), "hsl(0, 0%, 50%)");

    Colour alphaNone = in(ColourSpace::Oklch, 0.5, 0.1, 120);
    alphaNone.missing = Colour::kAlphaMissing;
    EXPECT_EQ(format(alphaNone, Notation::oklch()), "oklch(50% 0.1 120 / none)");

    // A grey converted to oklch has a powerless hue: written 0, not none.
    EXPECT_EQ(format(rgb8(128, 128, 128), Notation::oklch()), "oklch(59.99% 0 0)");
}

// The hue is reduced modulo a full turn after rounding. 359.996 rounds to 360.00 and so becomes 0,
// -0.001 becomes 0, 720.5 becomes 0.5, and 359.99999/360 rounds to 1turn and so becomes 0turn. 90
// degrees is π/2 ≈ 1.5708rad and 100grad.
TEST(ColourNotation, HueNeverReachesAFullTurn)
{
    struct Case
    {
        double hue;
        HueUnit unit;
        const char* expected;
    };
    const Case cases[] = {
        {359.9, HueUnit::None, "oklch(50% 0.1 359.9)"},
        {359.996, HueUnit::None, "oklch(50% 0.1 0)"},
        {-0.001, HueUnit::None, "oklch(50% 0.1 0)"},
        {720.5, HueUnit::None, "oklch(50% 0.1 0.5)"},
        {359.99999, HueUnit::Turn, "oklch(50% 0.1 0turn)"},
        {90, HueUnit::Rad, "oklch(50% 0.1 1.5708rad)"},
        {90, HueUnit::Grad, "oklch(50% 0.1 100grad)"},
    };
    for (const Case& c : cases) {
        Notation n = Notation::oklch();
        n.hueUnit = c.unit;
        EXPECT_EQ(format(in(ColourSpace::Oklch, 0.5, 0.1, c.hue), n), c.expected) << c.hue;
    }
}

// decimals is a maximum: trailing zeros are dropped, a value that rounds to zero is written
// without a minus sign, large values are written in full without an exponent, and 0.1 + 0.2 prints
// as 0.3.
TEST(ColourNotation, NumbersAsCssWritesThem)
{
    struct Case
    {
        double value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {0.5, 3, "0.5"},
        {255, 2, "255"},
        {-0.0001, 2, "0"},
        {12.345, 2, "12.35"},
        {1e21, 0, "1000000000000000000000"},
        {0.1 + 0.2, 4, "0.3"},
        {-12.25, 2, "-12.25"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatNumber(c.value, c.decimals), c.expected);
    }
}

// A mix is written with the function of its mixing space: oklab() for OKLab, and color(srgb …) for
// sRGB rather than rgb().
TEST(ColourNotation, MixIsWrittenInItsSpace)
{
    Notation mix;
    mix.kind = NotationKind::Mix;
    mix.space = ColourSpace::Oklab;
    EXPECT_EQ(format(in(ColourSpace::Oklab, 0.5, 0, 0), mix), "oklab(50% 0 0)");
    mix.space = ColourSpace::Srgb;
    EXPECT_EQ(format(in(ColourSpace::Srgb, 0.5, 0, 0.5), mix), "color(srgb 0.5 0 0.5)");
}

} // namespace
} // namespace ostinel::css::colour
