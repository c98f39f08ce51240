// Sampling the (fake) screen on every tick: coordinates, averages and the magnifier.
#include "tests/tintrel/TintrelFixture.h"

#include "colour-picker/ScreenSampler.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <limits>
#include <vector>

using namespace tintrel;
using namespace tintrel::testing;

namespace {

constexpr ColorRef kWhite = 0xFFFFFFu;

// How long a repaint asked for may take on a busy machine: a bound for a broken run.
constexpr int kPaintTimeoutMs = 30000;

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// Returns once the window has painted every widget it was asked to paint so far: the
// probe, a widget of the same window, is asked last, and a window paints all the widgets
// asked for in one pass.
void paintEverythingAsked(QWidget* probe)
{
    PaintCounter probePaints;
    probe->installEventFilter(&probePaints);
    probe->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return probePaints.paints > 0; }, kPaintTimeoutMs))
        << "the window painted nothing";
    probe->removeEventFilter(&probePaints);
}

// The lines of text a label shows: bands of pixel rows that hold text. A row holds text
// where a pixel is clearly darker than the label's background; light typefaces draw their
// thin strokes in grey, so a fixed darkness would split one line into several bands.
int shownLines(QWidget* label)
{
    const QImage image = label->grab().toImage();
    const int background = qGray(label->palette().color(label->backgroundRole()).rgb());
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x) {
            ink = qGray(image.pixel(x, y)) < background - 48;
        }
        lines += ink && !inLine ? 1 : 0;
        inLine = ink;
    }
    return lines;
}

} // namespace

using Sampling = PickerTest;

TEST_F(Sampling, CoordinatesShowThePointerOnTwoLines)
{
    start();
    screen.cursor = QPoint(5, 17);
    tick();
    EXPECT_EQ(ui->CoordsLbl->text(), QStringLiteral("x=5\ry=17"));
    screen.cursor = QPoint(-1280, 3); // a monitor left of the primary one
    tick();
    EXPECT_EQ(ui->CoordsLbl->text(), QStringLiteral("x=-1280\ry=3"));

    // Short coordinates would fit on one line: the carriage return still breaks it.
    screen.cursor = QPoint(0, 0);
    tick();
    EXPECT_EQ(ui->CoordsLbl->text(), QStringLiteral("x=0\ry=0"));
    EXPECT_EQ(shownLines(ui->CoordsLbl), 2);
}

