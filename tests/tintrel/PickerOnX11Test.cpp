// The picker on a real X server: the real screen reader samples a window of a known colour,
// and real clicks start and end capture mode.
#include "tests/tintrel/PickerControls.h"
#include "tests/tintrel/SolidWindow.h"

#include "platform/testing/ScriptedDialogs.h"

#include <QCursor>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace tintrel;
using namespace tintrel::testing;

namespace {

void xdotool(const QStringList& arguments)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
        << arguments.join(' ').toStdString();
}

// Screen position of a point of a widget (the test screen is not scaled).
QPoint onScreen(const QWidget* widget, QPoint at)
{
    return widget->mapToGlobal(at);
}

void moveTo(QPoint at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    // The press that follows must land here, not where the pointer was.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == at; }))
        << "the pointer is at " << QCursor::pos().x() << "," << QCursor::pos().y();
}

void clickAt(QPoint at)
{
    moveTo(at);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

TEST(PickerOnX11, CapturesTheColourUnderThePointerAndARealClickEndsIt)
{
    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    SolidWindow target(QColor(0x12, 0x9a, 0xcd));
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));

    PickerWindow picker(
        PickerWindow::Services{nullptr, dir.filePath(QStringLiteral("Tintrel.conf")), 0});
    const PickerControls ui(picker);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    EXPECT_TRUE(dialogs.calls.empty()) << "the X server's screen can be read";

    clickAt(onScreen(ui.captureButton, ui.captureButton->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.captureButton->isEnabled(); }));
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Выбор: Одиночный пиксел..."));

    moveTo(onScreen(&target, QPoint(50, 60)));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return ui.htmlReadout->text() == QStringLiteral("#129acd");
    })) << ui.htmlReadout->text().toStdString();
    EXPECT_EQ(ui.CoordsLbl->text(), QStringLiteral("x=%1\ry=%2").arg(150).arg(160));

    // A real press on a bare spot of the picker ends capture mode; the colour is the one
    // of the last tick, taken on the way there.
    clickAt(onScreen(&picker, QPoint(3, 3)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.captureButton->isEnabled(); }));
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Tintrel"));
    // Ticks go on (the coordinates follow the pointer, twice), the sliders rest.
    const QString kept = ui.htmlReadout->text();
    for (const QPoint at : {QPoint(20, 20), QPoint(30, 40)}) {
        moveTo(onScreen(&target, at));
        const QString coords = QStringLiteral("x=%1\ry=%2").arg(100 + at.x()).arg(100 + at.y());
        ASSERT_TRUE(QTest::qWaitFor([&] { return ui.CoordsLbl->text() == coords; }))
            << ui.CoordsLbl->text().toStdString();
        EXPECT_EQ(ui.htmlReadout->text(), kept);
    }
}

TEST(PickerOnX11, AfterLosingActivationThePressAnywhereOnTheScreenEndsCapture)
{
    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    QFile settings(dir.filePath(QStringLiteral("Tintrel.conf")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nMethod=2\n");
    settings.close();
    SolidWindow target(QColor(0x40, 0x80, 0xc0));
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    PickerWindow picker(PickerWindow::Services{nullptr, settings.fileName(), 0});
    const PickerControls ui(picker);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));

    ui.captureButton->click();
    runHandler(picker,
               "takePointerWhenDeactivated"); // as when another program takes the activation
    // The grab is taken before the handler returns: nothing to wait for.
    ASSERT_EQ(QWidget::mouseGrabber(), &picker);

    // A press on another window: the grab brings it to the picker, which keeps the
    // 5 × 5 average of the one-coloured window under the pointer.
    moveTo(onScreen(&target, QPoint(100, 75)));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return ui.htmlReadout->text() == QLatin1String("#4080c0"); }));
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.captureButton->isEnabled(); }));
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Tintrel"));
    EXPECT_EQ(ui.htmlReadout->text(), QStringLiteral("#4080c0"));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // Without the grab, the disabled capture button takes no press: it ends capture too.
    ui.captureButton->click();
    clickAt(onScreen(ui.captureButton, ui.captureButton->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.captureButton->isEnabled(); }));

    // Far from every window of the program, after losing activation again.
    ui.captureButton->click();
    runHandler(picker, "takePointerWhenDeactivated");
    ASSERT_EQ(QWidget::mouseGrabber(), &picker);
    clickAt(QPoint(5, 1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.captureButton->isEnabled(); }));
}

TEST(PickerOnX11, TheOptionsDialogOpensCentredOnThePicker)
{
    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    PickerWindow picker(
        PickerWindow::Services{nullptr, dir.filePath(QStringLiteral("Tintrel.conf")), 0});
    const PickerControls ui(picker);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    auto* options = picker.findChild<MethodDialog*>(QStringLiteral("MethodDialog"));
    ASSERT_NE(options, nullptr);
    const OptionsControls optionsUi(*options);
    // Looked at once the dialog is on the screen (its show runs inside the click); after a
    // minute without it the dialog is closed and the check below fails.
    QRect shownAt;
    const QDeadlineTimer deadline(60000);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, options, [&] {
        const bool shown =
            options->isVisible() && options->windowHandle() && options->windowHandle()->isExposed();
        if (shown || deadline.hasExpired()) {
            poll.stop();
            if (shown) {
                shownAt = options->frameGeometry();
            }
            optionsUi.cancelButton->click();
        }
    });
    poll.start(20);
    ui.optionsButton->click();
    ASSERT_TRUE(shownAt.isValid()) << "the options dialog was not shown";
    const QPoint offset = shownAt.center() - picker.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4)
        << "dialog " << shownAt.x() << "," << shownAt.y() << " " << shownAt.width() << "x"
        << shownAt.height() << ", picker " << picker.frameGeometry().x() << ","
        << picker.frameGeometry().y() << " " << picker.frameGeometry().width() << "x"
        << picker.frameGeometry().height();
}
