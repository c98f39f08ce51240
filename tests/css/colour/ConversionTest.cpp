// Conversions between the CSS colour spaces, checked against sample values the colour
// standards publish and against their own round trips.

#include "stylesheet-editor/css/colour/Conversion.h"
#include "stylesheet-editor/css/colour/NamedColours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ostinel::css::colour {
namespace {

// One published conversion check. Tolerance is an absolute bound applied to each of the three
// components.
struct Sample
{
    const char* what;
    Colour from;
    ColourSpace to;
    Vec3 expected;
    double tolerance;
};

// An opaque sRGB colour with its channels given as fractions of 1.
Colour srgb(double r, double g, double b)
{
    return Colour{ColourSpace::Srgb, {r, g, b}, 1.0, 0};
}

// An opaque colour built directly in any space, so samples can start outside sRGB.
Colour in(ColourSpace space, double a, double b, double c)
{
    return Colour{space, {a, b, c}, 1.0, 0};
}

TEST(ColourConversion, MatchesPublishedSampleValues)
{
    const Sample samples[] = {
        // The standard's example of one colour written in Lab, LCH and OKLCH.
        {"lab example to sRGB",
         in(ColourSpace::Lab, 29.2345, 39.3825, 20.0664),
         ColourSpace::Srgb,
         {0.4906, 0.1387, 0.1590},
         0.0005},
        {"lch example to sRGB",
         in(ColourSpace::Lch, 29.2345, 44.2, 27),
         ColourSpace::Srgb,
         {0.4906, 0.1387, 0.1590},
         0.001},
        {"oklch example to sRGB",
         in(ColourSpace::Oklch, 0.40101, 0.12332, 21.555),
         ColourSpace::Srgb,
         {0.4906, 0.1387, 0.1590},
         0.0005},
        {"oklab example to sRGB",
         in(ColourSpace::Oklab, 0.40101, 0.1147, 0.0453),
         ColourSpace::Srgb,
         {0.4906, 0.1387, 0.1590},
         0.0005},
        {"sRGB red in OKLab",
         srgb(1, 0, 0),
         ColourSpace::Oklab,
         {0.62796, 0.22486, 0.12585},
         0.0002},
        {"sRGB red in OKLCH",
         srgb(1, 0, 0),
         ColourSpace::Oklch,
         {0.62796, 0.25768, 29.2339},
         0.0005},
        {"sRGB red in Lab", srgb(1, 0, 0), ColourSpace::Lab, {54.2905, 80.8049, 69.8910}, 0.02},
        {"sRGB white in Lab", srgb(1, 1, 1), ColourSpace::Lab, {100, 0, 0}, 1e-4},
        {"sRGB white in XYZ D65",
         srgb(1, 1, 1),
         ColourSpace::XyzD65,
         {0.3127 / 0.3290, 1.0, (1 - 0.3127 - 0.3290) / 0.3290},
         1e-9},
        {"sRGB white in XYZ D50",
         srgb(1, 1, 1),
         ColourSpace::XyzD50,
         {0.3457 / 0.3585, 1.0, (1 - 0.3457 - 0.3585) / 0.3585},
         1e-6},
        // OKLab's published reference pairs (XYZ D65 → OKLab, three decimals).
        {"OKLab reference white",
         in(ColourSpace::XyzD65, 0.950, 1.000, 1.089),
         ColourSpace::Oklab,
         {1.000, 0.000, 0.000},
         0.0015},
        {"OKLab reference X",
         in(ColourSpace::XyzD65, 1, 0, 0),
         ColourSpace::Oklab,
         {0.450, 1.236, -0.019},
         0.0015},
        {"OKLab reference Y",
         in(ColourSpace::XyzD65, 0, 1, 0),
         ColourSpace::Oklab,
         {0.922, -0.671, 0.263},
         0.0015},
        {"OKLab reference Z",
         in(ColourSpace::XyzD65, 0, 0, 1),
         ColourSpace::Oklab,
         {0.153, -1.415, -0.449},
         0.0015},
        // sRGB red in the wider rgb spaces.
        {"sRGB red in display-p3",
         srgb(1, 0, 0),
         ColourSpace::DisplayP3,
         {0.91749, 0.20029, 0.13856},
         0.0005},
        {"sRGB red in a98-rgb", srgb(1, 0, 0), ColourSpace::A98Rgb, {0.85859, 0, 0}, 0.0005},
        {"sRGB red in rec2020",
         srgb(1, 0, 0),
         ColourSpace::Rec2020,
         {0.79198, 0.23098, 0.07376},
         0.0005},
        {"sRGB red in prophoto-rgb",
         srgb(1, 0, 0),
         ColourSpace::ProphotoRgb,
         {0.70225, 0.27572, 0.10355},
         0.0005},
        {"sRGB mid grey in srgb-linear",
         srgb(0.5, 0.5, 0.5),
         ColourSpace::SrgbLinear,
         {0.21404, 0.21404, 0.21404},
         1e-5},
        // hsl() and hwb() as the standard defines them.
        {"hsl green", in(ColourSpace::Hsl, 120, 100, 25), ColourSpace::Srgb, {0, 0.5, 0}, 1e-12},
        {"hsl with a negative hue",
         in(ColourSpace::Hsl, -120, 100, 50),
         ColourSpace::Srgb,
         {0, 0, 1},
         1e-12},
        {"sRGB to hsl",
         srgb(18 / 255.0, 52 / 255.0, 86 / 255.0),
         ColourSpace::Hsl,
         {210, 65.3846, 20.3922},
         1e-4},
        {"hwb whiteness and blackness over 100%",
         in(ColourSpace::Hwb, 200, 60, 60),
         ColourSpace::Srgb,
         {0.5, 0.5, 0.5},
         1e-12},
        {"hwb pure hue", in(ColourSpace::Hwb, 240, 0, 0), ColourSpace::Srgb, {0, 0, 1}, 1e-12},
        {"sRGB to hwb", srgb(0.2, 0.6, 0.8), ColourSpace::Hwb, {200, 20, 20}, 1e-9},
    };
    // Reads through value(i), which the powerless-hue test shows gives 0 for a missing component.
    for (const Sample& s : samples) {
        const Colour out = convert(s.from, s.to);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(out.value(i), s.expected[i], s.tolerance) << s.what << ", component " << i;
        }
    }
}

