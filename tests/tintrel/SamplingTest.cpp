/*
 * Checks the window-free sampling helpers: averaging a run of ColorRef pixels, turning a stored
 * 32-bit value into a method and block size, and formatting coordinates. block builds row-major k
 * × k test blocks in which chosen points are kOutsideScreen, and the expected averages show that
 * such points count as white.
 */
#include "colour-picker/core/Sampling.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tintrel;

namespace {

constexpr ColorRef kBlack = 0;
constexpr ColorRef kWhite = 0xFFFFFFu;

// A k × k block of black with `centre` in the middle and the points whose (x, y) satisfy
// `outside` read as lying off the screen.
template <typename Outside>
std::vector<ColorRef> block(int k, ColorRef centre, Outside outside)
{
    std::vector<ColorRef> pixels;
    for (int y = 0; y < k; ++y) {
        for (int x = 0; x < k; ++x) {
            if (outside(x, y)) {
                pixels.push_back(kOutsideScreen);
            } else {
                pixels.push_back(x == k / 2 && y == k / 2 ? centre : kBlack);
            }
        }
    }
    return pixels;
}

auto nowhere = [](int, int) { return false; };

} // namespace

// Worked numbers: one white pixel among nine gives 255 / 9 = 28.3, rounded down to 28 (1c); one
// among 25 gives 10.2, rounded down to 10 (0a). At the top-left corner, 16 of the 25 points are
// off the screen: 16 × 255 / 25 = 163.2, rounded down to 163 (a3).
TEST(Sampling, AverageSumsChannelsAndRoundsDown)
{
    struct Case
    {
        const char* what;
        std::vector<ColorRef> pixels;
        const char* html;
    };
    const Case cases[] = {
        {"3x3, white among eight black", block(3, kWhite, nowhere), "#1c1c1c"},
        {"5x5, white among 24 black", block(5, kWhite, nowhere), "#0a0a0a"},
        {"3x3 on the left screen edge over black",
         block(3, kBlack, [](int x, int) { return x == 0; }), "#555555"},
        {"5x5 at the top-left corner over black",
         block(5, kBlack, [](int x, int y) { return x < 2 || y < 2; }), "#a3a3a3"},
        {"single pixel off the screen", {kOutsideScreen}, "#ffffff"},
        {"single pixel", {makeColor(1, 2, 3)}, "#010203"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(htmlText(averageColour(c.pixels.data(), c.pixels.size())), c.html) << c.what;
    }
}

TEST(Sampling, AverageKeepsChannelsApartAndWeighsEveryPixelAlike)
{
    // Channel sums would spill into their neighbours if they were added as one number.
    std::vector<ColorRef> pixels(25, makeColor(255, 0, 255));
    pixels[0] = makeColor(0, 255, 0);
    // 24 × 255 / 25 = 244.8 rounds down to 244, and green 255 / 25 gives 10. A count of zero gives
    // 0 instead of dividing.
    EXPECT_EQ(averageColour(pixels.data(), pixels.size()), makeColor(244, 10, 244));
    EXPECT_EQ(averageColour(pixels.data(), 0), 0u);
}

// Only the low byte counts: 258 gives 2, -1 gives 255 and -254 (low byte 02) gives 2. Methods 0, 1
// and 2 read blocks of 1, 3 and 5, while 7 and 255 read none.
TEST(Sampling, StoredMethodUsesTheLowEightBits)
{
    struct Case
    {
        std::int32_t stored;
        std::uint8_t method;
        int block;
    };
    const Case cases[] = {{0, 0, 1}, {1, 1, 3},     {2, 2, 5},    {256, 0, 1}, {258, 2, 5},
                          {7, 7, 0}, {255, 255, 0}, {-1, 255, 0}, {-254, 2, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(methodFromStored(c.stored), c.method) << c.stored;
        EXPECT_EQ(blockSize(methodFromStored(c.stored)), c.block) << c.stored;
    }
}

TEST(Sampling, CoordinatesTakeTwoLinesSeparatedByACarriageReturn)
{
    EXPECT_EQ(coordsText(5, 17), "x=5\ry=17");
    EXPECT_EQ(coordsText(-1280, 0), "x=-1280\ry=0");
}
