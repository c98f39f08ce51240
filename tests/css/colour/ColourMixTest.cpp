// color-mix(): percentages, hue arcs, missing components and premultiplied alpha.

#include "stylesheet-editor/css/colour/ColourMix.h"
#include "stylesheet-editor/css/colour/Conversion.h"
#include "stylesheet-editor/css/colour/NamedColours.h"

#include <gtest/gtest.h>

namespace ostinel::css::colour {
namespace {

// Dereferences the lookup without checking it, so the name must be one that namedColour knows.
Colour named(const char* name)
{
    return *namedColour(name);
}

// Builds a colour directly in a given space, with alpha defaulting to opaque.
Colour in(ColourSpace space, double a, double b, double c, double alpha = 1)
{
    return Colour{space, {a, b, c}, alpha, 0};
}

// Traced cases: with one percentage missing, it becomes 100 minus the other. A sum above 100
// (60+60) is scaled down to halves, with no effect on alpha. A sum below 100 is scaled up and
// becomes the alpha multiplier, so 25 and 50 give 1/3 and 2/3 with alpha 0.75.
TEST(ColourMix, PercentagesAreNormalised)
{
    struct Case
    {
        std::optional<double> p1, p2;
        double first, second, alphaMultiplier;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, 0.5, 0.5, 1},
        {30, std::nullopt, 0.3, 0.7, 1},
        {std::nullopt, 30, 0.7, 0.3, 1},
        {60, 60, 0.5, 0.5, 1},
        {20, 20, 0.5, 0.5, 0.4},
        {25, 50, 1.0 / 3, 2.0 / 3, 0.75},
        {100, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        const auto w = mixWeights(c.p1, c.p2);
        ASSERT_TRUE(w);
        EXPECT_DOUBLE_EQ(w->first, c.first);
        EXPECT_DOUBLE_EQ(w->second, c.second);
        EXPECT_DOUBLE_EQ(w->alphaMultiplier, c.alphaMultiplier);
    }
    // Rejected inputs: a zero sum, a percentage above 100, and a negative percentage.
    EXPECT_FALSE(mixWeights(0, 0));
    EXPECT_FALSE(mixWeights(120, std::nullopt));
    EXPECT_FALSE(mixWeights(-5, 50));
}

// Each case checks the hue midway, at t = 0.5. Shorter from 10 to 350 crosses 0 over 20 degrees,
// so the middle is 0. Longer from 20 to 100 goes the 280-degree way, so 20 - 140 = -120, written
// as 240. Increasing from 10 to 350 rises 340 degrees to a middle of 180. Hues of -30 and 390
// behave as 330 and 30.
TEST(ColourMix, HueArcs)
{
    struct Case
    {
        HueInterpolation method;
        double h1, h2;
        double middle; // the hue half-way
    };
    const Case cases[] = {
        {HueInterpolation::Shorter, 10, 350, 0},      {HueInterpolation::Shorter, 350, 10, 0},
        {HueInterpolation::Shorter, 20, 100, 60},     {HueInterpolation::Longer, 20, 100, 240},
        {HueInterpolation::Longer, 10, 350, 180},     {HueInterpolation::Increasing, 350, 10, 0},
        {HueInterpolation::Increasing, 10, 350, 180}, {HueInterpolation::Decreasing, 10, 350, 0},
        {HueInterpolation::Decreasing, 350, 10, 180}, {HueInterpolation::Shorter, -30, 390, 0},
    };
    for (const Case& c : cases) {
        const Colour mixed =
            interpolate(in(ColourSpace::Oklch, 0.5, 0.1, c.h1),
                        in(ColourSpace::Oklch, 0.5, 0.1, c.h2), 0.5, ColourSpace::Oklch, c.method);
        // In OKLCH the hue is component 2.
        EXPECT_NEAR(mixed.c[2], c.middle, 1e-9)
            << hueInterpolationName(c.method) << " " << c.h1 << " → " << c.h2;
    }
}

// These cases follow the CSS color-mix examples, with no percentages, one percentage, and two that
// add up to less than 100%.
TEST(ColourMix, StandardExamples)
{
    // color-mix(in srgb, red, blue): the middle of the two.
    const auto purple =
        mix(ColourSpace::Srgb, HueInterpolation::Shorter, {named("red"), {}}, {named("blue"), {}});
    ASSERT_TRUE(purple);
    EXPECT_NEAR(purple->c[0], 0.5, 1e-12);
    EXPECT_NEAR(purple->c[1], 0, 1e-12);
    EXPECT_NEAR(purple->c[2], 0.5, 1e-12);

    // color-mix(in lch, peru 40%, palegoldenrod): each component 40/60 in LCH.
    const Colour peru = convert(named("peru"), ColourSpace::Lch);
    const Colour pale = convert(named("palegoldenrod"), ColourSpace::Lch);
    EXPECT_NEAR(peru.c[0], 62.2532, 0.02);
    EXPECT_NEAR(peru.c[1], 54.0114, 0.05);
    EXPECT_NEAR(peru.c[2], 63.6769, 0.05);
    const auto mixed = mix(ColourSpace::Lch, HueInterpolation::Shorter, {named("peru"), 40.0},
                           {named("palegoldenrod"), {}});
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->space, ColourSpace::Lch);
    // With 40% given and the other side missing, the other weight is 60%, and every component, hue
    // included, is expected to be a plain weighted sum here.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(mixed->c[i], 0.4 * peru.c[i] + 0.6 * pale.c[i], 1e-9);
    }

