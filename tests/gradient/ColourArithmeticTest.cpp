// Entry colours, HTML notation and the colour each character takes along the list.

#include "gradient/core/GradientColour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace gradient;

TEST(HexToColor, ReadsOneToEightHexDigitsAndKeepsTheLow24Bits)
{
    struct Case
    {
        const char16_t* entry;
        std::optional<std::uint32_t> value;
    };
    const Case cases[] = {
        {u"ff0000", 0xFF0000u},
        {u"FF0000", 0xFF0000u},
        {u"00fF00", 0x00FF00u},
        {u"a", 0xAu},
        {u"0", 0u},
        {u"12345678", 0x345678u},
        {u"fFfFfFfF", 0xFFFFFFu},
        {u"", std::nullopt},
        {u"123456789", std::nullopt},
        {u"+ff", std::nullopt},
        {u"-1", std::nullopt},
        {u" ff0000", std::nullopt},
        {u"ff0000 ", std::nullopt},
        {u"0xff", std::nullopt},
        {u"$ff", std::nullopt},
        {u"gg0000", std::nullopt},
        {u"\uFF46\uFF46", std::nullopt}, // full-width "ff"
    };
    for (const Case& c : cases) {
        const QString entry = QString::fromUtf16(c.entry);
        EXPECT_EQ(HexToColor(entry), c.value) << entry.toStdString();
    }
    EXPECT_EQ(entryColour(u"word"), 0u) << "an entry that is no colour counts as black";
}

TEST(HtmlColor, WritesUpperCaseZeroPaddedRedGreenBlue)
{
    EXPECT_EQ(HtmlColor(255, 128, 0), QStringLiteral("#FF8000"));
    EXPECT_EQ(HtmlColor(0, 0, 0), QStringLiteral("#000000"));
    EXPECT_EQ(HtmlColor(10, 11, 12), QStringLiteral("#0A0B0C"));
}

TEST(SwapRedBlue, ExchangesTheOuterBytesAndClearsTheTop)
{
    static_assert(SwapRedBlue(0x0000FFu) == 0xFF0000u);
    static_assert(SwapRedBlue(0x12345678u) == 0x785634u);
    static_assert(SwapRedBlue(SwapRedBlue(0x00ABCDEFu)) == 0x00ABCDEFu);
    SUCCEED();
}

namespace {

std::vector<std::uint32_t> colours(std::initializer_list<std::uint32_t> list)
{
    return list;
}

std::vector<std::uint32_t> run(std::uint64_t count, const std::vector<std::uint32_t>& list)
{
    return characterColours(count, list);
}

} // namespace

TEST(CharacterColour, FollowsTheWorkedExamples)
{
    const auto start = colours({0x0000FF, 0x00FF00, 0xFF0000});
    EXPECT_EQ(run(3, start), colours({0x0000FF, 0x00FF00, 0xFF0000}));
    // Twenty characters over the starting list: the eleventh sits at 20/19.
    EXPECT_EQ(run(20, start)[10], 0x0DF200u);

    const auto blackWhite = colours({0x000000, 0xFFFFFF});
    EXPECT_EQ(run(4, blackWhite), colours({0x000000, 0x555555, 0xAAAAAA, 0xFFFFFF}));
    EXPECT_EQ(run(3, blackWhite)[1], 0x808080u) << "127.5 goes to the even 128";
    EXPECT_EQ(run(3, colours({0xFFFFFF, 0x000000}))[1], 0x7F7F7Fu) << "-127.5 goes to -128";
    EXPECT_EQ(run(3, colours({0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF}))[1], 0x7F7F7Fu);
    EXPECT_EQ(run(5, colours({0x000000, 0x0A0A0A})),
              colours({0x000000, 0x020202, 0x050505, 0x080808, 0x0A0A0A}))
        << "2.5 rounds down, 7.5 rounds up";
}

TEST(CharacterColour, EndsOnTheFirstAndLastEntryAndSkipsEntriesBetweenPositions)
{
    const auto list = colours({0x111111, 0x222222, 0x333333, 0x444444, 0x555555});
    EXPECT_EQ(run(2, list), colours({0x111111, 0x555555}));
    EXPECT_EQ(run(1, list), colours({0x111111})) << "a single character takes the first entry";
    EXPECT_TRUE(run(0, list).empty());
    EXPECT_EQ(run(4, colours({0x123456})), colours({0x123456, 0x123456, 0x123456, 0x123456}));
}

