// The real screen reader under an X server (Xvfb, 1280 × 1024, 24 bits), also run with
// Qt scaling everything by 2.
#include "platform/desktop/QtScreenReader.h"

#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A window whose device pixel (x, y) has the colour (x, y, 0x80).
class PatternWindow : public QWidget
{
public:
    PatternWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        setGeometry(100, 120, 120, 100);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        QImage pattern((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
        for (int y = 0; y < pattern.height(); ++y) {
            for (int x = 0; x < pattern.width(); ++x) {
                pattern.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 0x80));
            }
        }
        pattern.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(0, 0, pattern);
    }
};

std::uint32_t colorRef(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16);
}

class QtScreenReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The window's top-left device pixel: Qt keeps the monitor's origin (0, 0) and
        // scales positions on it by the ratio.
        ratio = window.screen()->devicePixelRatio();
        origin = (QPointF(window.geometry().topLeft()) * ratio).toPoint();
        // Painted and on the screen, however busy the machine is.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return reader.pixel(origin + QPoint(3, 5)) == colorRef(3, 5, 0x80); }));
    }

    PatternWindow window;
    QtScreenReader reader;
    qreal ratio = 1;
    QPoint origin;
};

void movePointer(QPoint device)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QString::number(device.x()),
                                 QString::number(device.y())}),
              0);
    // Nothing to wait for: xdotool closes its display only once the server has answered,
    // so the server has moved the pointer before the reader asks where it is.
}

} // namespace

TEST_F(QtScreenReaderTest, ReadsTheExactColoursOfAPaintedWindow)
{
    ASSERT_TRUE(reader.canRead());
    EXPECT_TRUE(reader.readsX11Directly());

    const QImage block = reader.grab(QRect(origin + QPoint(3, 5), QSize(5, 5)));
    ASSERT_EQ(block.size(), QSize(5, 5));
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(colorRefAt(block, QPoint(x, y)), colorRef(3 + x, 5 + y, 0x80))
                << "ratio " << ratio << " at " << x << "," << y;
            // One grab of the block gives what reading each pixel alone gives.
            EXPECT_EQ(reader.pixel(origin + QPoint(3 + x, 5 + y)), colorRef(3 + x, 5 + y, 0x80));
        }
    }
}

TEST_F(QtScreenReaderTest, ThePixelReadIsTheOneUnderThePointer)
{
    for (const QPoint inside : {QPoint(7, 9), QPoint(8, 9), QPoint(7, 10), QPoint(101, 77)}) {
        movePointer(origin + inside);
        const QPoint at = reader.cursorPos();
        EXPECT_EQ(at, origin + inside);
        EXPECT_EQ(reader.pixel(at), colorRef(inside.x(), inside.y(), 0x80))
            << "ratio " << ratio << " at " << inside.x() << "," << inside.y();
    }
}

TEST_F(QtScreenReaderTest, PointsOutsideTheScreenReadAsInvalid)
{
    // The Xvfb screen: 1280 × 1024 device pixels from the origin.
    for (const QPoint outside :
         {QPoint(-1, 0), QPoint(0, -1), QPoint(1280, 10), QPoint(10, 1024), QPoint(-5000, -5000)}) {
        EXPECT_EQ(reader.pixel(outside), kInvalidColor) << outside.x() << "," << outside.y();
    }
    EXPECT_NE(reader.pixel(QPoint(1279, 1023)), kInvalidColor);

    const QImage corner = reader.grab(QRect(1277, 1021, 5, 5));
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            const bool onScreen = x < 3 && y < 3;
            EXPECT_EQ(colorRefAt(corner, QPoint(x, y)) != kInvalidColor, onScreen) << x << "," << y;
        }
    }
    const QImage topLeft = reader.grab(QRect(-2, -2, 5, 5));
    EXPECT_EQ(colorRefAt(topLeft, QPoint(1, 4)), kInvalidColor);
    EXPECT_NE(colorRefAt(topLeft, QPoint(2, 2)), kInvalidColor);
}
