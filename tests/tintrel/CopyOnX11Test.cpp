// Copying a sampled colour and the contrast row on a real X server: the real screen
// reader samples a window of a known colour, the X clipboard carries the text, and the
// ratio is read as a screen reader reads it.
#include "tests/tintrel/PickerControls.h"
#include "tests/tintrel/SolidWindow.h"

#include "colour-picker/copy/CopyCommands.h"

#include "platform/testing/ScriptedDialogs.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tintrel;
using namespace tintrel::testing;

namespace {

// Fixture for tests that need a live X server; each test builds its own picker window with a
// settings file in a temporary directory.
class PickerOnOwnX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Any other platform plugin, such as offscreen, skips the test instead of failing it.
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "needs an X server (tests/support/with-xvfb.sh starts one)";
        }
    }

    // Capture mode over `target`: the sampled colour becomes the current colour.
    void sample(PickerWindow& picker, const PickerControls& ui, const SolidWindow& target,
                const char* expected)
    {
        // When the capture button is disabled, the startCapture handler is run by name instead, so
        // capture starts either way.
        if (!ui.captureButton->isEnabled()) {
            runHandler(picker, "startCapture");
        } else {
            ui.captureButton->click();
        }
        // The real cursor is moved to the target's centre, and the wait lasts until the sampled
        // colour reaches the HTML readout.
        QCursor::setPos(target.mapToGlobal(target.rect().center()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ui.htmlReadout->text() == expected; }))
            << ui.htmlReadout->text().toStdString() << " instead of " << expected;
    }

    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
};

} // namespace

TEST_F(PickerOnOwnX11, CopiesASampledColourAsOklchOntoTheClipboard)
{
    // A window filled with a known colour at a fixed place gives the screen sampling a predictable
    // pixel to read.
    SolidWindow target(QColor(0x12, 0x34, 0x56), QRect(400, 300, 120, 90));
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    PickerWindow picker(
        PickerWindow::Services{nullptr, dir.filePath(QStringLiteral("Tintrel.conf")), 0});
    const PickerControls ui(picker);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));

    sample(picker, ui, target, "#123456");
    // Setting other text first means the later check can only pass once the copy has replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    // The swatch's pop-up menu, its OKLCH item.
    QMenu* menu = testsupport::control<QMenu>(picker, "CopyAsMenu");
    QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(5, 5),
                            ui.colourSwatch->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(ui.colourSwatch, &press);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    testsupport::control<QAction>(picker, "CopyAsOKLCH")->trigger();
    menu->hide();

    const QString expected = QStringLiteral("oklch(31.92% 0.0725 251.17)");
    // The check waits for the expected text instead of reading the clipboard once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text() == expected; }))
        << QGuiApplication::clipboard()->text().toStdString();
    // Choosing the item also makes OKLCH the format that Ctrl+Shift+C uses.
    EXPECT_EQ(picker.copyFormat(), CopyFormat::Oklch);
}

TEST_F(PickerOnOwnX11, TheContrastWithAKeptColourIsReadOutAndFollowsSampling)
{
    SolidWindow light(QColor(0xff, 0xff, 0xff), QRect(400, 300, 120, 90));
    SolidWindow grey(QColor(0x76, 0x76, 0x76), QRect(600, 300, 120, 90));
    light.show();
    grey.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&light));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grey));
    PickerWindow picker(
        PickerWindow::Services{nullptr, dir.filePath(QStringLiteral("Tintrel.conf")), 0});
    const PickerControls ui(picker);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));

    sample(picker, ui, light, "#ffffff");
    // White is kept as the comparison colour, which makes the contrast row appear.
    testsupport::control<QAction>(picker, "RememberForContrast")->trigger();
    QLabel* row = testsupport::control<QLabel>(picker, "ContrastLbl");
    // Waits for the window to be exposed before checking whether the row is visible.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    EXPECT_TRUE(row->isVisible());

    // Capture mode is still on, so moving the cursor over the grey window is enough to sample it.
    QCursor::setPos(grey.mapToGlobal(grey.rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.htmlReadout->text() == "#767676"; }));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(row);
    ASSERT_NE(spoken, nullptr);
    // Grey 0x76 against the kept white gives 4.54:1, read out through the label's accessible name.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return spoken->text(QAccessible::Name) ==
               QStringLiteral("Контраст 4.54:1: обычный текст AA, крупный текст AAA");
    })) << spoken->text(QAccessible::Name).toStdString();
}