// Cases where rounding the position to a 64-bit significand decides the result: with
// double precision, or with exact fractions, the step comes out one different.
TEST(CharacterColour, RoundsLikeExtendedPrecisionWhereOtherArithmeticDiffers)
{
    // Seven characters over six entries: character 5 sits at 25/6, a sixth past entry 4.
    // A sixth of 3 is exactly one half, and the extended sixth lies just below it.
    auto six = colours({0, 0, 0, 0, 0x000000, 0x030303});
    EXPECT_EQ(run(7, six)[5], 0x000000u) << "double precision gives 010101";
    six[4] = 0x000000;
    six[5] = 0x333333; // 51 * 1/6 = 8.5
    EXPECT_EQ(run(7, six)[5], 0x080808u) << "double precision gives 090909";

    // Seven characters over eight entries: character 5 sits at 35/6, five sixths past
    // entry 5. Five sixths of 3 is exactly 2.5; the extended five sixths lie above it.
    auto eight = colours({0, 0, 0, 0, 0, 0x000000, 0x030303, 0});
    EXPECT_EQ(run(7, eight)[5], 0x030303u) << "exact halves to even would give 020202";
    eight[5] = 0xFFFFFF;
    eight[6] = 0x000000; // -255 * 5/6 = -212.5
    EXPECT_EQ(run(7, eight)[5], 0x2A2A2Au) << "255 - 213";
}

TEST(ListPosition, IsExactOnEntriesAndNowhereElse)
{
    EXPECT_EQ(listPosition(0, 7).fraction, 0u);
    const ListPosition onEntry = listPosition(38, 19);
    EXPECT_EQ(onEntry.index, 2u);
    EXPECT_EQ(onEntry.fraction, 0u);
    const ListPosition between = listPosition(20, 19);
    EXPECT_EQ(between.index, 1u);
    EXPECT_NE(between.fraction, 0u);
    EXPECT_EQ(fractionStep(between, 0), 0);
    EXPECT_EQ(fractionStep(onEntry, 255), 0);
}

// The integer arithmetic must give what the x87 extended type gives, bit for bit. Where
// this compiler's long double is that type, compare the two over every small case and
// over random large ones.
TEST(ListPosition, MatchesHardwareExtendedPrecision)
{
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double is not the 64-bit-significand extended type here";
    } else {
        auto check = [](std::uint64_t a, std::uint64_t b, int d) {
            const long double p = static_cast<long double>(a) / static_cast<long double>(b);
            const long double whole = std::trunc(p);
            const long double f = p - whole;
            const ListPosition pos = listPosition(a, b);
            if (pos.index != static_cast<std::uint64_t>(whole) || (pos.fraction == 0) != (f == 0)) {
                return false;
            }
            const long long expected = f == 0 ? 0 : std::llrint(f * static_cast<long double>(d));
            return fractionStep(pos, d) == expected;
        };
        const int deltas[] = {-255, -254, -129, -128, -127, -51, -3,  -2,  -1, 1,
                              2,    3,    5,    51,   127,  128, 129, 254, 255};
        int failures = 0;
        for (std::uint64_t b = 1; b <= 150; ++b) {
            for (std::uint64_t steps = 0; steps <= 24; ++steps) {
                for (std::uint64_t i = 0; i <= b; ++i) {
                    for (const int d : deltas) {
                        if (!check(steps * i, b, d) && ++failures < 5) {
                            ADD_FAILURE() << steps * i << " / " << b << " step " << d;
                        }
                    }
                }
            }
        }
        std::mt19937_64 random(20240611);
        for (int k = 0; k < 300000; ++k) {
            const std::uint64_t b = (random() >> (random() % 63 + 1)) | 1;
            const std::uint64_t a = random() >> (random() % 63 + 1);
            const int d = static_cast<int>(random() % 511) - 255;
            if (!check(a, b, d) && ++failures < 5) {
                ADD_FAILURE() << a << " / " << b << " step " << d;
            }
        }
        EXPECT_EQ(failures, 0);
    }
}
