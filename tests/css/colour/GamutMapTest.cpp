// Colours brought into sRGB for display by the standard's OKLCH chroma reduction.

#include "stylesheet-editor/css/colour/GamutMap.h"
#include "stylesheet-editor/css/colour/Conversion.h"

#include <gtest/gtest.h>

namespace ostinel::css::colour {
namespace {

Colour in(ColourSpace space, double a, double b, double c)
{
    return Colour{space, {a, b, c}, 1.0, 0};
}

TEST(GamutMap, ColoursInsideAreUnchanged)
{
    const Colour c = in(ColourSpace::Oklch, 0.6, 0.05, 200);
    const DisplayColour d = toDisplaySrgb(c);
    const Colour direct = convert(c, ColourSpace::Srgb);
    EXPECT_NEAR(d.red, direct.c[0], 1e-12);
    EXPECT_NEAR(d.green, direct.c[1], 1e-12);
    EXPECT_NEAR(d.blue, direct.c[2], 1e-12);
    EXPECT_FALSE(d.outOfGamut);
    // Rounding noise from a conversion is not "out of gamut".
    EXPECT_FALSE(
        toDisplaySrgb(convert(in(ColourSpace::Srgb, 1, 0, 0), ColourSpace::Oklch)).outOfGamut);
}

TEST(GamutMap, ReducesChromaKeepingLightnessAndHue)
{
    const Colour wide[] = {
        in(ColourSpace::DisplayP3, 1, 0, 0),   in(ColourSpace::DisplayP3, 0, 1, 0),
        in(ColourSpace::Rec2020, 0, 0, 1),     in(ColourSpace::Oklch, 0.7, 0.4, 140),
        in(ColourSpace::Oklch, 0.9, 0.3, 300), in(ColourSpace::Lab, 50, 120, -90),
    };
    for (const Colour& c : wide) {
        const DisplayColour d = toDisplaySrgb(c);
        EXPECT_TRUE(d.outOfGamut);
        const Colour shown =
            convert(Colour{ColourSpace::Srgb, {d.red, d.green, d.blue}, 1, 0}, ColourSpace::Oklch);
        const Colour origin = convert(c, ColourSpace::Oklch);
        // The search stops within a just noticeable difference of the reduced colour, so
        // lightness and hue move only a little; chroma only goes down.
        // The search stops once clipping the reduced colour moves it by less than a just
        // noticeable difference (0.02): what is shown lies that close to a colour of the
        // origin's lightness and hue with less chroma.
        const Colour reduced{ColourSpace::Oklch, {origin.c[0], shown.c[1], origin.c[2]}, 1, 0};
        EXPECT_LT(deltaEOK(shown, reduced), 0.02) << static_cast<int>(c.space);
        EXPECT_LT(shown.c[1], origin.c[1]);
    }
}

TEST(GamutMap, LightnessBeyondTheEndsIsWhiteOrBlack)
{
    const DisplayColour white = toDisplaySrgb(in(ColourSpace::Oklch, 1.2, 0.3, 40));
    EXPECT_EQ(white.rgb(), 0xFFFFFFu);
    const DisplayColour black = toDisplaySrgb(in(ColourSpace::Lab, -10, 50, 50));
    EXPECT_EQ(black.rgb(), 0x000000u);
}

TEST(GamutMap, MapsIntoOtherRgbSpaces)
{
    const Colour mapped = mapToGamut(in(ColourSpace::Rec2020, 0, 1, 0), ColourSpace::DisplayP3);
    EXPECT_EQ(mapped.space, ColourSpace::DisplayP3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(mapped.c[i], 0.0);
        EXPECT_LE(mapped.c[i], 1.0);
    }
    EXPECT_TRUE(inGamut(in(ColourSpace::Srgb, 1, 0, 0), ColourSpace::DisplayP3));
    EXPECT_FALSE(inGamut(in(ColourSpace::DisplayP3, 1, 0, 0), ColourSpace::Srgb));
}

TEST(GamutMap, AlphaAndMissingComponents)
{
    Colour c = in(ColourSpace::Oklch, 0.6, 0.1, 0);
    c.setMissing(2);
    c.alpha = 0.4;
    const DisplayColour d = toDisplaySrgb(c);
    EXPECT_NEAR(d.alpha, 0.4, 1e-12);
    EXPECT_EQ(d.alpha8(), 102);
    // A missing hue counts as 0 degrees: a pinkish red.
    EXPECT_GT(d.red, d.blue);
}

} // namespace
} // namespace ostinel::css::colour
