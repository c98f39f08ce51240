/*
 * Checks a fake screen built from an image placed at a desktop offset: points map onto its pixels,
 * colours come back with red in the low byte, and anything off the image reads as kInvalidColor.
 */
#include "platform/testing/FakeScreenReader.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(FakeScreenReader, ReadsPixelsAndMarksPointsOutsideTheScreen)
{
    QImage desktop(4, 3, QImage::Format_RGB32);
    desktop.fill(QColor(0, 0, 0));
    desktop.setPixel(0, 0, qRgb(0x12, 0x34, 0x56));
    FakeScreenReader screen(desktop, QPoint(-2, 5)); // a monitor left of the primary one

    EXPECT_EQ(screen.pixel(QPoint(-2, 5)), 0x563412u);
    EXPECT_EQ(screen.pixel(QPoint(1, 7)), 0u);
    EXPECT_EQ(screen.pixel(QPoint(2, 7)), kInvalidColor);
    EXPECT_EQ(screen.pixel(QPoint(-3, 5)), kInvalidColor);

    // The block starts one pixel left of and above the image, so block (1, 1) is the image's (0,
    // 0).
    const QImage block = screen.grab(QRect(-3, 4, 3, 3));
    EXPECT_EQ(colorRefAt(block, QPoint(0, 0)), kInvalidColor);
    EXPECT_EQ(colorRefAt(block, QPoint(1, 1)), 0x563412u);
    EXPECT_EQ(colorRefAt(block, QPoint(2, 2)), 0u);
    EXPECT_EQ(colorRefAt(block, QPoint(3, 3)), kInvalidColor); // outside the image itself
}