TEST_F(Sampling, CaptureModePutsTheSampleIntoTheSliders)
{
    struct Case
    {
        const char* what;
        const char* method;
        QPoint whiteAt; // (-1, -1): none
        QPoint cursor;
        const char* html;
    };
    const Case cases[] = {
        {"single pixel", "0", {10, 10}, {10, 10}, "#ffffff"},
        {"single pixel beside it", "0", {10, 10}, {11, 10}, "#000000"},
        {"single pixel off the screen", "0", {-1, -1}, {64, 10}, "#ffffff"},
        {"3x3, white centre", "1", {10, 10}, {10, 10}, "#1c1c1c"},
        {"3x3, white corner of the block", "1", {9, 9}, {10, 10}, "#1c1c1c"},
        {"5x5, white centre", "2", {10, 10}, {10, 10}, "#0a0a0a"},
        {"3x3 on the left edge over black", "1", {-1, -1}, {0, 20}, "#555555"},
        {"3x3 on the right edge over black", "1", {-1, -1}, {63, 20}, "#555555"},
        {"5x5 at the top-left corner over black", "2", {-1, -1}, {0, 0}, "#a3a3a3"},
        {"5x5 at the bottom-right corner over black", "2", {-1, -1}, {63, 47}, "#a3a3a3"},
        {"5x5 one pixel in from the corner", "2", {-1, -1}, {1, 1}, "#5b5b5b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newSettingsFile();
        storeMethod(QLatin1String(c.method));
        screen.desktop.fill(Qt::black);
        if (c.whiteAt.x() >= 0) {
            setDesktopPixel(c.whiteAt, kWhite);
        }
        PickerWindow& f = start();
        f.setCurrentColour(makeColor(1, 2, 3));
        ui->captureButton->click();
        screen.cursor = c.cursor;
        const int grabs = screen.grabCount;
        tick();
        EXPECT_EQ(ui->htmlReadout->text(), QLatin1String(c.html));
        EXPECT_EQ(screen.grabCount - grabs, 1) << "the whole block is read in one grab";
    }
}

TEST_F(Sampling, MonitorsLeftOfAndAboveThePrimaryOneAreReadAtTheirCoordinates)
{
    screen.origin = QPoint(-64, -48);
    setDesktopPixel(QPoint(0, 0), makeColor(0x12, 0x34, 0x56));
    setDesktopPixel(QPoint(63, 47), makeColor(0xab, 0xcd, 0xef));
    start();
    ui->captureButton->click();
    screen.cursor = QPoint(-64, -48);
    tick();
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#123456"));
    screen.cursor = QPoint(-1, -1);
    tick();
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#abcdef"));
    screen.cursor = QPoint(0, 0);
    tick();
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#ffffff"));
}

TEST_F(Sampling, WithoutCaptureModeOnlyCoordinatesAndMagnifierFollowThePointer)
{
    storeMethod(QStringLiteral("1"));
    screen.desktop.fill(Qt::white);
    PickerWindow& f = start();
    f.setCurrentColour(makeColor(1, 2, 3));
    screen.cursor = QPoint(30, 30);
    tick();
    EXPECT_EQ(ui->CoordsLbl->text(), QStringLiteral("x=30\ry=30"));
    EXPECT_EQ(ui->magnifier->canvas().pixel(24, 24) | 0xFF000000u, qRgb(255, 255, 255));
    EXPECT_EQ(f.currentColour(), makeColor(1, 2, 3));
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#010203"));
    EXPECT_EQ(ui->redField->text(), QStringLiteral("1"));
}

TEST_F(Sampling, MagnifierRepeatsEachPixelOfTheBlockWithoutBlending)
{
    // 5 × 5 block of distinct colours around (20, 20).
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            setDesktopPixel(QPoint(18 + x, 18 + y), makeColor(40 * x + 10, 40 * y + 10, 99));
        }
    }
    storeMethod(QStringLiteral("2"));
    PickerWindow& f = start();
    screen.cursor = QPoint(20, 20);
    tick();

    const QImage& mag = ui->magnifier->canvas();
    ASSERT_EQ(mag.size(), QSize(48, 48));
    int columnsOfBlock[5] = {};
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const int bx = x * 5 / 48;
            const int by = y * 5 / 48;
            ASSERT_EQ(mag.pixel(x, y) | 0xFF000000u,
                      rgbOf(makeColor(40 * bx + 10, 40 * by + 10, 99)))
                << x << "," << y;
            if (y == 0) {
                ++columnsOfBlock[bx];
            }
        }
    }
    for (const int width : columnsOfBlock) {
        EXPECT_TRUE(width == 9 || width == 10) << width;
    }
    EXPECT_EQ(f.sampleBitmap().size(), QSize(5, 5));
    EXPECT_EQ(f.sampleBitmap().pixel(4, 0) | 0xFF000000u, rgbOf(makeColor(170, 10, 99)));
}

