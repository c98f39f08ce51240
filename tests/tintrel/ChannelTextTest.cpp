/*
 * Checks that parseWholeNumber accepts only plain decimal digits whose value lies within the given
 * bounds. It returns an empty optional for signs, spaces, letters, empty text, values past the
 * maximum, values too long for any int, and values below the minimum.
 */
#include "colour-picker/core/ChannelText.h"

#include <gtest/gtest.h>

using namespace tintrel;

TEST(ChannelText, OnlyWholeNumbersWithinTheRangeAreRead)
{
    struct Case
    {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"0", 0},
        {"12", 12},
        {"012", 12},
        {"255", 255},
        {"256", std::nullopt},
        {"300", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"1a", std::nullopt},
        {" 7", std::nullopt},
        {"7 ", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseWholeNumber(c.text, 0, 255), c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(parseWholeNumber("3", 5, 9), std::nullopt) << "below the range";
}
