// The current colour in the sliders and everything that follows it.
#include "tests/tintrel/TintrelFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace tintrel;
using namespace tintrel::testing;

namespace {

QRgb canvasPixel(const PaintBox* box, int x, int y)
{
    return box->canvas().pixel(x, y) | 0xFF000000u;
}

bool uniform(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000u) != (colour | 0xFF000000u)) {
                return false;
            }
        }
    }
    return true;
}

// Replaces the field's text in one edit, as pasting does.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);
}

} // namespace

using ColourState = PickerTest;

TEST_F(ColourState, StartsBlackWithEveryControlInStep)
{
    start();
    for (const TThinTrackBar* track : {ui->TrackR, ui->TrackG, ui->TrackB}) {
        EXPECT_EQ(track->value(), 0);
    }
    for (const QLineEdit* edit : {ui->EditR, ui->EditG, ui->EditB}) {
        EXPECT_EQ(edit->text(), QStringLiteral("0"));
    }
    EXPECT_EQ(ui->HexOutEdit->text(), QStringLiteral("#000000"));
    EXPECT_EQ(ui->DecOutEdit->text(), QStringLiteral("0"));
    EXPECT_TRUE(uniform(ui->ColourPnl->canvas(), qRgb(0, 0, 0)));
    EXPECT_TRUE(uniform(ui->SolidColPnl->canvas(), qRgb(0, 0, 0)));
    EXPECT_EQ(canvasPixel(ui->RedBox, 0, 3), qRgb(0, 0, 0));
    EXPECT_EQ(canvasPixel(ui->GreenBox, 127, 6), qRgb(0, 254, 0));
}

TEST_F(ColourState, SwatchesEditsAndReadoutsFollowTheSliders)
{
    struct Case
    {
        ColorRef colour;
        const char* html;
        const char* decimal;
    };
    const Case cases[] = {
        {makeColor(255, 0, 0), "#ff0000", "255"},
        {makeColor(0, 255, 0), "#00ff00", "65280"},
        {makeColor(0, 0, 255), "#0000ff", "16711680"},
        {makeColor(255, 255, 255), "#ffffff", "16777215"},
        {makeColor(18, 52, 86), "#123456", "5649426"},
        {makeColor(255, 128, 0), "#ff8000", "33023"},
    };
    TMainForm& f = start();
    for (const Case& c : cases) {
        f.setCurrentColour(c.colour);
        EXPECT_EQ(ui->HexOutEdit->text(), QLatin1String(c.html));
        EXPECT_EQ(ui->DecOutEdit->text(), QLatin1String(c.decimal));
        EXPECT_EQ(ui->EditR->text(), QString::number(redOf(c.colour))) << c.html;
        EXPECT_EQ(ui->EditG->text(), QString::number(greenOf(c.colour))) << c.html;
        EXPECT_EQ(ui->EditB->text(), QString::number(blueOf(c.colour))) << c.html;
        EXPECT_TRUE(uniform(ui->ColourPnl->canvas(), rgbOf(c.colour))) << c.html;
    }
}

TEST_F(ColourState, MovingASliderRedrawsTheOtherTwoBarsOnly)
{
    // The window is never shown, so only the slider's own handler draws on the bars.
    start();
    ui->TrackG->setValue(100);
    EXPECT_EQ(canvasPixel(ui->RedBox, 127, 0), qRgb(254, 100, 0));
    EXPECT_EQ(canvasPixel(ui->BlueBox, 0, 6), qRgb(0, 100, 0));

    ui->TrackR->setValue(200);
    EXPECT_EQ(canvasPixel(ui->GreenBox, 10, 3), qRgb(200, 20, 0));
    EXPECT_EQ(canvasPixel(ui->BlueBox, 64, 3), qRgb(200, 100, 128));
    // The red bar still shows what the green move drew: its own move left it alone.
    EXPECT_EQ(canvasPixel(ui->RedBox, 127, 0), qRgb(254, 100, 0));
    EXPECT_EQ(canvasPixel(ui->RedBox, 0, 0), qRgb(0, 100, 0));

    // Its own repaint draws the same gradient, whatever red is.
    askToRepaint(ui->RedBox);
    EXPECT_EQ(canvasPixel(ui->RedBox, 127, 6), qRgb(254, 100, 0));
    EXPECT_EQ(canvasPixel(ui->RedBox, 1, 6), qRgb(2, 100, 0));
}

TEST_F(ColourState, TypingANumberSetsTheChannelWithoutRewritingTheText)
{
    TMainForm& f = start();
    f.setCurrentColour(makeColor(1, 2, 3));

    typeInto(ui->EditG, QStringLiteral("300"));
    EXPECT_EQ(ui->TrackG->value(), 2);
    EXPECT_EQ(ui->EditG->text(), QStringLiteral("300"));
    EXPECT_EQ(ui->HexOutEdit->text(), QStringLiteral("#010203"));

    typeInto(ui->EditG, QStringLiteral("12"));
    EXPECT_EQ(ui->TrackG->value(), 12);
    EXPECT_EQ(ui->EditG->text(), QStringLiteral("12"));
    EXPECT_EQ(ui->HexOutEdit->text(), QStringLiteral("#010c03"));

    // Leading zeros stay as typed: the field is not rewritten while the user types.
    typeInto(ui->EditG, QStringLiteral("040"));
    EXPECT_EQ(ui->TrackG->value(), 40);
    EXPECT_EQ(ui->EditG->text(), QStringLiteral("040"));

    typeInto(ui->EditR, QStringLiteral("ab"));
    EXPECT_EQ(ui->TrackR->value(), 1);
    EXPECT_EQ(ui->EditR->text(), QStringLiteral("ab"));
    // Another route rewrites a field the channel no longer matches.
    ui->TrackR->setValue(9);
    EXPECT_EQ(ui->EditR->text(), QStringLiteral("9"));

    // At most three characters.
    typeInto(ui->EditB, QStringLiteral("1234"));
    EXPECT_EQ(ui->EditB->text(), QStringLiteral("123"));
    EXPECT_EQ(ui->TrackB->value(), 123);

    // Key by key, every prefix that is a whole number takes effect as it is typed.
    ui->EditB->selectAll();
    QTest::keyClicks(ui->EditB, QStringLiteral("300"));
    EXPECT_EQ(ui->EditB->text(), QStringLiteral("300"));
    EXPECT_EQ(ui->TrackB->value(), 30);
}

