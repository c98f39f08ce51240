// The desktop's colour value and its conversions to and from Qt's colours.

#include "platform/core/ColourRef.h"
#include "platform/desktop/QtColour.h"

#include <gtest/gtest.h>

using namespace platform;

// Packing is usable where a constant is needed (scheme tables are built at compile time).
static_assert(colourRef(0x0A, 0x24, 0x6A) == 6956042u);

TEST(ColourRef, PacksRedLowBlueHighAndKeepsEightBitsPerChannel)
{
    struct Case
    {
        unsigned r, g, b;
        ColourRef packed;
    };
    for (const Case c : {Case{0, 0, 0, 0u}, Case{255, 0, 0, 0x0000FFu}, Case{0, 128, 0, 0x008000u},
                         Case{0, 0, 255, 0xFF0000u}, Case{255, 128, 0, 33023u},
                         Case{0x1FF, 0x100, 0x2AB, 0xAB00FFu}}) { // bits above 8 dropped
        SCOPED_TRACE(c.packed);
        EXPECT_EQ(colourRef(c.r, c.g, c.b), c.packed);
        EXPECT_EQ(redOf(c.packed), c.r & 0xFF);
        EXPECT_EQ(greenOf(c.packed), c.g & 0xFF);
        EXPECT_EQ(blueOf(c.packed), c.b & 0xFF);
    }
    // Unpacking ignores the top byte (the picker's "outside the screen" value has it set).
    EXPECT_EQ(redOf(0xFF123456u), 0x56u);
    EXPECT_EQ(blueOf(0xFF123456u), 0x12u);
}

TEST(ColourRef, ConvertsToAndFromQtColours)
{
    const ColourRef c = colourRef(0x12, 0x34, 0x56);
    EXPECT_EQ(toQColor(c), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(toQRgb(c), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(colourRefOf(QColor(0x12, 0x34, 0x56)), c);
    EXPECT_EQ(colourRefOf(qRgba(0x12, 0x34, 0x56, 0)), c); // alpha dropped
    EXPECT_EQ(colourRefOf(QColor::fromHsv(0, 255, 255)), colourRef(255, 0, 0));
}