TEST_F(Sampling, ThreeByThreeMagnifierShowsSixteenPixelSquaresAndWhiteOffTheScreen)
{
    setDesktopPixel(QPoint(0, 0), makeColor(200, 0, 0));
    storeMethod(QStringLiteral("1"));
    start();
    screen.cursor = QPoint(0, 0);
    tick();
    const QImage& mag = ui->magnifier->canvas();
    EXPECT_EQ(mag.pixel(16, 16) | 0xFF000000u, qRgb(200, 0, 0));
    EXPECT_EQ(mag.pixel(31, 31) | 0xFF000000u, qRgb(200, 0, 0));
    EXPECT_EQ(mag.pixel(32, 32) | 0xFF000000u, qRgb(0, 0, 0));
    EXPECT_EQ(mag.pixel(15, 40) | 0xFF000000u, qRgb(255, 255, 255)) << "left of the screen";
    EXPECT_EQ(mag.pixel(40, 15) | 0xFF000000u, qRgb(255, 255, 255)) << "above the screen";
}

TEST_F(Sampling, RepaintShowsTheLastSampleAgain)
{
    setDesktopPixel(QPoint(10, 10), kWhite);
    storeMethod(QStringLiteral("1"));
    start();
    screen.cursor = QPoint(10, 10);
    tick();
    const QImage sampled = ui->magnifier->canvas();

    ui->magnifier->fill(Qt::green); // covered by something else
    screen.desktop.fill(Qt::blue);  // the screen has changed since, but no tick has run
    askToRepaint(ui->magnifier);
    EXPECT_EQ(ui->magnifier->canvas(), sampled);
}

TEST_F(Sampling, SinglePixelMagnifierRepaintsOnlyWhenThePixelChanges)
{
    setDesktopPixel(QPoint(10, 10), makeColor(0, 128, 255));
    PickerWindow& f = start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    PaintCounter counter;
    ui->magnifier->installEventFilter(&counter);

    screen.cursor = QPoint(10, 10);
    tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints >= 1; }, kPaintTimeoutMs));
    EXPECT_TRUE(ui->magnifier->canvas().pixel(0, 0) == ui->magnifier->canvas().pixel(47, 47));
    EXPECT_EQ(ui->magnifier->canvas().pixel(20, 30) | 0xFF000000u, qRgb(0, 128, 255));

    // Resting on the same colour: nothing is repainted, tick after tick.
    const int settled = counter.paints;
    for (int i = 0; i < 5; ++i) {
        tick();
        paintEverythingAsked(ui->redBar);
    }
    EXPECT_EQ(counter.paints, settled);

    screen.cursor = QPoint(11, 10);
    tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > settled; }, kPaintTimeoutMs));
    EXPECT_EQ(ui->magnifier->canvas().pixel(47, 0) | 0xFF000000u, qRgb(0, 0, 0));
}

TEST_F(Sampling, AfterAMethodChangeTheMagnifierShowsTheNewSample)
{
    setDesktopPixel(QPoint(10, 10), makeColor(0, 128, 255));
    setDesktopPixel(QPoint(8, 8), makeColor(255, 0, 0));
    PickerWindow& f = start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    screen.cursor = QPoint(10, 10);
    tick();
    paintEverythingAsked(ui->redBar);

    answerOptions(2, true);
    ui->optionsButton->click();
    tick();
    paintEverythingAsked(ui->redBar);
    EXPECT_EQ(ui->magnifier->canvas().pixel(0, 0) | 0xFF000000u, qRgb(255, 0, 0));

    // Back to single pixels over the same pixel as before: the panel's colour is as it
    // was, yet the 5 × 5 block must not stay on the magnifier.
    answerOptions(0, true);
    ui->optionsButton->click();
    tick();
    paintEverythingAsked(ui->redBar);
    EXPECT_EQ(ui->magnifier->canvas().pixel(0, 0) | 0xFF000000u, qRgb(0, 128, 255));
    EXPECT_EQ(ui->magnifier->canvas().pixel(47, 47) | 0xFF000000u, qRgb(0, 128, 255));
}

