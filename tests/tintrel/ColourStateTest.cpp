// The current colour in the sliders and everything that follows it.
#include "tests/tintrel/TintrelFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace tintrel;
using namespace tintrel::testing;

namespace {

// Forces the alpha byte to opaque, so the pixel compares equal to a qRgb value whatever alpha the
// canvas format stores.
QRgb canvasPixel(const PaintBox* box, int x, int y)
{
    return box->canvas().pixel(x, y) | 0xFF000000u;
}

// True when every pixel matches colour once both have their alpha forced opaque; an image with no
// pixels counts as uniform.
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
    for (const TThinTrackBar* track : {ui->redSlider, ui->greenSlider, ui->blueSlider}) {
        EXPECT_EQ(track->value(), 0);
    }
    for (const QLineEdit* edit : {ui->redField, ui->greenField, ui->blueField}) {
        EXPECT_EQ(edit->text(), QStringLiteral("0"));
    }
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#000000"));
    EXPECT_EQ(ui->decimalReadout->text(), QStringLiteral("0"));
    EXPECT_TRUE(uniform(ui->colourSwatch->canvas(), qRgb(0, 0, 0)));
    EXPECT_TRUE(uniform(ui->nearestSwatch->canvas(), qRgb(0, 0, 0)));
    // Each bar sweeps its own channel across the strip while holding the other two, so at black
    // the red bar starts at black and green column 127 reaches 254.
    EXPECT_EQ(canvasPixel(ui->redBar, 0, 3), qRgb(0, 0, 0));
    EXPECT_EQ(canvasPixel(ui->greenBar, 127, 6), qRgb(0, 254, 0));
}

TEST_F(ColourState, SwatchesEditsAndReadoutsFollowTheSliders)
{
    struct Case
    {
        ColorRef colour;
        const char* html;
        const char* decimal;
    };
    // Decimal readouts put red in the low byte: 255,128,0 gives 255 + 128 × 256 = 33023, and pure
    // blue gives 255 × 65536 = 16711680.
    const Case cases[] = {
        {makeColor(255, 0, 0), "#ff0000", "255"},
        {makeColor(0, 255, 0), "#00ff00", "65280"},
        {makeColor(0, 0, 255), "#0000ff", "16711680"},
        {makeColor(255, 255, 255), "#ffffff", "16777215"},
        {makeColor(18, 52, 86), "#123456", "5649426"},
        {makeColor(255, 128, 0), "#ff8000", "33023"},
    };
    PickerWindow& f = start();
    for (const Case& c : cases) {
        // The colour is set through the window rather than the sliders, so the fields and the
        // swatch must be refreshed by that route too.
        f.setCurrentColour(c.colour);
        EXPECT_EQ(ui->htmlReadout->text(), QLatin1String(c.html));
        EXPECT_EQ(ui->decimalReadout->text(), QLatin1String(c.decimal));
        EXPECT_EQ(ui->redField->text(), QString::number(redOf(c.colour))) << c.html;
        EXPECT_EQ(ui->greenField->text(), QString::number(greenOf(c.colour))) << c.html;
        EXPECT_EQ(ui->blueField->text(), QString::number(blueOf(c.colour))) << c.html;
        EXPECT_TRUE(uniform(ui->colourSwatch->canvas(), rgbOf(c.colour))) << c.html;
    }
}

TEST_F(ColourState, MovingASliderRedrawsTheOtherTwoBarsOnly)
{
    // The window is never shown, so only the slider's own handler draws on the bars.
    start();
    ui->greenSlider->setValue(100);
    // Column 127 of a bar holds 254 in its own channel and column 0 holds 0, while the other two
    // channels carry the current values.
    EXPECT_EQ(canvasPixel(ui->redBar, 127, 0), qRgb(254, 100, 0));
    EXPECT_EQ(canvasPixel(ui->blueBar, 0, 6), qRgb(0, 100, 0));

    ui->redSlider->setValue(200);
    // Column 10 of the green bar has green 20, twice the column, with red now 200.
    EXPECT_EQ(canvasPixel(ui->greenBar, 10, 3), qRgb(200, 20, 0));
    EXPECT_EQ(canvasPixel(ui->blueBar, 64, 3), qRgb(200, 100, 128));
    // The red bar still shows what the green move drew: its own move left it alone.
    EXPECT_EQ(canvasPixel(ui->redBar, 127, 0), qRgb(254, 100, 0));
    EXPECT_EQ(canvasPixel(ui->redBar, 0, 0), qRgb(0, 100, 0));

    // Its own repaint draws the same gradient, whatever red is.
    askToRepaint(ui->redBar);
    EXPECT_EQ(canvasPixel(ui->redBar, 127, 6), qRgb(254, 100, 0));
    // Column 1 gives red 2, while green stays 100 from the earlier move.
    EXPECT_EQ(canvasPixel(ui->redBar, 1, 6), qRgb(2, 100, 0));
}