// Every space converts to every other and back to where it started.
TEST(ColourConversion, RoundTripsThroughEverySpace)
{
    // The last start has channels below 0 and above 1, checking that the rgb and Lab-like spaces
    // do not clip.
    const Colour starts[] = {srgb(1, 0, 0), srgb(0.2, 0.4, 0.6), srgb(0.9, 0.85, 0.1),
                             srgb(0.01, 0.02, 0.03),
                             // outside sRGB: negative and above-one channels survive
                             srgb(-0.1, 1.2, 0.5)};
    for (const Colour& start : starts) {
        // Walks every space by casting the indices 0 to kColourSpaceCount - 1, so the enumeration
        // must run contiguously from 0.
        for (int s = 0; s < kColourSpaceCount; ++s) {
            const auto space = static_cast<ColourSpace>(s);
            // Only the red channel is tested, which is enough for these starts: the one with a
            // negative channel has it in red.
            if ((space == ColourSpace::Hsl || space == ColourSpace::Hwb) && start.c[0] < 0) {
                continue; // these two hold sRGB's gamut only
            }
            // Each round trip goes into the space and back to sRGB, and must return within 1e-9.
            const Colour back = convert(convert(start, space), ColourSpace::Srgb);
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(back.c[i], start.c[i], 1e-9)
                    << "through space " << s << ", component " << i << " of " << start.c[0] << " "
                    << start.c[1] << " " << start.c[2];
            }
        }
    }
}

// The hue index differs by space: 2 for lch and oklch, 0 for hsl and hwb. Greys and black have no
// meaningful hue.
TEST(ColourConversion, PowerlessHueBecomesMissing)
{
    struct Case
    {
        Colour grey;
        ColourSpace to;
        int hue;
    };
    const Case cases[] = {
        {srgb(1, 1, 1), ColourSpace::Oklch, 2},     {srgb(0.5, 0.5, 0.5), ColourSpace::Lch, 2},
        {srgb(0, 0, 0), ColourSpace::Hsl, 0},       {srgb(0.3, 0.3, 0.3), ColourSpace::Hwb, 0},
        {srgb(0.3, 0.3, 0.3), ColourSpace::Hsl, 0},
    };
    for (const Case& c : cases) {
        const Colour out = convert(c.grey, c.to);
        EXPECT_TRUE(out.isMissing(c.hue)) << static_cast<int>(c.to);
        // A missing hue still reads as 0.
        EXPECT_EQ(out.value(c.hue), 0);
    }
    // A colourful colour keeps its hue.
    EXPECT_FALSE(convert(srgb(1, 0, 0), ColourSpace::Oklch).isMissing(2));
}

