// Capture mode: entered with the button, ended by a press that reaches the window.
#include "tests/tintrel/TintrelFixture.h"

#include <QTest>

using namespace tintrel;
using namespace tintrel::testing;

using CaptureMode = PickerTest;

namespace {

// A spot of the client area with no control on it.
const QPoint kBareSpot(3, 3);

} // namespace

TEST_F(CaptureMode, TheCaptionNamesTheMethodWhileTheButtonIsDisabled)
{
    // Each case writes the stored method into a fresh settings file before the window starts. "7"
    // is outside the known values, so it gets the caption without a name.
    const struct
    {
        const char* stored;
        const char* caption;
    } cases[] = {
        {"0", "Выбор: Одиночный пиксел..."},
        {"1", "Выбор: 3x3 в середине..."},
        {"2", "Выбор: 5x5 в середине..."},
        {"7", "Выбор: ..."},
    };
    for (const auto& c : cases) {
        newSettingsFile();
        storeMethod(QLatin1String(c.stored));
        PickerWindow& f = start();
        EXPECT_FALSE(f.captureMode());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Tintrel"));
        // Before capture the title is the program name; the click changes it to the caption and
        // disables the button.
        QTest::mouseClick(ui->captureButton, Qt::LeftButton);
        EXPECT_TRUE(f.captureMode());
        EXPECT_FALSE(ui->captureButton->isEnabled());
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.caption));
    }
}

TEST_F(CaptureMode, APressOnABareSpotEndsItKeepingTheLastSample)
{
    setDesktopPixel(QPoint(4, 4), makeColor(0x11, 0x22, 0x33));
    PickerWindow& f = start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ui->captureButton->click();
    screen.cursor = QPoint(4, 4);
    // tick() takes a sample at screen.cursor, which was set on the desktop pixel at 4,4, so the
    // readout shows its colour.
    tick();
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#112233"));

    // kBareSpot has no control on it, so the press reaches the window itself, and that ends
    // capture.
    QTest::mouseClick(&f, Qt::LeftButton, {}, kBareSpot);
    EXPECT_FALSE(f.captureMode());
    EXPECT_TRUE(ui->captureButton->isEnabled());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tintrel"));

    screen.cursor = QPoint(0, 0);
    // Once capture is off, a tick at another spot changes neither the readout nor the current
    // colour, so the last sample stays.
    tick();
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#112233"));
    EXPECT_EQ(f.currentColour(), makeColor(0x11, 0x22, 0x33));

    // Off, a press does nothing more than any press.
    QTest::mouseClick(&f, Qt::LeftButton, {}, kBareSpot);
    EXPECT_FALSE(f.captureMode());
}

TEST_F(CaptureMode, PressesOnTheWindowsOwnControlsDoNotEndIt)
{
    PickerWindow& f = start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ui->captureButton->click();
    QWidget* controls[] = {ui->CoordsLbl, ui->htmlLabel,   ui->colourSwatch,
                           ui->magnifier, ui->redBarFrame, ui->redField};
    for (QWidget* control : controls) {
        // Each of these controls takes the press itself, so the press never reaches the window and
        // capture goes on.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(f.captureMode()) << control->objectName().toStdString();
    }
    // The disabled capture button takes no presses: its spot is bare.
    QTest::mouseClick(ui->captureButton, Qt::LeftButton);
    EXPECT_FALSE(f.captureMode());
}

TEST_F(CaptureMode, LosingActivationTakesTheMouseSoTheNextPressAnywhereEndsIt)
{
    PickerWindow& f = start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

    // The handler is run by name. Outside capture mode it does not grab the mouse.
    runHandler(f, "takePointerWhenDeactivated");
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "nothing is grabbed outside capture mode";

    ui->captureButton->click();
    runHandler(f, "takePointerWhenDeactivated");
    // In capture mode the window holds the mouse, so presses go to it and not to the control under
    // the cursor.
    EXPECT_EQ(QWidget::mouseGrabber(), &f);

    // With the mouse held, even a press over one of its own controls comes to the window.
    QTest::mouseClick(ui->CoordsLbl, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(f.captureMode());
    // Ending capture gives the mouse back and puts the title back.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tintrel"));
}

TEST_F(CaptureMode, OtherButtonsDoNotEndIt)
{
    PickerWindow& f = start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ui->captureButton->click();
    // Only a left press ends capture; a right press on the same bare spot leaves it on.
    QTest::mouseClick(&f, Qt::RightButton, {}, kBareSpot);
    EXPECT_TRUE(f.captureMode());
}

TEST_F(CaptureMode, ClosingTheWindowStopsSamplingAndGivesTheMouseBack)
{
    PickerWindow& f = start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ui->samplingTimer->start();
    ui->captureButton->click();
    runHandler(f, "takePointerWhenDeactivated");
    // Closing must stop the timer that takes samples and give up the grab taken when the window
    // lost activation.
    f.close();
    EXPECT_FALSE(ui->samplingTimer->isActive());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}