TEST_F(ColourState, UpDownStepsByOneAndStopsAtTheEnds)
{
    TMainForm& f = start();
    f.setCurrentColour(makeColor(0, 0, 254));

    QTest::mouseClick(ui->UpDownB->upButton(), Qt::LeftButton);
    EXPECT_EQ(ui->TrackB->value(), 255);
    EXPECT_EQ(ui->EditB->text(), QStringLiteral("255"));
    QTest::mouseClick(ui->UpDownB->upButton(), Qt::LeftButton);
    EXPECT_EQ(ui->TrackB->value(), 255) << "no wrap-around";
    EXPECT_EQ(ui->EditB->text(), QStringLiteral("255"));

    QTest::mouseClick(ui->UpDownR->downButton(), Qt::LeftButton);
    EXPECT_EQ(ui->TrackR->value(), 0);
    EXPECT_EQ(ui->EditR->text(), QStringLiteral("0"));

    // The arrows start from the typed number; the Up and Down keys in the field step too.
    typeInto(ui->EditG, QStringLiteral("77"));
    QTest::mouseClick(ui->UpDownG->upButton(), Qt::LeftButton);
    EXPECT_EQ(ui->TrackG->value(), 78);
    QTest::keyClick(ui->EditG, Qt::Key_Down);
    QTest::keyClick(ui->EditG, Qt::Key_Down);
    EXPECT_EQ(ui->TrackG->value(), 76);
    EXPECT_EQ(ui->EditG->text(), QStringLiteral("76"));
}

TEST_F(ColourState, SliderKeysStepByFourAndPageBySixteen)
{
    start();
    ui->TrackR->setFocus();
    QTest::keyClick(ui->TrackR, Qt::Key_Right);
    EXPECT_EQ(ui->TrackR->value(), 4);
    QTest::keyClick(ui->TrackR, Qt::Key_PageUp);
    EXPECT_EQ(ui->TrackR->value(), 20);
    EXPECT_EQ(ui->EditR->text(), QStringLiteral("20"));
    EXPECT_EQ(ui->HexOutEdit->text(), QStringLiteral("#140000"));
    QTest::keyClick(ui->TrackR, Qt::Key_End);
    EXPECT_EQ(ui->TrackR->value(), 255);

    ui->TrackG->setValue(300);
    EXPECT_EQ(ui->TrackG->value(), 255) << "sliders clamp";
    ui->TrackG->setValue(-4);
    EXPECT_EQ(ui->TrackG->value(), 0);
}

TEST_F(ColourState, EachSliderChangeUpdatesOnlyItsOwnField)
{
    start();
    typeInto(ui->EditR, QStringLiteral("x"));
    ui->TrackG->setValue(50);
    EXPECT_EQ(ui->EditR->text(), QStringLiteral("x"));
    EXPECT_EQ(ui->EditG->text(), QStringLiteral("50"));
    EXPECT_EQ(ui->EditB->text(), QStringLiteral("0"));
}

TEST_F(ColourState, NearestColourOnATrueColourDisplayIsTheColourItself)
{
    TMainForm& f = start(24);
    f.setCurrentColour(makeColor(0x13, 0x57, 0x9b));
    EXPECT_EQ(ui->SolidColPnl->canvas(), ui->ColourPnl->canvas());

    QSignalSpy moves(ui->TrackR, &QSlider::valueChanged);
    QSignalSpy greenMoves(ui->TrackG, &QSlider::valueChanged);
    QTest::mouseDClick(ui->SolidColPnl, Qt::LeftButton);
    EXPECT_EQ(moves.count() + greenMoves.count(), 0);
    EXPECT_EQ(f.currentColour(), makeColor(0x13, 0x57, 0x9b));
}

TEST_F(ColourState, DoubleClickTakesTheNearestColourOfAHighColourDisplay)
{
    TMainForm& f = start(16);
    f.setCurrentColour(makeColor(0x13, 0x57, 0x9b));
    EXPECT_TRUE(uniform(ui->SolidColPnl->canvas(), qRgb(0x10, 0x54, 0x98)));

    QTest::mouseDClick(ui->SolidColPnl, Qt::LeftButton);
    EXPECT_EQ(f.currentColour(), makeColor(0x10, 0x54, 0x98));
    EXPECT_EQ(ui->HexOutEdit->text(), QStringLiteral("#105498"));
    EXPECT_EQ(ui->EditB->text(), QStringLiteral("152"));
    EXPECT_TRUE(uniform(ui->ColourPnl->canvas(), qRgb(0x10, 0x54, 0x98)));
}