TEST_F(Sampling, AMethodAboveTwoSamplesNothingAndCaptureSetsBlack)
{
    storeMethod(QStringLiteral("3"));
    screen.desktop.fill(Qt::white);
    PickerWindow& f = start();
    const QImage magnifier = ui->magnifier->canvas();
    f.setCurrentColour(makeColor(9, 9, 9));
    ui->captureButton->click();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Выбор: ..."));

    const int grabs = screen.grabCount;
    screen.cursor = QPoint(5, 5);
    tick();
    EXPECT_EQ(screen.grabCount, grabs);
    EXPECT_EQ(f.currentColour(), 0u);
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#000000"));
    askToRepaint(ui->magnifier);
    EXPECT_EQ(ui->magnifier->canvas(), magnifier);
    EXPECT_EQ(ui->CoordsLbl->text(), QStringLiteral("x=5\ry=5"));
}

TEST_F(Sampling, AnUnreadableScreenIsReportedOnceAndNeverPassesForBlack)
{
    screen.readable = false;
    PickerWindow& f = start();
    ASSERT_EQ(dialogs.messages(), QStringList{PickerWindow::screenUnreadableText()});

    f.setCurrentColour(makeColor(10, 20, 30));
    ui->captureButton->click();
    for (int i = 0; i < 3; ++i) {
        tick();
    }
    EXPECT_EQ(f.currentColour(), makeColor(10, 20, 30));
    EXPECT_EQ(dialogs.messages().size(), 1);
    askToRepaint(ui->magnifier);
    EXPECT_NE(ui->magnifier->canvas().pixel(24, 24) | 0xFF000000u, qRgb(0, 0, 0));

    // The sliders and fields still work.
    ui->blueSlider->setValue(255);
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#0a14ff"));
}

TEST_F(Sampling, SamplesAboutTwentyTimesASecond)
{
    setDesktopPixel(QPoint(3, 4), kWhite);
    start();
    ui->captureButton->click();
    screen.cursor = QPoint(3, 4);
    // The moments the window samples the screen, by the real timer. A busy machine can
    // only make ticks late, never bring more of them: twenty gaps take at least about a
    // second (a coarse timer may fire 5 % early), and of those gaps the shortest is near
    // 50 ms (20 a second).
    QElapsedTimer clock;
    std::vector<qint64> stamps;
    QObject receiver; // gone before the stamps are
    QObject::connect(ui->samplingTimer, &QTimer::timeout, &receiver,
                     [&] { stamps.push_back(clock.elapsed()); });
    clock.start();
    ui->samplingTimer->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stamps.size() > 20; }, 60000)) << stamps.size();
    const qint64 gaps = static_cast<qint64>(stamps.size()) - 1;
    EXPECT_GE(stamps.back() - stamps.front(), gaps * 475 / 10)
        << gaps << " samples in " << stamps.back() - stamps.front() << " ms";
    qint64 shortest = std::numeric_limits<qint64>::max();
    for (std::size_t i = 1; i < stamps.size(); ++i) {
        shortest = std::min(shortest, stamps[i] - stamps[i - 1]);
    }
    EXPECT_LE(shortest, 75) << "no two samples closer than " << shortest << " ms";
    EXPECT_EQ(ui->htmlReadout->text(), QLatin1String("#ffffff"));
    EXPECT_EQ(ui->CoordsLbl->text(), QStringLiteral("x=3\ry=4"));
}

TEST(ScreenSampler, ReadsTheBlockCentredOnThePointInOneGrab)
{
    QImage desktop(8, 8, QImage::Format_RGB32);
    desktop.fill(Qt::black);
    desktop.setPixel(2, 2, qRgb(90, 0, 0));
    platform::FakeScreenReader screen(desktop);

    const auto sample = sampleScreen(screen, QPoint(3, 3), 1);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->colour, makeColor(10, 0, 0));
    EXPECT_EQ(sample->block.size(), QSize(3, 3));
    EXPECT_EQ(sample->block.pixel(0, 0) | 0xFF000000u, qRgb(90, 0, 0));
    EXPECT_EQ(screen.grabCount, 1);
    EXPECT_FALSE(sampleScreen(screen, QPoint(3, 3), 3));
}