TEST_F(ColourState, TypingANumberSetsTheChannelWithoutRewritingTheText)
{
    PickerWindow& f = start();
    f.setCurrentColour(makeColor(1, 2, 3));

    // 300 lies past 255, so the slider keeps 2 and the readout still shows the old colour, yet the
    // field is not corrected.
    typeInto(ui->greenField, QStringLiteral("300"));
    EXPECT_EQ(ui->greenSlider->value(), 2);
    EXPECT_EQ(ui->greenField->text(), QStringLiteral("300"));
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#010203"));

    typeInto(ui->greenField, QStringLiteral("12"));
    EXPECT_EQ(ui->greenSlider->value(), 12);
    EXPECT_EQ(ui->greenField->text(), QStringLiteral("12"));
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#010c03"));

    // Leading zeros stay as typed: the field is not rewritten while the user types.
    typeInto(ui->greenField, QStringLiteral("040"));
    EXPECT_EQ(ui->greenSlider->value(), 40);
    EXPECT_EQ(ui->greenField->text(), QStringLiteral("040"));

    typeInto(ui->redField, QStringLiteral("ab"));
    // Letters are not a number, so red stays 1 and the text is left as typed.
    EXPECT_EQ(ui->redSlider->value(), 1);
    EXPECT_EQ(ui->redField->text(), QStringLiteral("ab"));
    // Another route rewrites a field the channel no longer matches.
    ui->redSlider->setValue(9);
    EXPECT_EQ(ui->redField->text(), QStringLiteral("9"));

    // At most three characters.
    typeInto(ui->blueField, QStringLiteral("1234"));
    // The field's length limit cuts 1234 to 123, which is in range and applied.
    EXPECT_EQ(ui->blueField->text(), QStringLiteral("123"));
    EXPECT_EQ(ui->blueSlider->value(), 123);

    // Key by key, every prefix that is a whole number takes effect as it is typed.
    ui->blueField->selectAll();
    QTest::keyClicks(ui->blueField, QStringLiteral("300"));
    EXPECT_EQ(ui->blueField->text(), QStringLiteral("300"));
    // Typing 3 sets 3, then 30 sets 30; 300 is out of range, so the slider stays at 30.
    EXPECT_EQ(ui->blueSlider->value(), 30);
}

TEST_F(ColourState, UpDownStepsByOneAndStopsAtTheEnds)
{
    PickerWindow& f = start();
    f.setCurrentColour(makeColor(0, 0, 254));

    // Starting from 254, one click reaches the top, and a second one is held at 255.
    QTest::mouseClick(ui->blueArrows->upButton(), Qt::LeftButton);
    EXPECT_EQ(ui->blueSlider->value(), 255);
    EXPECT_EQ(ui->blueField->text(), QStringLiteral("255"));
    QTest::mouseClick(ui->blueArrows->upButton(), Qt::LeftButton);
    EXPECT_EQ(ui->blueSlider->value(), 255) << "no wrap-around";
    EXPECT_EQ(ui->blueField->text(), QStringLiteral("255"));

    QTest::mouseClick(ui->redArrows->downButton(), Qt::LeftButton);
    // Red is already 0, so Down leaves it there and the field still reads 0.
    EXPECT_EQ(ui->redSlider->value(), 0);
    EXPECT_EQ(ui->redField->text(), QStringLiteral("0"));

    // The arrows start from the typed number; the Up and Down keys in the field step too.
    typeInto(ui->greenField, QStringLiteral("77"));
    QTest::mouseClick(ui->greenArrows->upButton(), Qt::LeftButton);
    EXPECT_EQ(ui->greenSlider->value(), 78);
    QTest::keyClick(ui->greenField, Qt::Key_Down);
    QTest::keyClick(ui->greenField, Qt::Key_Down);
    // Two Down presses from 78 give 76, and unlike typing, stepping rewrites the field.
    EXPECT_EQ(ui->greenSlider->value(), 76);
    EXPECT_EQ(ui->greenField->text(), QStringLiteral("76"));
}

