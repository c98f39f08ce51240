#include "stylesheet-editor/syntaxmemo/BlockIndent.h"

#include <gtest/gtest.h>

TEST(BlockIndent, UnindentTakesUpToTheStepInBlanks)
{
    const struct
    {
        const char* head;
        int step;
        std::size_t bytes;
    } cases[] = {
        {"    a", 2, 2},      {" a", 2, 1}, // fewer blanks than the step
        {"a  ", 2, 0},                      // blanks later in the line stay
        {"\t a", 2, 2},                     // a tab counts as one blank
        {"\xC2\xA0 a", 2, 3},               // the no-break space is two bytes, one blank
        {"\xC2 a", 2, 0},                   // half of one is none
        {"", 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        EXPECT_EQ(ostinel::unindentBytes(c.head, c.step), c.bytes);
    }
}
