// The live preview: how soon the page shows a typed change, how soon the window opens, and
// what the open window costs a typed key in the CSS editor.
//
// The page reflects a change when a script in it reads the typed colour back from the
// computed style: the style is applied, and the page paints at its next frame. Runs on
// Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise; see README.md.

#include "stylesheet-editor/preview/LivePreview.h"
#include "stylesheet-editor/preview/LivePreviewWindow.h"
#include "stylesheet-editor/preview/PreviewPane.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/TextFile.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

using namespace ostinel;

namespace {

// A page with a 100 KB stylesheet that it links, open in a CSS editor.
struct LiveSetup
{
    QTemporaryDir dir;
    QString page = dir.filePath(QStringLiteral("Sample.htm"));
    QString style = dir.filePath(QStringLiteral("style.css"));
    TSyntaxMemo memo;
    PreviewPane tab{[this] { return page; }};
    std::unique_ptr<LivePreview> live;

    LiveSetup()
    {
        QByteArray css;
        for (int i = 0; css.size() < 100 * 1024; ++i) {
            css += ".rule" + QByteArray::number(i) + " { color: #123456; margin: 0 " +
                   QByteArray::number(i % 40) + "px; }\r\n";
        }
        css += "body { background: #ffffff; }\r\n";
        platform::writeFileBytes(style, css);
        QByteArray html = "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head><body>";
        for (int i = 0; i < 40; ++i) {
            html += "<p class=\"rule" + QByteArray::number(i) + "\">Абзац " +
                    QByteArray::number(i) + "</p>";
        }
        platform::writeFileBytes(page, html + "</body></html>");
        memo.setDocumentBytes(css);
        memo.resize(800, 600);
        memo.show();
        live = std::make_unique<LivePreview>(
            LivePreview::Sources{&memo, [this] { return style; }, [this] { return page; }, &tab},
            &memo);
    }
    LivePreviewWindow* window() const { return live->window(); }
    QString evaluate(const QString& script)
    {
        QString result;
        QEventLoop loop;
        window()->browser()->runJavaScript(script, [&](const QVariant& value) {
            result = value.toString();
            loop.quit();
        });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        return result;
    }
    bool waitForBackground(const QString& rgb)
    {
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            if (evaluate(QStringLiteral("getComputedStyle(document.body).backgroundColor")) == rgb) {
                return true;
            }
            QApplication::processEvents(QEventLoop::AllEvents, 2);
        }
        return false;
    }
    bool openAndWait()
    {
        live->openWindow();
        return waitForBackground(QStringLiteral("rgb(255, 255, 255)"));
    }
    // A key typed at the end of the text, as the editor gets it from the keyboard.
    void type(const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&memo, &press);
        }
    }
};

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// From the last typed key to the page showing the typed colour, the window already open.
void BM_LiveChangeShown(benchmark::State& state)
{
    LiveSetup s;
    if (!s.openAndWait()) {
        state.SkipWithError("the live window did not show the page");
        return;
    }
    s.memo.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    const char* colours[] = {"#336699", "#996633"};
    const char* rgb[] = {"rgb(51, 102, 153)", "rgb(153, 102, 51)"};
    int n = 0;
    for (auto _ : state) {
        const int k = n++ % 2;
        s.type(QStringLiteral("\r\nbody{background:%1}").arg(QLatin1String(colours[k])));
        QElapsedTimer clock;
        clock.start();
        if (!s.waitForBackground(QLatin1String(rgb[k]))) {
            state.SkipWithError("the typed colour never showed");
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_LiveChangeShown)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// The window opened, with the engine already running, until its page is shown.
void BM_LiveWindowOpened(benchmark::State& state)
{
    LiveSetup s;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!s.openAndWait()) {
            state.SkipWithError("the live window did not show the page");
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        s.window()->close();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LiveWindowOpened)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// CPU per typed key in the CSS editor, with the live window closed (0) and open (1): the
// open window only restarts a timer per key.
void BM_TypedKeyWithLiveWindow(benchmark::State& state)
{
    LiveSetup s;
    if (state.range(0) && !s.openAndWait()) {
        state.SkipWithError("the live window did not show the page");
        return;
    }
    s.memo.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    for (auto _ : state) {
        const double before = cpuSeconds();
        s.type(QStringLiteral("x"));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        state.SetIterationTime(cpuSeconds() - before);
    }
}
BENCHMARK(BM_TypedKeyWithLiveWindow)
    ->ArgName("window")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->UseManualTime();

} // namespace