TEST_F(ColourState, SliderKeysStepByFourAndPageBySixteen)
{
    start();
    ui->redSlider->setFocus();
    QTest::keyClick(ui->redSlider, Qt::Key_Right);
    // One arrow key moves by 4, then PageUp adds 16 to reach 20, which is 0x14 in the HTML
    // readout.
    EXPECT_EQ(ui->redSlider->value(), 4);
    QTest::keyClick(ui->redSlider, Qt::Key_PageUp);
    EXPECT_EQ(ui->redSlider->value(), 20);
    EXPECT_EQ(ui->redField->text(), QStringLiteral("20"));
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#140000"));
    QTest::keyClick(ui->redSlider, Qt::Key_End);
    // End jumps to the maximum, 255.
    EXPECT_EQ(ui->redSlider->value(), 255);

    // Values set in code outside 0..255 are clamped at either end rather than rejected.
    ui->greenSlider->setValue(300);
    EXPECT_EQ(ui->greenSlider->value(), 255) << "sliders clamp";
    ui->greenSlider->setValue(-4);
    EXPECT_EQ(ui->greenSlider->value(), 0);
}

TEST_F(ColourState, EachSliderChangeUpdatesOnlyItsOwnField)
{
    start();
    // The red field holds text that no slider value would produce, so any rewrite of it would show
    // up.
    typeInto(ui->redField, QStringLiteral("x"));
    ui->greenSlider->setValue(50);
    EXPECT_EQ(ui->redField->text(), QStringLiteral("x"));
    EXPECT_EQ(ui->greenField->text(), QStringLiteral("50"));
    EXPECT_EQ(ui->blueField->text(), QStringLiteral("0"));
}

TEST_F(ColourState, NearestColourOnATrueColourDisplayIsTheColourItself)
{
    PickerWindow& f = start(24);
    f.setCurrentColour(makeColor(0x13, 0x57, 0x9b));
    // The two canvases are compared as whole images, so size and every pixel must match.
    EXPECT_EQ(ui->nearestSwatch->canvas(), ui->colourSwatch->canvas());

    QSignalSpy moves(ui->redSlider, &QSlider::valueChanged);
    QSignalSpy greenMoves(ui->greenSlider, &QSlider::valueChanged);
    // A double click on a nearest swatch that already matches must move neither the red nor the
    // green slider, and must leave the colour as it was.
    QTest::mouseDClick(ui->nearestSwatch, Qt::LeftButton);
    EXPECT_EQ(moves.count() + greenMoves.count(), 0);
    EXPECT_EQ(f.currentColour(), makeColor(0x13, 0x57, 0x9b));
}

TEST_F(ColourState, DoubleClickTakesTheNearestColourOfAHighColourDisplay)
{
    PickerWindow& f = start(16);
    f.setCurrentColour(makeColor(0x13, 0x57, 0x9b));
    // At 16 the low bits drop as nearestSolidColour shows: 0x13 becomes 0x10, 0x57 becomes 0x54
    // and 0x9b becomes 0x98.
    EXPECT_TRUE(uniform(ui->nearestSwatch->canvas(), qRgb(0x10, 0x54, 0x98)));

    QTest::mouseDClick(ui->nearestSwatch, Qt::LeftButton);
    // The double click adopts the shown colour, so the readouts, the blue field (0x98 = 152) and
    // the main swatch all follow.
    EXPECT_EQ(f.currentColour(), makeColor(0x10, 0x54, 0x98));
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#105498"));
    EXPECT_EQ(ui->blueField->text(), QStringLiteral("152"));
    EXPECT_TRUE(uniform(ui->colourSwatch->canvas(), qRgb(0x10, 0x54, 0x98)));
}
