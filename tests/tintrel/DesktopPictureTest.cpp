// The portal's picture is in device pixels, the pointer in logical coordinates: where a
// pointer position and each monitor lie in the picture.
#include "colour-picker/capture/DesktopPicture.h"

#include <gtest/gtest.h>

using tintrel::DesktopPicture;

namespace {

QImage pictureOf(QSize size)
{
    // Only the size counts here: one bit a pixel keeps the large desktops small.
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    return image;
}

} // namespace

TEST(DesktopPicture, MapsThePointerToThePixelUnderItOnEveryMonitor)
{
    const QRect single(0, 0, 1024, 768);
    const QRect scaled125(0, 0, 1536, 864); // 1920 × 1080 at 1.25
    const QRect scaled2(0, 0, 1280, 800);   // 2560 × 1600 at 2
    // A monitor at 2 beside one at 1: the desktop is taken at 2 throughout.
    const QRect left2(0, 0, 1280, 800);
    const QRect right1(1280, 0, 1920, 1080);
    // A monitor left of the primary one has negative coordinates.
    const QRect leftOfPrimary(-1024, 0, 1024, 768);
    const QRect primary(0, 0, 1024, 768);
    // 1366 × 1.25 = 1707.5: the edge between two monitors falls inside a device pixel.
    const QRect odd(0, 0, 1366, 768);
    const QRect oddRight(1366, 0, 1366, 768);

    const struct
    {
        const char* what;
        QList<QRect> screens;
        QSize picture;
        int screen;
        QPointF at;
        QPoint pixel;
    } cases[] = {
        {"scale 1, origin", {single}, {1024, 768}, 0, {0, 0}, {0, 0}},
        {"scale 1, last pixel", {single}, {1024, 768}, 0, {1023.9, 767.9}, {1023, 767}},
        {"scale 1.25, inside", {scaled125}, {1920, 1080}, 0, {100.4, 50.8}, {125, 63}},
        {"scale 1.25, whole position", {scaled125}, {1920, 1080}, 0, {4, 4}, {5, 5}},
        {"scale 1.25, last pixel", {scaled125}, {1920, 1080}, 0, {1535.99, 863.99}, {1919, 1079}},
        {"scale 2, half a logical pixel", {scaled2}, {2560, 1600}, 0, {639.5, 0.25}, {1279, 0}},
        {"scale 2, last pixel", {scaled2}, {2560, 1600}, 0, {1279.6, 799.9}, {2559, 1599}},
        {"two monitors, right edge of the left",
         {left2, right1},
         {6400, 2160},
         0,
         {1279.9, 10},
         {2559, 20}},
        {"two monitors, left edge of the right",
         {left2, right1},
         {6400, 2160},
         1,
         {1280, 10},
         {2560, 20}},
        {"two monitors, below the shorter one",
         {left2, right1},
         {6400, 2160},
         1,
         {3199, 1079},
         {6398, 2158}},
        {"left of the primary", {leftOfPrimary, primary}, {2048, 768}, 0, {-1, 5}, {1023, 5}},
        {"the primary beside it", {leftOfPrimary, primary}, {2048, 768}, 1, {0, 5}, {1024, 5}},
        {"a shared device pixel stays on its monitor",
         {odd, oddRight},
         {3415, 960},
         0,
         {1365.99, 0},
         {1707, 0}},
        {"and the neighbour starts after it",
         {odd, oddRight},
         {3415, 960},
         1,
         {1366, 0},
         {1708, 0}},
    };
    for (const auto& c : cases) {
        const DesktopPicture picture(pictureOf(c.picture), c.screens);
        EXPECT_EQ(picture.pixelAt(c.at, c.screen), c.pixel) << c.what;
    }
}

TEST(DesktopPicture, EachMonitorShowsItsOwnPartOfThePicture)
{
    const DesktopPicture sideBySide(pictureOf({6400, 2160}),
                                    {QRect(0, 0, 1280, 800), QRect(1280, 0, 1920, 1080)});
    EXPECT_EQ(sideBySide.screenPart(0), QRect(0, 0, 2560, 1600));
    EXPECT_EQ(sideBySide.screenPart(1), QRect(2560, 0, 3840, 2160));
    EXPECT_EQ(sideBySide.screenPart(2), QRect()) << "no such monitor";

    const DesktopPicture fractional(pictureOf({3415, 960}),
                                    {QRect(0, 0, 1366, 768), QRect(1366, 0, 1366, 768)});
    const QRect left = fractional.screenPart(0);
    const QRect right = fractional.screenPart(1);
    EXPECT_EQ(left.right() + 1, right.left()) << "no column shared or left out";
    EXPECT_EQ(right.right(), 3414);
}