    // color-mix(in lch, purple 30%, plum 30%): the percentages add up to 60%, which
    // becomes the alpha.
    const auto faded = mix(ColourSpace::Lch, HueInterpolation::Shorter, {named("purple"), 30.0},
                           {named("plum"), 30.0});
    ASSERT_TRUE(faded);
    // 30% + 30% = 60%, below 100%, so the weights become a half each and 0.6 is applied to alpha.
    EXPECT_NEAR(faded->alpha, 0.6, 1e-12);
}

TEST(ColourMix, MissingComponentsTakeTheOtherColours)
{
    // White's hue is powerless in OKLCH: the mix keeps blue's hue.
    const auto bluish = mix(ColourSpace::Oklch, HueInterpolation::Shorter, {named("white"), {}},
                            {named("blue"), {}});
    ASSERT_TRUE(bluish);
    EXPECT_NEAR(bluish->c[2], convert(named("blue"), ColourSpace::Oklch).c[2], 1e-9);

    // A `none` hue written in hsl() carries over to the hue of the mixing space.
    Colour noHue = in(ColourSpace::Hsl, 0, 50, 50);
    noHue.setMissing(0);
    const auto green = mix(ColourSpace::Oklch, HueInterpolation::Shorter, {noHue, {}},
                           {in(ColourSpace::Oklch, 0.6, 0.1, 140), {}});
    ASSERT_TRUE(green);
    EXPECT_NEAR(green->c[2], 140, 1e-9);

    // Missing in both stays missing.
    Colour a = in(ColourSpace::Srgb, 1, 0, 0);
    Colour b = in(ColourSpace::Srgb, 0, 0, 1);
    a.setMissing(1);
    b.setMissing(1);
    const auto both = mix(ColourSpace::Srgb, HueInterpolation::Shorter, {a, {}}, {b, {}});
    ASSERT_TRUE(both);
    EXPECT_TRUE(both->isMissing(1));
}

TEST(ColourMix, PremultipliesAlpha)
{
    // A fully transparent red adds no redness: the mix is blue at half alpha.
    const auto out =
        mix(ColourSpace::Srgb, HueInterpolation::Shorter, {in(ColourSpace::Srgb, 1, 0, 0, 0), {}},
            {in(ColourSpace::Srgb, 0, 0, 1), {}});
    ASSERT_TRUE(out);
    EXPECT_NEAR(out->alpha, 0.5, 1e-12);
    EXPECT_NEAR(out->c[0], 0, 1e-12);
    EXPECT_NEAR(out->c[2], 1, 1e-12);
}

// Upper case is accepted, but an abbreviation such as "short" is not.
TEST(ColourMix, MethodNames)
{
    HueInterpolation m{};
    EXPECT_TRUE(hueInterpolation("LONGER", m));
    EXPECT_EQ(m, HueInterpolation::Longer);
    EXPECT_FALSE(hueInterpolation("short", m));
}

} // namespace
} // namespace ostinel::css::colour
