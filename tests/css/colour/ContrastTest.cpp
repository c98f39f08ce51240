// WCAG 2.x contrast between two colours.

#include "stylesheet-editor/css/colour/Contrast.h"

#include <gtest/gtest.h>

namespace ostinel::css::colour {
namespace {

TEST(Contrast, RatiosAndLevels)
{
    struct Case
    {
        std::uint32_t a, b;
        const char* text;
        bool aaNormal, aaLarge, aaaNormal, aaaLarge;
    };
    const Case cases[] = {
        {0x000000, 0xFFFFFF, "21:1", true, true, true, true},
        {0xFFFFFF, 0x000000, "21:1", true, true, true, true},
        {0x777777, 0x777777, "1:1", false, false, false, false},
        // the lightest grey that passes AA on white, and the next one that does not
        {0x767676, 0xFFFFFF, "4.54:1", true, true, false, true},
        {0x777777, 0xFFFFFF, "4.47:1", false, true, false, false},
        // the lightest grey that passes AAA on white
        {0x595959, 0xFFFFFF, "7:1", true, true, true, true},
        {0xFF0000, 0xFFFFFF, "3.99:1", false, true, false, false},
        {0x0000FF, 0xFFFFFF, "8.59:1", true, true, true, true},
        {0x949494, 0xFFFFFF, "3.03:1", false, true, false, false},
    };
    for (const Case& c : cases) {
        const double ratio = contrastRatio(c.a, c.b);
        EXPECT_EQ(contrastRatioText(ratio), c.text) << std::hex << c.a << " on " << c.b;
        const ContrastLevels l = contrastLevels(ratio);
        EXPECT_EQ(l.aaNormal, c.aaNormal) << c.text;
        EXPECT_EQ(l.aaLarge, c.aaLarge) << c.text;
        EXPECT_EQ(l.aaaNormal, c.aaaNormal) << c.text;
        EXPECT_EQ(l.aaaLarge, c.aaaLarge) << c.text;
    }
}

TEST(Contrast, RelativeLuminanceEnds)
{
    EXPECT_EQ(relativeLuminance(0x000000), 0.0);
    EXPECT_NEAR(relativeLuminance(0xFFFFFF), 1.0, 1e-12);
    // The linear segment of the sRGB curve: 10/255 lies on it.
    EXPECT_NEAR(relativeLuminance(0x0A0A0A), 10.0 / 255 / 12.92, 1e-12);
}

TEST(Contrast, RatioTextIsCutNotRounded)
{
    EXPECT_EQ(contrastRatioText(4.499), "4.49:1");
    EXPECT_EQ(contrastRatioText(4.5), "4.5:1");
    EXPECT_EQ(contrastRatioText(4.6249), "4.62:1");
}

} // namespace
} // namespace ostinel::css::colour
