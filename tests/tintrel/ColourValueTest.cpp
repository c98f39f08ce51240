/*
 * Checks the pure colour helpers: the HTML and decimal readout texts together with the channel
 * getters, and the bar strip that sweeps one channel while holding the other two. It also checks
 * nearestSolidColour, which keeps a colour at 24, 32 and 0 and clears low bits at 16 and 15.
 */
#include "colour-picker/core/ColourValue.h"

#include <gtest/gtest.h>

using namespace tintrel;

TEST(ColourValue, ReadoutsShowHtmlNotationAndDecimalValue)
{
    struct Case
    {
        unsigned r, g, b;
        const char* html;
        const char* decimal;
    };
    const Case cases[] = {
        {0, 0, 0, "#000000", "0"},
        {255, 0, 0, "#ff0000", "255"},
        {0, 255, 0, "#00ff00", "65280"},
        {0, 0, 255, "#0000ff", "16711680"},
        {255, 255, 255, "#ffffff", "16777215"},
        {18, 52, 86, "#123456", "5649426"},
        {255, 128, 0, "#ff8000", "33023"},
        {10, 11, 12, "#0a0b0c", "789258"},
    };
    for (const Case& c : cases) {
        const ColorRef value = makeColor(c.r, c.g, c.b);
        EXPECT_EQ(htmlText(value), c.html) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(decimalText(value), c.decimal) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(redOf(value), c.r);
        EXPECT_EQ(greenOf(value), c.g);
        EXPECT_EQ(blueOf(value), c.b);
    }
}

TEST(ColourValue, ChannelStripRunsFromZeroTo254KeepingTheOtherChannels)
{
    const ColorRef current = makeColor(10, 20, 30);
    std::array<ColorRef, kStripWidth> strip{};

    ASSERT_TRUE(channelStrip(kRedChannel, current, strip));
    // Entry i holds twice i in the swept channel: 0 at 0, 128 at 64 and 254 at 127.
    EXPECT_EQ(strip[0], makeColor(0, 20, 30));
    EXPECT_EQ(strip[127], makeColor(254, 20, 30));

    ASSERT_TRUE(channelStrip(kGreenChannel, current, strip));
    EXPECT_EQ(strip[1], makeColor(10, 2, 30));
    EXPECT_EQ(strip[64], makeColor(10, 128, 30));

    ASSERT_TRUE(channelStrip(kBlueChannel, current, strip));
    EXPECT_EQ(strip[127], makeColor(10, 20, 254));

    strip.fill(7);
    // Channel numbers outside the three named ones return false and leave the pre-filled entries
    // untouched.
    EXPECT_FALSE(channelStrip(0, current, strip));
    EXPECT_FALSE(channelStrip(4, current, strip));
    EXPECT_EQ(strip[0], 7u) << "an unknown channel draws nothing";
}

TEST(ColourValue, NearestSolidColourIsTheColourItselfOnTrueColourDisplays)
{
    const ColorRef c = makeColor(0x13, 0x57, 0x9b);
    EXPECT_EQ(nearestSolidColour(c, 24), c);
    EXPECT_EQ(nearestSolidColour(c, 32), c);
    EXPECT_EQ(nearestSolidColour(c, 0), c);
    EXPECT_EQ(nearestSolidColour(c, 16), makeColor(0x10, 0x54, 0x98));
    // Fifteen clears one more green bit than sixteen does, so 0x57 gives 0x50 instead of 0x54.
    EXPECT_EQ(nearestSolidColour(c, 15), makeColor(0x10, 0x50, 0x98));
}
