// The preview tab showing a small sample page: the first showing in a process, which
// starts the browser engine, and later showings.
//
// Each figure runs from the call that shows the page until the page has loaded and its
// linked stylesheet is applied (a script reads the computed colour back). The first
// showing can happen once per process only: run the binary afresh for each figure of it
// (see README.md). Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "stylesheet-editor/preview/PreviewPane.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/TextFile.h"

#include "bench/support/Rss.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

using namespace ostinel;

namespace {

// A page of a few paragraphs with one linked stylesheet, as a user's sample page is.
struct SamplePage
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Sample.htm"));

    SamplePage()
    {
        QByteArray page = "<html><head><meta charset=\"utf-8\"><title>Образец</title>\r\n"
                          "<link rel=\"stylesheet\" href=\"style.css\"></head><body>\r\n"
                          "<h1>Заголовок</h1>\r\n";
        for (int i = 0; i < 20; ++i) {
            page += "<p class=\"note\">Абзац " + QByteArray::number(i) +
                    " с <a href=\"#\">ссылкой</a> и <b>жирным</b> текстом.</p>\r\n";
        }
        page += "</body></html>\r\n";
        platform::writeFileBytes(path, page);
        platform::writeFileBytes(dir.filePath(QStringLiteral("style.css")),
                                 "body { font-family: sans-serif; }\r\n"
                                 "p.note { color: #ff8000; margin: 4px 0; }\r\n");
    }
};

// Waits until the pane's browser has loaded and applied the stylesheet; false on a
// failed load or after 30 s.
bool waitForStyledPage(PreviewPane& pane, QElapsedTimer& clock, double* loadedMs)
{
    bool ok = false;
    {
        QEventLoop loop;
        auto connection = QObject::connect(&pane, &PreviewPane::pageLoaded, [&](bool result) {
            ok = result;
            loop.quit();
        });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(connection);
    }
    *loadedMs = clock.nsecsElapsed() / 1e6;
    if (!ok) {
        return false;
    }
    QString colour;
    QEventLoop loop;
    pane.browser()->runJavaScript(
        QStringLiteral("getComputedStyle(document.querySelector('p.note')).color"),
        [&](const QVariant& value) {
            colour = value.toString();
            loop.quit();
        });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return colour == QStringLiteral("rgb(255, 128, 0)");
}

// The tab shown for the first time in the process: the browser and its engine are made.
void BM_FirstShowingOfThePreview(benchmark::State& state)
{
    SamplePage page;
    for (auto _ : state) {
        PreviewPane pane([&] { return page.path; });
        pane.resize(624, 369);
        pane.show();
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        pane.showPage();
        const double madeMs = clock.nsecsElapsed() / 1e6;
        double loadedMs = 0;
        if (!waitForStyledPage(pane, clock, &loadedMs)) {
            state.SkipWithError("the page did not load with its stylesheet");
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        state.counters["browser_made_ms"] = madeMs;
        state.counters["load_finished_ms"] = loadedMs;
    }
}
// Registered first so that it runs before anything else has started the engine.
BENCHMARK(BM_FirstShowingOfThePreview)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

// A new preview in a process whose engine is already running.
void BM_NewPreviewShown(benchmark::State& state)
{
    SamplePage page;
    for (auto _ : state) {
        PreviewPane pane([&] { return page.path; });
        pane.resize(624, 369);
        pane.show();
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        pane.showPage();
        double loadedMs = 0;
        if (!waitForStyledPage(pane, clock, &loadedMs)) {
            state.SkipWithError("the page did not load with its stylesheet");
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_NewPreviewShown)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// The tab shown again: the browser exists and loads the page anew, the editor reloads it.
void BM_PreviewShownAgain(benchmark::State& state)
{
    SamplePage page;
    PreviewPane pane([&] { return page.path; });
    pane.resize(624, 369);
    pane.show();
    QElapsedTimer clock;
    clock.start();
    pane.showPage();
    double loadedMs = 0;
    if (!waitForStyledPage(pane, clock, &loadedMs)) {
        state.SkipWithError("the page did not load with its stylesheet");
        return;
    }
    for (auto _ : state) {
        clock.restart();
        pane.showPage();
        if (!waitForStyledPage(pane, clock, &loadedMs)) {
            state.SkipWithError("the page did not load with its stylesheet");
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_PreviewShownAgain)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// What the tab adds to the program's start: the pane with its HTML editor, no browser.
void BM_PaneMadeWithoutBrowser(benchmark::State& state)
{
    for (auto _ : state) {
        PreviewPane pane([] { return QString(); });
        benchmark::DoNotOptimize(pane.editor());
    }
}
BENCHMARK(BM_PaneMadeWithoutBrowser)->Unit(benchmark::kMillisecond);

using benchsupport::rssKilobytes;

// The memory the tab adds before the preview is first used (the pane shown, its editor
// painted, no browser) to a window that shows the CSS editor already.
void BM_PaneMemoryWithoutBrowser(benchmark::State& state)
{
    TSyntaxMemo css;
    css.setScheme(highlighting::SchemeId::Css);
    css.resize(624, 369);
    css.show();
    QApplication::processEvents();
    for (auto _ : state) {
        const long before = rssKilobytes();
        PreviewPane pane([] { return QString(); });
        pane.resize(624, 369);
        pane.show();
        QApplication::processEvents();
        state.counters["rss_added_MB"] = (rssKilobytes() - before) / 1024.0;
    }
}
BENCHMARK(BM_PaneMemoryWithoutBrowser)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
