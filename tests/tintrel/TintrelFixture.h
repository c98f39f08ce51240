#pragma once
// A picker window on the offscreen platform: a fake screen, scripted dialogs and a
// settings file of its own, with the timer stopped so each test ticks it by hand.

#include "tests/tintrel/PickerControls.h"

#include "platform/testing/FakeScreenReader.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace tintrel::testing {

inline QRgb rgbOf(ColorRef c)
{
    return qRgb(static_cast<int>(redOf(c)), static_cast<int>(greenOf(c)),
                static_cast<int>(blueOf(c)));
}

class PickerTest : public ::testing::Test
{
protected:
    PickerTest()
        : screen(blackDesktop(QSize(64, 48)))
    {}

    static QImage blackDesktop(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        return image;
    }

    QString settingsPath() const
    {
        return dir.filePath(QStringLiteral("Tintrel-%1.conf").arg(settingsGeneration_));
    }

    // Moves on to a new settings file. Tests that rewrite the file behind the store's back
    // within one second use a new one each time: the store may not see a same-sized
    // file with the same time stamp as changed.
    void newSettingsFile() { ++settingsGeneration_; }

    // The settings file as the store keeps it; `method` empty writes no value at all.
    void storeMethod(const QString& method)
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\n");
        if (!method.isEmpty()) {
            file.write("Method=" + method.toUtf8() + "\n");
        }
    }

    QVariant storedMethod() const
    {
        return QSettings(settingsPath(), QSettings::IniFormat).value(QStringLiteral("Method"));
    }

    PickerWindow& start(int displayDepth = 24)
    {
        ui.reset();
        optUi.reset();
        form.reset();
        form = std::make_unique<PickerWindow>(
            PickerWindow::Services{&screen, settingsPath(), displayDepth, portal});
        opt = form->findChild<MethodDialog*>(QStringLiteral("MethodDialog"));
        EXPECT_NE(opt, nullptr) << "the window owns its options dialog";
        ui = std::make_unique<PickerControls>(*form);
        optUi = std::make_unique<OptionsControls>(*opt);
        ui->samplingTimer->stop();
        return *form;
    }

    // One tick of the sampling timer.
    void tick() { runHandler(*form, "sampleUnderPointer"); }

    // Answers the options dialog once it is shown: picks `item` (-1: leaves the selection)
    // and presses OK or Отмена. Returns the item that was selected when the dialog opened.
    std::shared_ptr<int> answerOptions(int item, bool ok)
    {
        auto shown = std::make_shared<int>(-2);
        QTimer::singleShot(0, opt, [this, item, ok, shown] {
            *shown = opt->itemIndex();
            if (item >= 0) {
                optUi->methodItems[item]->click();
            }
            (ok ? optUi->okButton : optUi->cancelButton)->click();
        });
        return shown;
    }

    void setDesktopPixel(QPoint at, ColorRef c) { screen.desktop.setPixel(at, rgbOf(c)); }

    int settingsGeneration_ = 0;
    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    platform::FakeScreenReader screen;
    // The desktop's screenshot portal, for tests of the capture through it.
    platform::ScreenPortal* portal = nullptr;
    std::unique_ptr<PickerWindow> form;
    MethodDialog* opt = nullptr; // owned by the window
    std::unique_ptr<PickerControls> ui;
    std::unique_ptr<OptionsControls> optUi;
};

} // namespace tintrel::testing
