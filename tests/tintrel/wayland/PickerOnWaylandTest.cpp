// Tintrel as a native Wayland client in a headless sway session (run-in-sway.sh): the
// capture button, a point of the background and a click, through the desktop's portal.
#include "colour-picker/PickerWindow.h"

#include "platform/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>

using tintrel::PickerWindow;

namespace {

// Moves sway's pointer, or presses its first button.
void sway(const QStringList& seatCommand)
{
    // QProcess::execute waits for swaymsg to finish and returns its exit status. A failed ASSERT
    // here returns only from this helper, not from the test.
    const int status = QProcess::execute(QStringLiteral("swaymsg"),
                                         QStringList{"seat", "-", "cursor"} + seatCommand);
    ASSERT_EQ(status, 0) << seatCommand.join(' ').toStdString();
}

// Returns null until the capture has put its frozen picture on screen as a visible top-level
// window.
QWidget* frozenWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("FrozenScreen") && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

TEST(PickerOnWayland, TakesTheBackgroundThroughTheCaptureButtonAndAClick)
{
    // Qt must run as a Wayland client, and SWAYSOCK must be set for swaymsg to reach the
    // compositor.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        qEnvironmentVariableIsEmpty("SWAYSOCK")) {
        GTEST_SKIP() << "needs a sway session: run through tests/tintrel/wayland/run-in-sway.sh";
    }
    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    // With no screen reader and only a settings path given, the capture has to go through the
    // desktop's portal.
    PickerWindow form(
        PickerWindow::Services{nullptr, dir.filePath(QStringLiteral("Tintrel.conf"))});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "the portal path reports nothing at start";

    auto* button = form.findChild<QPushButton*>(QStringLiteral("PFSBtn"));
    auto* html = form.findChild<QLineEdit*>(QStringLiteral("HexOutEdit"));
    auto* timer = form.findChild<QTimer*>(QStringLiteral("PickTmr"));
    ASSERT_TRUE(button && html && timer);

    QElapsedTimer clock;
    clock.start();
    button->click();
    // The wait allows up to 20 seconds. A failure prints any messages the scripted dialogs
    // recorded, since these explain why no picture came.
    ASSERT_TRUE(QTest::qWaitFor([] { return frozenWindow() != nullptr; }, 20000))
        << "no frozen picture; messages: " << dialogs.messages().join(' ').toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frozenWindow()));
    // freezeMs is the time from the button press to the frozen picture being exposed.
    const qint64 freezeMs = clock.elapsed();

    // Pointing: the pointer wanders over the frozen picture while the ticks sample it.
    int ticks = 0;
    // The counter is disconnected after pointing, so the lambda that holds a reference to the
    // local stops counting.
    const auto counter = QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
    clock.restart();
    for (int i = 0; clock.elapsed() < 2000; ++i) {
        // Step 0 goes to (20, 20) and step 1 to (57, 73). The moduli keep x within 20 to 319 and y
        // within 20 to 219.
        sway({"set", QString::number(20 + (i * 37) % 300), QString::number(20 + (i * 53) % 200)});
        QTest::qWait(20);
    }
    // For example, 60 ticks over 2000 ms gives 30 per second. The actual elapsed time is used
    // because the loop can overrun 2000 ms.
    const double rate = ticks * 1000.0 / static_cast<double>(clock.elapsed());
    QObject::disconnect(counter);

    // A point of the background, far from the picker's own window in the middle.
    sway({"set", "40", "40"});
    // The pause lets at least one tick sample the point at (40, 40) before the click.
    QTest::qWait(200);
    sway({"press", "button1"});
    sway({"release", "button1"});
    auto* coordinates = form.findChild<QLabel*>(QStringLiteral("CoordsLbl"));
    // Capture mode ending is what shows the click was received. On a timeout the message reports
    // the last coordinates, the sampled colour and the tick count.
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.captureMode(); }, 5000))
        << "the click did not end capture; the pointer was last seen at "
        << coordinates->text().replace(QLatin1Char('\r'), QLatin1Char(' ')).toStdString()
        << ", sampling " << html->text().toStdString() << " after " << ticks << " ticks";
    EXPECT_EQ(html->text(), QStringLiteral("#336699"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tintrel"));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    std::cout << "button to frozen picture: " << freezeMs
              << " ms; sampling while pointing: " << rate << " per second\n";
    // Both figures are stored as properties of the test result, and the rate is rounded to the
    // nearest whole number by adding 0.5.
    testing::Test::RecordProperty("freezeMs", static_cast<int>(freezeMs));
    testing::Test::RecordProperty("samplesPerSecond", static_cast<int>(rate + 0.5));
}
