// The notations "Копировать как" writes, and the contrast the comparison row shows.
#include "colour-picker/core/CopyFormat.h"

#include <gtest/gtest.h>

using namespace tintrel;

TEST(CopyFormat, EachFormatOfTypicalAndEdgeColours)
{
    // Black and white have no hue or chroma, so HSL and OKLCH write 0 for both; the last three
    // cases check hues just under a full turn.
    const struct
    {
        const char* what;
        ColorRef colour;
        const char* texts[kCopyFormatCount]; // HEX, RGB, HSL, OKLCH, Dec
    } cases[] = {
        {"black",
         makeColor(0, 0, 0),
         {"#000000", "rgb(0 0 0)", "hsl(0 0% 0%)", "oklch(0% 0 0)", "0"}},
        {"white",
         makeColor(255, 255, 255),
         {"#ffffff", "rgb(255 255 255)", "hsl(0 0% 100%)", "oklch(100% 0 0)", "16777215"}},
        {"saturated orange",
         makeColor(255, 128, 0),
         {"#ff8000", "rgb(255 128 0)", "hsl(30.12 100% 50%)", "oklch(73.19% 0.1858 52.98)",
          "33023"}},
        {"OKLCH hue 359.9",
         makeColor(80, 2, 39),
         {"#500227", "rgb(80 2 39)", "hsl(331.54 95.12% 16.08%)", "oklch(28.13% 0.1112 359.9)",
          "2556496"}},
        // A hue of 359.999 rounds to a full turn, which is written 0, never 360.
        {"OKLCH hue 359.999",
         makeColor(48, 1, 21),
         {"#300115", "rgb(48 1 21)", "hsl(334.47 95.92% 9.61%)", "oklch(20.21% 0.0792 0)",
          "1376560"}},
        {"HSL hue 359.76",
         makeColor(255, 0, 1),
         {"#ff0001", "rgb(255 0 1)", "hsl(359.76 100% 50%)", "oklch(62.8% 0.2576 29.18)", "65791"}},
    };
    for (const auto& c : cases) {
        for (int f = 0; f < kCopyFormatCount; ++f) {
            // Each format is the enum value at the same index as its text, so the columns must
            // stay in CopyFormat order.
            EXPECT_EQ(copyText(c.colour, static_cast<CopyFormat>(f)), c.texts[f])
                << c.what << ", " << copyFormatName(static_cast<CopyFormat>(f));
        }
    }
}

TEST(CopyFormat, StoredNumbers)
{
    for (int f = 0; f < kCopyFormatCount; ++f) {
        // Every number from 0 to kCopyFormatCount - 1 maps to the enum value with that number.
        EXPECT_EQ(copyFormatFromStored(f), static_cast<CopyFormat>(f));
    }
    // Anything outside that range gives an empty result, which the window treats as HEX.
    EXPECT_FALSE(copyFormatFromStored(-1));
    EXPECT_FALSE(copyFormatFromStored(kCopyFormatCount));
    EXPECT_FALSE(copyFormatFromStored(256)); // no low-byte reading, unlike "Method"
}

TEST(CopyFormat, ContrastGrades)
{
    // The grey pair brackets the normal-text AA step: 0x76 on white reaches 4.54 and passes, while
    // 0x77 reaches only 4.47 and passes only for large text.
    const struct
    {
        ColorRef a, b;
        const char* ratio;
        ContrastGrade normal, large;
    } cases[] = {
        {makeColor(0, 0, 0), makeColor(255, 255, 255), "21:1", ContrastGrade::AAA,
         ContrastGrade::AAA},
        {makeColor(0x76, 0x76, 0x76), makeColor(255, 255, 255), "4.54:1", ContrastGrade::AA,
         ContrastGrade::AAA},
        {makeColor(0x77, 0x77, 0x77), makeColor(255, 255, 255), "4.47:1", ContrastGrade::Fails,
         ContrastGrade::AA},
        {makeColor(0xaa, 0xaa, 0xaa), makeColor(255, 255, 255), "2.32:1", ContrastGrade::Fails,
         ContrastGrade::Fails},
        {makeColor(12, 34, 56), makeColor(12, 34, 56), "1:1", ContrastGrade::Fails,
         ContrastGrade::Fails},
    };
    for (const auto& c : cases) {
        // The ratio comes back as text, with up to two decimals and none for whole ratios such as
        // 21:1, plus one grade for normal text and one for large text.
        const Contrast contrast = contrastBetween(c.a, c.b);
        EXPECT_EQ(contrast.ratio, c.ratio);
        EXPECT_EQ(contrast.normalText, c.normal) << c.ratio;
        EXPECT_EQ(contrast.largeText, c.large) << c.ratio;
    }
    // A failing grade is shown as an em dash, the mark the contrast row uses.
    EXPECT_EQ(gradeText(ContrastGrade::Fails), "\u2014");
}
