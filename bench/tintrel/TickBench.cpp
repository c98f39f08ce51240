// Cost of one sampling tick of the picker (5 × 5 average, capture mode on, every slider
// changing), on a fake screen and on the real one, and of the screen reads inside it.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/tintrel_bench
#include "colour-picker/PickerWindow.h"

#include "platform/desktop/QtScreenReader.h"
#include "platform/testing/FakeScreenReader.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/tintrel/SolidWindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#if defined(VERBASK_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <memory>

namespace {

using tintrel::testing::SolidWindow;

using tintrel::PickerWindow;

QString settingsWithMethod(const QTemporaryDir& dir, int method)
{
    const QString path = dir.filePath(QStringLiteral("Tintrel-%1.conf").arg(method));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("[General]\nMethod=" + QByteArray::number(method) + "\n");
    }
    return path;
}

// The window's timer handler, called as the timer calls it.
QMetaMethod tickHandler(const PickerWindow& form)
{
    const QMetaObject* meta = form.metaObject();
    return meta->method(meta->indexOfSlot("sampleUnderPointer()"));
}

// The window stops sampling on its own; capture mode on when asked.
void prepare(PickerWindow& form, bool capture)
{
    form.findChild<QTimer*>(QStringLiteral("PickTmr"))->stop();
    if (capture) {
        form.findChild<QPushButton*>(QStringLiteral("PFSBtn"))->click();
    }
}

// Two areas of different colours, so that in capture mode every tick moves all three sliders.
platform::FakeScreenReader twoColourScreen()
{
    QImage desktop(64, 32, QImage::Format_RGB32);
    desktop.fill(QColor(0x20, 0x40, 0x60));
    for (int y = 0; y < 32; ++y) {
        for (int x = 32; x < 64; ++x) {
            desktop.setPixel(x, y, qRgb(0xc0, 0xa0, 0x80));
        }
    }
    return platform::FakeScreenReader(desktop);
}

void BM_TickFakeScreen(benchmark::State& state)
{
    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    platform::FakeScreenReader screen = twoColourScreen();
    PickerWindow form(
        PickerWindow::Services{&screen, settingsWithMethod(dir, int(state.range(0))), 24});
    prepare(form, state.range(1) != 0);
    const QMetaMethod tick = tickHandler(form);
    bool left = false;
    for (auto _ : state) {
        left = !left;
        screen.cursor = left ? QPoint(16, 16) : QPoint(48, 16);
        tick.invoke(&form, Qt::DirectConnection);
    }
}
BENCHMARK(BM_TickFakeScreen)
    ->ArgNames({"method", "capture"})
    ->Args({2, 1})
    ->Args({2, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond);

#if defined(VERBASK_HAVE_XCB)

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

void warpPointer(QPoint at)
{
    xcb_connection_t* connection = x11Connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_warp_pointer(connection, XCB_NONE, screen->root, 0, 0, 0, 0, static_cast<int16_t>(at.x()),
                     static_cast<int16_t>(at.y()));
    xcb_flush(connection);
}

// The whole tick on the real screen: pointer query, one block read, three slider changes.
// With `repaint`, also the repaint of everything the tick changed (what the running
// program does before the next tick).
void BM_TickRealScreen(benchmark::State& state)
{
    if (!x11Connection()) {
        state.SkipWithError("needs an X server");
        return;
    }
    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    SolidWindow dark(QColor(0x20, 0x40, 0x60), QRect(0, 0, 100, 100));
    SolidWindow light(QColor(0xc0, 0xa0, 0x80), QRect(100, 0, 100, 100));
    dark.show();
    light.show();
    PickerWindow form(
        PickerWindow::Services{nullptr, settingsWithMethod(dir, int(state.range(0))), 0});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowExposed(&light)) {
        state.SkipWithError("windows not shown");
        return;
    }
    prepare(form, true);
    const QMetaMethod tick = tickHandler(form);
    const bool repaint = state.range(1) != 0;
    bool left = false;
    for (auto _ : state) {
        state.PauseTiming();
        left = !left;
        warpPointer(left ? QPoint(50, 50) : QPoint(150, 50));
        state.ResumeTiming();
        tick.invoke(&form, Qt::DirectConnection);
        if (repaint) {
            QCoreApplication::processEvents();
        }
    }
    const QString html = form.findChild<QLineEdit*>(QStringLiteral("HexOutEdit"))->text();
    if (html != QLatin1String("#204060") && html != QLatin1String("#c0a080")) {
        state.SkipWithError("the sample is not the colour under the pointer");
    }
}
BENCHMARK(BM_TickRealScreen)
    ->ArgNames({"method", "repaint"})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_ReadBlockRealScreen(benchmark::State& state)
{
    platform::QtScreenReader reader;
    if (!reader.canRead()) {
        state.SkipWithError("needs an X server");
        return;
    }
    const QRect block(100, 100, 5, 5);
    const bool perPixel = state.range(0) != 0;
    for (auto _ : state) {
        if (perPixel) {
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < 5; ++x) {
                    benchmark::DoNotOptimize(reader.pixel(block.topLeft() + QPoint(x, y)));
                }
            }
        } else {
            benchmark::DoNotOptimize(reader.grab(block));
        }
    }
}
BENCHMARK(BM_ReadBlockRealScreen)
    ->ArgName("pixel_by_pixel")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

#endif

} // namespace
