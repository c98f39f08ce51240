// Capture through the desktop's screenshot portal (Wayland, Xwayland): a frozen picture to
// point into, the desktop's own picker where the picture is refused, one message where
// both are.
#include "tests/tintrel/TintrelFixture.h"

#include "platform/testing/FakeScreenPortal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

using namespace tintrel;
using namespace tintrel::testing;

namespace {

QList<QWidget*> frozenWindows()
{
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("FrozenScreen") && window->isVisible()) {
            windows.append(window);
        }
    }
    return windows;
}

// The pointer moves over the frozen picture to `at`. Sent straight to the window: a
// synthesised move to where Qt last saw the pointer would be dropped as no move.
void movePointer(QWidget* frozen, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), frozen->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(frozen, &move);
}

class PortalPicker : public PickerTest
{
protected:
    PortalPicker()
    {
        portal = &fakePortal;
        // The desktop as the portal pictures it: the first monitor's device pixels, black
        // with two marked pixels.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen->geometry().size() * screen->devicePixelRatio();
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
        picture.setPixel(10, 20, qRgb(0x33, 0x66, 0x99));
        picture.setPixel(30, 40, qRgb(0xab, 0xcd, 0xef));
        fakePortal.screenshot = picture;
    }

    ~PortalPicker() override { QTest::qWait(0); } // the frozen windows go once idle

    QWidget* startCapture()
    {
        ui->captureButton->click();
        EXPECT_TRUE(QTest::qWaitFor([] { return !frozenWindows().isEmpty(); }, 2000));
        const QList<QWidget*> windows = frozenWindows();
        return windows.isEmpty() ? nullptr : windows.first();
    }

    platform::FakeScreenPortal fakePortal;
};

} // namespace

TEST_F(PortalPicker, OutsideCaptureNothingIsReadAndNothingReported)
{
    start();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "the portal may give the screen later";
    const QString coordinates = ui->CoordsLbl->text();
    const int grabs = screen.grabCount;
    tick();
    EXPECT_EQ(screen.grabCount, grabs);
    EXPECT_EQ(ui->CoordsLbl->text(), coordinates);
    EXPECT_EQ(fakePortal.screenshotRequests, 0);
}

TEST_F(PortalPicker, TheFrozenPictureIsSampledWhereThePointerIsAndTheClickTakesItsPoint)
{
    PickerWindow& f = start();
    QWidget* frozen = startCapture();
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(frozenWindows().size(), QGuiApplication::screens().size()) << "one per monitor";
    EXPECT_TRUE(f.captureMode());
    EXPECT_EQ(fakePortal.screenshotRequests, 1);

    movePointer(frozen, QPoint(30, 40));
    tick();
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#abcdef"));
    EXPECT_EQ(ui->CoordsLbl->text(), QStringLiteral("x=30\ry=40"));
    EXPECT_EQ(ui->greenSlider->value(), 0xcd);

    // The press takes the colour under it, even before a tick has seen it there.
    QTest::mouseClick(frozen, Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_FALSE(f.captureMode());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tintrel"));
    EXPECT_EQ(f.currentColour(), makeColor(0x33, 0x66, 0x99));
    EXPECT_TRUE(frozenWindows().isEmpty());

    // Capture is over: the sliders are the user's again.
    tick();
    ui->redSlider->setValue(1);
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#016699"));
    EXPECT_EQ(fakePortal.colourRequests, 0);
}

TEST_F(PortalPicker, EscapeAndOtherButtonsLeaveAsTheDesignedWaysOutDo)
{
    PickerWindow& f = start();
    QWidget* frozen = startCapture();
    ASSERT_NE(frozen, nullptr);
    movePointer(frozen, QPoint(30, 40));
    tick();
    ASSERT_EQ(ui->htmlReadout->text(), QStringLiteral("#abcdef"));
    QTest::mouseClick(frozen, Qt::RightButton, {}, QPoint(10, 20));
    EXPECT_TRUE(f.captureMode()) << "only a left press picks";

    QTest::keyClick(frozen, Qt::Key_Escape);
    EXPECT_FALSE(f.captureMode());
    EXPECT_TRUE(frozenWindows().isEmpty());
    EXPECT_EQ(f.currentColour(), makeColor(0xab, 0xcd, 0xef)) << "the last tick's colour stays";
}

TEST_F(PortalPicker, ARefusedPictureFallsBackToTheDesktopsPicker)
{
    fakePortal.screenshot.reset();
    fakePortal.colour = QColor(0x12, 0x34, 0x56);
    PickerWindow& f = start();
    ui->captureButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.captureMode(); }, 2000));
    EXPECT_EQ(fakePortal.colourRequests, 1);
    EXPECT_EQ(f.currentColour(), makeColor(0x12, 0x34, 0x56));
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#123456"));
    EXPECT_TRUE(frozenWindows().isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(PortalPicker, BothRefusedSayOnceInRussianAndTheSlidersStillWork)
{
    fakePortal.screenshot.reset();
    fakePortal.colour.reset();
    PickerWindow& f = start();
    f.setCurrentColour(makeColor(1, 2, 3));
    ui->captureButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.captureMode(); }, 2000));
    EXPECT_EQ(dialogs.messages(), QStringList{PickerWindow::portalRefusedText()});
    EXPECT_TRUE(PickerWindow::portalRefusedText().startsWith(QStringLiteral("Рабочий стол")));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tintrel"));
    EXPECT_EQ(f.currentColour(), makeColor(1, 2, 3));

    ui->blueField->setText(QStringLiteral("200"));
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#0102c8"));
}

TEST_F(PortalPicker, AnAnswerAfterCaptureEndedIsIgnored)
{
    PickerWindow& f = start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ui->captureButton->click();
    // Ended by a press on a bare spot of the window before the portal answered.
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_FALSE(f.captureMode());
    // The portal's picture arrives only now, and whatever it starts has run.
    emit fakePortal.screenshotTaken(*fakePortal.screenshot);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.captureMode());
    EXPECT_TRUE(frozenWindows().isEmpty());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}
