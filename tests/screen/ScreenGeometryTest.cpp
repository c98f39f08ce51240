#include "platform/desktop/QtScreenReader.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A primary monitor at the origin, a scaled one on its left and one above it with a gap.
const QList<ScreenArea> kDesktop = {
    {QRect(0, 0, 1920, 1080), 1.0},
    {QRect(-2560, 0, 1280, 720), 2.0},   // 2560 × 1440 device pixels
    {QRect(100, -1000, 1000, 600), 1.5}, // 1500 × 900 device pixels, ends at y = -101
};

} // namespace

TEST(ScreenGeometry, MonitorsCoverTheirSizeTimesTheRatioInDevicePixels)
{
    EXPECT_EQ(kDesktop[0].device(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(kDesktop[1].device(), QRect(-2560, 0, 2560, 1440));
    EXPECT_EQ(kDesktop[2].device(), QRect(100, -1000, 1500, 900));
}

TEST(ScreenGeometry, PointerPositionsBecomeDevicePixelsOfTheirMonitor)
{
    const struct
    {
        QPoint logical;
        QPoint device;
    } cases[] = {
        {{0, 0}, {0, 0}},
        {{1919, 1079}, {1919, 1079}},
        {{-2560, 0}, {-2560, 0}},     // a monitor's corner stays where it is
        {{-2559, 1}, {-2558, 2}},     // device-independent pixels of a ratio-2 monitor
        {{-1281, 719}, {-2, 1438}},   // its last one
        {{101, -999}, {101, -999}},   // 1.5: 1.5 device pixels in lies on the pixel at 1
        {{102, -998}, {103, -997}},   // 3 device pixels in
        {{1099, -401}, {1598, -102}}, // the last one of the 1.5 monitor
        {{5000, 5000}, {5000, 5000}}, // on no monitor: unchanged
    };
    for (const auto& c : cases) {
        EXPECT_EQ(logicalToDevice(c.logical, kDesktop), c.device)
            << c.logical.x() << "," << c.logical.y();
    }
}

TEST(ScreenGeometry, PointsBetweenAndBeyondMonitorsAreOffTheScreen)
{
    const struct
    {
        QPoint device;
        bool on;
    } cases[] = {
        {{0, 0}, true},        {{1919, 1079}, true},  {{1920, 0}, false},   {{0, 1080}, false},
        {{-1, 0}, true},       {{-2560, 1439}, true}, {{-2561, 0}, false},  {{-1, 1440}, false},
        {{-1, -1}, false},     {{100, -1000}, true},  {{99, -1000}, false}, {{1599, -101}, true},
        {{1600, -101}, false}, {{50, -50}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(onAnyScreen(c.device, kDesktop), c.on) << c.device.x() << "," << c.device.y();
    }
}

TEST(ScreenGeometry, BlockBoundsCoverOnlyTheMonitorParts)
{
    EXPECT_EQ(screenPartBounds(QRect(-2, -2, 5, 5), {kDesktop[0]}), QRect(0, 0, 3, 3));
    // Across the seam of two monitors: both parts.
    EXPECT_EQ(screenPartBounds(QRect(-2, 10, 5, 5), kDesktop), QRect(-2, 10, 5, 5));
    EXPECT_TRUE(screenPartBounds(QRect(-10, -10, 5, 5), kDesktop).isEmpty());
}
