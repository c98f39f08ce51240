// The window caption while capture mode is on.
#include "colour-picker/capture/Capture.h"

#include <gtest/gtest.h>

// Values 0, 1 and 2 name the sampling method. Any other value, such as 3 or 255, gives the caption
// without a name.
TEST(CaptureCaption, NamesTheMethod)
{
    using tintrel::Capture;
    EXPECT_EQ(Capture::caption(0), QStringLiteral("Выбор: Одиночный пиксел..."));
    EXPECT_EQ(Capture::caption(1), QStringLiteral("Выбор: 3x3 в середине..."));
    EXPECT_EQ(Capture::caption(2), QStringLiteral("Выбор: 5x5 в середине..."));
    EXPECT_EQ(Capture::caption(3), QStringLiteral("Выбор: ..."));
    EXPECT_EQ(Capture::caption(255), QStringLiteral("Выбор: ..."));
}
