// The CSS editor with a 10 MB stylesheet: opening it and showing its first screen
// highlighted, typing a character in the middle (re-tokenize and restyle what is shown),
// and the memory the file takes above an empty editor.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "stylesheet-editor/syntaxmemo/SchemeLexer.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/TextFile.h"

#include "bench/support/Rss.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

using namespace ostinel;

namespace {

using Sci = QsciScintillaBase;

// A stylesheet of about `bytes` bytes: rules with comments, classes, numbers with units,
// hexadecimal colours, strings and Cyrillic text, CR LF line breaks.
QByteArray makeStylesheet(std::size_t bytes)
{
    std::string out;
    out.reserve(bytes + 512);
    for (unsigned i = 0; out.size() < bytes; ++i) {
        out += "/* блок " + std::to_string(i) + " */\r\n";
        out += ".item-" + std::to_string(i) + " a:hover, #main ul li {\r\n";
        out += "    font-family: \"Courier New\", monospace;\r\n";
        out += "    margin: " + std::to_string(i % 17) + "px 1.5em 0 auto;\r\n";
        out += "    color: #" + std::string(i % 2 ? "339999" : "FF8000") + ";\r\n";
        out += "    background: url('img/фон" + std::to_string(i % 9) + ".png') no-repeat;\r\n";
        out += "}\r\n\r\n";
    }
    return QByteArray::fromStdString(out);
}

using benchsupport::rssKilobytes;

struct Editor
{
    std::unique_ptr<TSyntaxMemo> memo = std::make_unique<TSyntaxMemo>();

    Editor()
    {
        memo->setScheme(highlighting::SchemeId::Css);
        memo->resize(1200, 900);
        memo->show();
        QApplication::processEvents();
    }

    // Paints what is shown, which styles every visible line that is not styled yet.
    void paint() { memo->viewport()->repaint(); }

    // The visible lines are styled (what a paint would ask for).
    bool visibleStyled() const
    {
        const long first = memo->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
        const long last = first + memo->SendScintilla(Sci::SCI_LINESONSCREEN);
        const long end =
            memo->SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(last));
        return memo->SendScintilla(Sci::SCI_GETENDSTYLED) >= end;
    }
};

QString stylesheetFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("large.css"));
        platform::writeFileBytes(p, makeStylesheet(10u << 20));
        return p;
    }();
    return path;
}

void BM_OpenLargeStylesheetFirstScreen(benchmark::State& state)
{
    const QString path = stylesheetFile();
    for (auto _ : state) {
        state.PauseTiming();
        Editor e;
        state.ResumeTiming();
        if (!e.memo->loadFromFile(path)) {
            state.SkipWithError("cannot load");
            break;
        }
        e.paint();
        if (!e.visibleStyled()) {
            state.SkipWithError("first screen not styled");
            break;
        }
        state.PauseTiming();
        e.memo.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_OpenLargeStylesheetFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same, until the whole file is tokenized (done when the program is next idle after
// the first screen is shown).
void BM_OpenLargeStylesheetWhollyTokenized(benchmark::State& state)
{
    const QString path = stylesheetFile();
    for (auto _ : state) {
        state.PauseTiming();
        Editor e;
        state.ResumeTiming();
        e.memo->loadFromFile(path);
        e.paint();
        auto* lexer = static_cast<SchemeLexer*>(e.memo->lexer());
        while (!lexer->tokensComplete()) {
            QCoreApplication::processEvents();
        }
        state.PauseTiming();
        e.memo.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLargeStylesheetWhollyTokenized)->Unit(benchmark::kMillisecond)->Iterations(5);

// One key press in the middle of the file: the character goes in as a typing step, the
// tokens are brought up to date, and the lines on screen are styled again.
void BM_TypeCharacterInTheMiddle(benchmark::State& state)
{
    Editor e;
    e.memo->loadFromFile(stylesheetFile());
    const long middleLine = e.memo->SendScintilla(Sci::SCI_GETLINECOUNT) / 2 + 3; // in a rule
    const long at =
        e.memo->SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(middleLine)) -
        1;
    e.memo->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(at));
    e.paint();
    QCoreApplication::processEvents();
    const bool withPaint = state.range(0) != 0;
    int typed = 0;
    for (auto _ : state) {
        const QString ch = (typed++ % 2) ? QStringLiteral("a") : QStringLiteral(" ");
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, ch);
        QCoreApplication::sendEvent(e.memo.get(), &press);
        if (withPaint) {
            e.paint();
        } else {
            // Style what a paint would style (from the first unstyled line to the end of
            // the screen), without drawing it.
            const long first = e.memo->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
            const long last = first + e.memo->SendScintilla(Sci::SCI_LINESONSCREEN);
            const long end = e.memo->SendScintilla(Sci::SCI_GETLINEENDPOSITION,
                                                   static_cast<unsigned long>(last));
            const long styled = e.memo->SendScintilla(Sci::SCI_GETENDSTYLED);
            const long from = e.memo->SendScintilla(
                Sci::SCI_POSITIONFROMLINE,
                static_cast<unsigned long>(e.memo->SendScintilla(
                    Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(styled))));
            static_cast<QsciLexerCustom*>(e.memo->lexer())->styleText(int(from), int(end));
        }
        if (!e.visibleStyled()) {
            state.SkipWithError("screen not styled");
            break;
        }
    }
    state.counters["undo_steps"] = double(e.memo->undoHistory()->undoCount());
}
BENCHMARK(BM_TypeCharacterInTheMiddle)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"paint"})
    ->Unit(benchmark::kMicrosecond);

// Resident memory of an editor holding the file, above the same editor empty.
void BM_MemoryForTheFile(benchmark::State& state)
{
    const QString path = stylesheetFile();
    long empty = 0;
    long loaded = 0;
    for (auto _ : state) {
        Editor e;
        e.paint();
        empty = rssKilobytes();
        e.memo->loadFromFile(path);
        e.paint();
        QCoreApplication::processEvents(); // the whole file tokenized
        loaded = rssKilobytes();
    }
    state.counters["rss_above_empty_MB"] = double(loaded - empty) / 1024.0;
}
BENCHMARK(BM_MemoryForTheFile)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