// Alpha passes through conversion unchanged, and so does a missing-alpha flag.
TEST(ColourConversion, KeepsAlphaAndMissingAlpha)
{
    Colour c = srgb(1, 0, 0);
    c.alpha = 0.25;
    EXPECT_EQ(convert(c, ColourSpace::Oklch).alpha, 0.25);
    // Assigns the whole missing mask, so any component flags are replaced by the alpha flag alone.
    c.missing = Colour::kAlphaMissing;
    EXPECT_TRUE(convert(c, ColourSpace::Lab).alphaMissing());
}

// Each transfer curve is extended to negative values as an odd function, and fromLinear must undo
// toLinear even above 1 (1.5).
TEST(ColourConversion, TransferFunctionsAreSymmetricAroundZero)
{
    const ColourSpace spaces[] = {ColourSpace::Srgb, ColourSpace::DisplayP3, ColourSpace::A98Rgb,
                                  ColourSpace::ProphotoRgb, ColourSpace::Rec2020};
    for (const ColourSpace space : spaces) {
        for (const double v : {0.001, 0.02, 0.3, 1.0, 1.5}) {
            EXPECT_DOUBLE_EQ(toLinear(space, -v), -toLinear(space, v));
            EXPECT_NEAR(fromLinear(space, toLinear(space, v)), v, 1e-12);
        }
    }
}

// Expects 148 entries in strictly ascending name order, so no name appears twice.
TEST(NamedColours, TableFromTheStandard)
{
    EXPECT_EQ(namedColours().size(), 148u);
    // Compares each entry with the one before, starting from index 1.
    for (std::size_t i = 1; i < namedColours().size(); ++i) {
        EXPECT_LT(namedColours()[i - 1].name, namedColours()[i].name);
    }
    struct Case
    {
        const char* name;
        std::uint32_t rgb;
    };
    // Lookup accepts mixed case, as "RebeccaPurple" shows. Both the grey and gray spellings
    // resolve.
    const Case cases[] = {{"rebeccapurple", 0x663399}, {"RebeccaPurple", 0x663399},
                          {"aliceblue", 0xF0F8FF},     {"yellowgreen", 0x9ACD32},
                          {"grey", 0x808080},          {"darkslategrey", 0x2F4F4F}};
    for (const Case& c : cases) {
        const auto colour = namedColour(c.name);
        ASSERT_TRUE(colour) << c.name;
        // Channels are stored as fractions, so they are multiplied by 255 and rounded. Because >>
        // binds tighter than &, 0x663399 >> 8 & 0xFF is 0x33.
        EXPECT_EQ(std::lround(colour->c[0] * 255), c.rgb >> 16) << c.name;
        EXPECT_EQ(std::lround(colour->c[1] * 255), c.rgb >> 8 & 0xFF) << c.name;
        EXPECT_EQ(std::lround(colour->c[2] * 255), c.rgb & 0xFF) << c.name;
    }
    const auto transparent = namedColour("Transparent");
    ASSERT_TRUE(transparent);
    EXPECT_EQ(transparent->alpha, 0);
    EXPECT_FALSE(namedColour("reddish"));
    // Where two names share one value, nameOf is expected to return aqua and gray.
    EXPECT_EQ(nameOf(0x00FFFF), "aqua");
    EXPECT_EQ(nameOf(0x808080), "gray");
    EXPECT_FALSE(nameOf(0x123456));
}

// Deprecated system-colour names resolve to a current colour and carry a flag. A name that is not
// known yields nothing.
TEST(SystemColours, NamesAndDeprecatedMeanings)
{
    const auto canvasText = systemColour("canvastext");
    ASSERT_TRUE(canvasText);
    EXPECT_EQ(canvasText->colour, SystemColour::CanvasText);
    EXPECT_FALSE(canvasText->deprecated);
    EXPECT_EQ(systemColourName(SystemColour::CanvasText), "CanvasText");
    const auto windowText = systemColour("WindowText");
    ASSERT_TRUE(windowText);
    EXPECT_TRUE(windowText->deprecated);
    EXPECT_EQ(windowText->colour, SystemColour::CanvasText);
    EXPECT_EQ(systemColour("ThreeDFace")->colour, SystemColour::ButtonFace);
    EXPECT_FALSE(systemColour("Desktop"));
    EXPECT_EQ(defaultSystemColour(SystemColour::Canvas), 0xFFFFFFu);
    EXPECT_EQ(defaultSystemColour(SystemColour::CanvasText), 0x000000u);
}

} // namespace
} // namespace ostinel::css::colour
