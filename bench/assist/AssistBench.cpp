// What the editors' CSS hints cost, measured on the editor as syntaxmemo_bench measures it
// (offscreen, 1200 x 900, the same generated 10 MB stylesheet):
//   BM_TypeKey            a key typed in the middle of the 10 MB file and the screen
//                         repainted, with the hints off (assist:0) and on (assist:1):
//                         swatches drawn for the screen after the paint, the problems'
//                         check put off until typing pauses;
//   BM_CheckWholeFile     from the last key to the squiggles of the whole 10 MB file, the
//                         check on a worker thread (real time, the user-interface thread
//                         free meanwhile);
//   BM_OpenCompletion     Ctrl+Space to the list shown, in a 100 KB stylesheet;
//   BM_ScrollManyColours  a screen-sized scroll step through lines of colours (10,000 and
//                         more on each screen): the swatches drawn and the screen painted,
//                         with the hints off (assist:0) and on (assist:1).
// The problems and facts are the program's own (the stylesheet checker and the grammar
// data; real:0 runs the tests' stand-in instead, to tell the editor side's share); the
// colours are the tests' stand-in (tests/assist/FakeSources.h) until the colour library
// reads colours.
#include "stylesheet-editor/assist/CssKnowledge.h"
#include "stylesheet-editor/assist/EditorAssist.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "tests/assist/FakeSources.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSignalSpy>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace ostinel;
using Sci = QsciScintillaBase;

std::string makeRule(unsigned i)
{
    std::string out;
    out += "/* блок " + std::to_string(i) + " */\r\n";
    out += ".item-" + std::to_string(i) + " a:hover, #main ul li {\r\n";
    out += "    font-family: \"Courier New\", monospace;\r\n";
    out += "    margin: " + std::to_string(i % 17) + "px 1.5em 0 auto;\r\n";
    out += "    color: #" + std::string(i % 2 ? "339999" : "FF8000") + ";\r\n";
    out += "    background: url('img/фон" + std::to_string(i % 9) + ".png') no-repeat;\r\n";
    out += "}\r\n\r\n";
    return out;
}

QByteArray makeStylesheet(std::size_t bytes)
{
    std::string out;
    out.reserve(bytes + 512);
    for (unsigned i = 0; out.size() < bytes; ++i) {
        out += makeRule(i);
    }
    return QByteArray::fromStdString(out);
}

const QByteArray& stylesheet(std::size_t bytes)
{
    static std::map<std::size_t, QByteArray> made;
    auto it = made.find(bytes);
    if (it == made.end()) {
        it = made.emplace(bytes, makeStylesheet(bytes)).first;
    }
    return it->second;
}

struct Editor
{
    std::unique_ptr<TSyntaxMemo> memo = std::make_unique<TSyntaxMemo>();
    std::unique_ptr<assist::EditorAssist> hints;

    // The hints with the program's own problems and facts, or the stand-ins'.
    static assist::Sources sources(bool real)
    {
        assist::Sources s = assist::testing::fakeSources();
        if (real) {
            s.diagnostics = std::make_shared<assist::CheckerDiagnostics>();
            s.facts = std::make_shared<assist::GrammarFacts>();
        }
        return s;
    }

    explicit Editor(bool withHints, bool real = true)
    {
        memo->setScheme(highlighting::SchemeId::Css);
        memo->resize(1200, 900);
        memo->show();
        if (withHints) {
            hints = std::make_unique<assist::EditorAssist>(memo.get(), assist::Language::Css,
                                                           sources(real));
            hints->setPreviewChromium(102);
        }
        QApplication::processEvents();
    }
    long send(unsigned int message, unsigned long w = 0, long l = 0) const
    {
        return memo->SendScintilla(message, w, l);
    }
    void load(const QByteArray& bytes)
    {
        memo->setDocumentBytes(bytes);
        memo->viewport()->repaint();
        QApplication::processEvents();
    }
    void caretToLine(long line)
    {
        const long at = send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line)) - 1;
        send(Sci::SCI_GOTOPOS, static_cast<unsigned long>(at));
        memo->viewport()->repaint();
        QApplication::processEvents();
    }
    void key(int key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(memo.get(), &press);
    }
};

void BM_TypeKey(benchmark::State& state)
{
    Editor e(state.range(0) != 0);
    e.load(stylesheet(10u << 20));
    e.caretToLine(e.send(Sci::SCI_GETLINECOUNT) / 2 + 3);
    if (e.hints) {
        // Typing after the file was checked: its problems counted and on the screen.
        QSignalSpy done(e.hints.get(), &assist::EditorAssist::problemsChanged);
        e.hints->checkNow();
        while (e.hints->checkRunning() || done.isEmpty()) {
            done.wait(5);
        }
        state.counters["problems"] = double(e.hints->problems().size());
    }
    int typed = 0;
    for (auto _ : state) {
        e.key(0, (typed++ % 2) ? QStringLiteral("a") : QStringLiteral(" "));
        e.memo->viewport()->repaint();
        // What follows the paint: the swatches of the screen.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TypeKey)->ArgName("assist")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CheckWholeFile(benchmark::State& state)
{
    Editor e(true, state.range(0) != 0);
    e.load(stylesheet(10u << 20));
    e.caretToLine(e.send(Sci::SCI_GETLINECOUNT) / 2 + 3);
    int round = 0;
    for (auto _ : state) {
        // Every other round the key makes an error the check has to find.
        e.key(0, (round++ % 2) ? QStringLiteral("colr") : QStringLiteral("x"));
        QSignalSpy done(e.hints.get(), &assist::EditorAssist::problemsChanged);
        QElapsedTimer clock;
        clock.start();
        e.hints->checkNow(); // the 300 ms pause itself is not counted
        while (done.isEmpty()) {
            done.wait(5);
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        state.PauseTiming();
        e.key(Qt::Key_Z, QString(), Qt::ControlModifier);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CheckWholeFile)
    ->ArgName("real")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

void BM_OpenCompletion(benchmark::State& state)
{
    Editor e(true);
    QByteArray text = stylesheet(100u << 10);
    text += "a {\r\n    di";
    e.load(text);
    e.send(Sci::SCI_DOCUMENTEND);
    QAbstractItemView* list = e.hints->completer()->popup();
    for (auto _ : state) {
        e.key(Qt::Key_Space, QString(), Qt::ControlModifier);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (!list->isVisible()) {
            state.SkipWithError("no list");
            break;
        }
        list->hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCompletion)->Unit(benchmark::kMicrosecond);

void BM_ScrollManyColours(benchmark::State& state)
{
    // Lines of 240 colours: a 900-pixel screen shows some 60 lines, over 14,000 colours.
    std::string line;
    for (int i = 0; i < 240; ++i) {
        line += i % 3 ? "#3a7 " : (i % 2 ? "#12345678 " : "#336699 ");
    }
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        text += line + "\r\n";
    }
    Editor e(state.range(0) != 0);
    e.load(QByteArray::fromStdString(text));
    const long step = e.send(Sci::SCI_LINESONSCREEN);
    long first = 0;
    for (auto _ : state) {
        first = (first + step) % 2900;
        e.send(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(first));
        if (e.hints) {
            e.hints->refreshSwatches();
        }
        e.memo->viewport()->repaint();
    }
    state.counters["lines_per_step"] = double(step);
}
BENCHMARK(BM_ScrollManyColours)->ArgName("assist")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
