// The CSS editor with large stylesheets: opening one and showing its first screen
// highlighted, typing a character in the middle (re-tokenize and restyle what is shown,
// with and without the repaint), moving the caret to the end of the line and back, and the
// memory a file takes above an empty editor; "Заменить все" of a common word and its undo;
// commands over the whole text (select all and delete, go to the end, find next there);
// Format and Minify, the undo of Format and a typed character in the formatted text.
//
// Two files are measured:
//   ordinary  a generated 10 MB stylesheet with short lines
//   one_line  a stylesheet of about 5 MB on one single line, as minified files are:
//             the file OSTINEL_BENCH_FILE names; else minified-5mb.css of the highlighting
//             corpus (OSTINEL_BENCH_CORPUS, or <build>/highlighting-corpus, made by
//             bench/highlighting/make-corpus.sh); else generated rules joined on one line.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "stylesheet-editor/formatting/LayoutCommands.h"
#include "stylesheet-editor/syntaxmemo/MemoSearch.h"
#include "stylesheet-editor/syntaxmemo/SchemeLexer.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/EditorFile.h"
#include "platform/core/TextFile.h"

#include "bench/support/Rss.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

using namespace ostinel;

namespace {

using Sci = QsciScintillaBase;

// One rule of a generated stylesheet: a comment, classes, numbers with units, hexadecimal
// colours, strings and Cyrillic text. `br` goes between the lines.
std::string makeRule(unsigned i, const std::string& br, const std::string& indent)
{
    std::string out;
    out += "/* блок " + std::to_string(i) + " */" + br;
    out += ".item-" + std::to_string(i) + " a:hover, #main ul li {" + br;
    out += indent + "font-family: \"Courier New\", monospace;" + br;
    out += indent + "margin: " + std::to_string(i % 17) + "px 1.5em 0 auto;" + br;
    out += indent + "color: #" + std::string(i % 2 ? "339999" : "FF8000") + ";" + br;
    out += indent + "background: url('img/фон" + std::to_string(i % 9) + ".png') no-repeat;" + br;
    out += "}" + br + br;
    return out;
}

// A stylesheet of about `bytes` bytes with CR LF line breaks.
QByteArray makeStylesheet(std::size_t bytes)
{
    std::string out;
    out.reserve(bytes + 512);
    for (unsigned i = 0; out.size() < bytes; ++i) {
        out += makeRule(i, "\r\n", "    ");
    }
    return QByteArray::fromStdString(out);
}

// The same rules minified: about `bytes` bytes on one line, no line break at all.
QByteArray makeOneLineStylesheet(std::size_t bytes)
{
    std::string out;
    out.reserve(bytes + 512);
    for (unsigned i = 0; out.size() < bytes; ++i) {
        out += makeRule(i, "", "");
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

    // Opens a file as the window does: read, then the text handed to the editor.
    bool load(const QString& path)
    {
        const auto text = platform::EditorFile().read(path);
        if (text) {
            memo->setDocumentBytes(*text);
        }
        return bool(text);
    }

    // Paints what is shown, which styles every visible line that is not styled yet.
    void paint() { memo->viewport()->repaint(); }

    long send(unsigned int message, unsigned long w = 0, long l = 0) const
    {
        return memo->SendScintilla(message, w, l);
    }

    // What is on screen: from the first visible character of the first visible line to the
    // last visible character of the last visible line (horizontal scrolling included).
    std::pair<long, long> visibleRange() const
    {
        const long firstLine = send(Sci::SCI_GETFIRSTVISIBLELINE);
        const long lastLine =
            qMin(firstLine + send(Sci::SCI_LINESONSCREEN), send(Sci::SCI_GETLINECOUNT) - 1);
        const auto at = [&](long line, long x) {
            const long start = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
            const long end = send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
            const long y = send(Sci::SCI_POINTYFROMPOSITION, 0, start);
            const long pos = send(Sci::SCI_CHARPOSITIONFROMPOINT, static_cast<unsigned long>(x), y);
            return qBound(start, pos, end);
        };
        return {at(firstLine, 0), at(lastLine, memo->viewport()->width())};
    }

    // The visible text is highlighted: every character on screen is styled.
    bool visibleStyled() const { return send(Sci::SCI_GETENDSTYLED) >= visibleRange().second; }

    // Styles what a paint would ask to be styled (up to the end of the last visible line),
    // without drawing it.
    void styleScreen()
    {
        const long first = send(Sci::SCI_GETFIRSTVISIBLELINE);
        const long last = first + send(Sci::SCI_LINESONSCREEN);
        send(Sci::SCI_COLOURISE, static_cast<unsigned long>(send(Sci::SCI_GETENDSTYLED)),
             send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(last)));
    }

    // Puts the caret on a character in the middle of the text, inside a declaration, and
    // shows it there.
    long caretToMiddle()
    {
        long at = 0;
        const long lines = send(Sci::SCI_GETLINECOUNT);
        if (lines > 2) {
            const long middleLine = lines / 2 + 3; // in a rule
            at = send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(middleLine)) - 1;
        } else {
            // One long line: before the first ';' after the middle of the text.
            const long length = send(Sci::SCI_GETLENGTH);
            at = length / 2;
            while (at < length && send(Sci::SCI_GETCHARAT, static_cast<unsigned long>(at)) != ';') {
                ++at;
            }
        }
        send(Sci::SCI_GOTOPOS, static_cast<unsigned long>(at));
        send(Sci::SCI_CHOOSECARETX);
        paint();
        QCoreApplication::processEvents();
        return at;
    }

    void key(int key, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(memo.get(), &press);
    }
};

// --- The files --------------------------------------------------------------------------

QTemporaryDir& tempDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString ordinaryFile()
{
    static const QString path = [] {
        const QString p = tempDir().filePath(QStringLiteral("large.css"));
        platform::writeFileBytes(p, makeStylesheet(10u << 20));
        return p;
    }();
    return path;
}

QString oneLineFile()
{
    static const QString path = [] {
        const QString given = qEnvironmentVariable("OSTINEL_BENCH_FILE");
        if (!given.isEmpty()) {
            return given;
        }
        QString corpus = qEnvironmentVariable("OSTINEL_BENCH_CORPUS");
        if (corpus.isEmpty()) {
            corpus = QString::fromUtf8(SYNTAXMEMO_DEFAULT_CORPUS);
        }
        const QString minified = QDir(corpus).filePath(QStringLiteral("minified-5mb.css"));
        if (QFileInfo(minified).isFile()) {
            return minified;
        }
        const QString p = tempDir().filePath(QStringLiteral("one-line.css"));
        platform::writeFileBytes(p, makeOneLineStylesheet(5u << 20));
        return p;
    }();
    return path;
}

QString fileOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? ordinaryFile() : oneLineFile();
}

void labelWithFile(benchmark::State& state)
{
    state.SetLabel(QFileInfo(fileOf(state)).fileName().toStdString());
}

// --- Benchmarks -------------------------------------------------------------------------

// With line_numbers the gutter shows them (the setting "Номера строк"), as it does when
// the file is opened with the setting on.
void BM_OpenFirstScreen(benchmark::State& state)
{
    const QString path = fileOf(state);
    for (auto _ : state) {
        state.PauseTiming();
        Editor e;
        e.memo->setShowLineNumbers(state.range(1) != 0);
        state.ResumeTiming();
        if (!e.load(path)) {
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
    labelWithFile(state);
}
BENCHMARK(BM_OpenFirstScreen)
    ->ArgNames({"one_line", "line_numbers"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The same, until the whole file is tokenized (done when the program is next idle after
// the first screen is shown).
void BM_OpenWhollyTokenized(benchmark::State& state)
{
    const QString path = fileOf(state);
    for (auto _ : state) {
        state.PauseTiming();
        Editor e;
        state.ResumeTiming();
        e.load(path);
        e.paint();
        auto* lexer = static_cast<SchemeLexer*>(e.memo->lexer());
        while (!lexer->tokensComplete()) {
            QCoreApplication::processEvents();
        }
        state.PauseTiming();
        e.memo.reset();
        state.ResumeTiming();
    }
    labelWithFile(state);
}
BENCHMARK(BM_OpenWhollyTokenized)
    ->ArgName("one_line")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// One key press in the middle of the file: the character goes in as a typing step, the
// tokens are brought up to date, and what is on screen is styled again (and painted).
// Types a character at the caret in each run (a space and an "a" in turn), then paints the
// screen (or only styles it).
void typeAtTheCaret(benchmark::State& state, Editor& e, bool withPaint)
{
    int typed = 0;
    for (auto _ : state) {
        const QString ch = (typed++ % 2) ? QStringLiteral("a") : QStringLiteral(" ");
        e.key(0, ch);
        if (withPaint) {
            e.paint();
        } else {
            e.styleScreen();
        }
        state.PauseTiming();
        const bool styled = e.visibleStyled();
        state.ResumeTiming();
        if (!styled) {
            state.SkipWithError("screen not styled");
            break;
        }
    }
}

void BM_TypeCharacterInTheMiddle(benchmark::State& state)
{
    Editor e;
    e.load(fileOf(state));
    e.caretToMiddle();
    typeAtTheCaret(state, e, state.range(1) != 0);
    state.counters["undo_steps"] = double(e.memo->undoHistory()->undoCount());
    labelWithFile(state);
}
BENCHMARK(BM_TypeCharacterInTheMiddle)
    ->ArgNames({"one_line", "paint"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// From the middle of the line to its end (End) and to its start (Home), each move shown.
void BM_CaretToLineEndAndBack(benchmark::State& state)
{
    Editor e;
    e.load(fileOf(state));
    e.caretToMiddle();
    for (auto _ : state) {
        e.key(Qt::Key_End);
        e.paint();
        e.key(Qt::Key_Home);
        e.paint();
        state.PauseTiming();
        const bool styled = e.visibleStyled();
        state.ResumeTiming();
        if (!styled) {
            state.SkipWithError("screen not styled");
            break;
        }
    }
    labelWithFile(state);
}
BENCHMARK(BM_CaretToLineEndAndBack)
    ->ArgName("one_line")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// Resident memory of an editor holding the file, above the same editor empty.
void BM_MemoryForTheFile(benchmark::State& state)
{
    const QString path = fileOf(state);
    long empty = 0;
    long loaded = 0;
    for (auto _ : state) {
        Editor e;
        e.paint();
        empty = rssKilobytes();
        e.load(path);
        e.paint();
        QCoreApplication::processEvents(); // the whole file tokenized
        loaded = rssKilobytes();
    }
    state.counters["rss_above_empty_MB"] = double(loaded - empty) / 1024.0;
    labelWithFile(state);
}
BENCHMARK(BM_MemoryForTheFile)
    ->ArgName("one_line")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// "Заменить все" of "color" (in every rule: tens of thousands of matches) by "colour", with
// the repaint that follows, then its undo (timed apart). The matches go in as one
// replacement: one undo step, one change for the lexer, one layout of the screen.
void BM_ReplaceAllCommonWord(benchmark::State& state)
{
    Editor e;
    e.load(fileOf(state));
    e.caretToMiddle();
    MemoSearch search(e.memo.get());
    const TextSearch color(QStringLiteral("color"), {});
    int replaced = 0;
    double undoSeconds = 0;
    double textSeconds = 0;
    for (auto _ : state) {
        // The part that needs no editor, timed apart: the text taken from the editor, the
        // matches found and the replaced stretch built.
        state.PauseTiming();
        const auto textStart = std::chrono::steady_clock::now();
        {
            MemoSearch fresh(e.memo.get());
            benchmark::DoNotOptimize(color.replaceAll(fresh.text(), QStringLiteral("colour")));
        }
        textSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - textStart).count();
        state.ResumeTiming();
        replaced = search.replaceAll(color, QStringLiteral("colour"));
        e.paint();
        state.PauseTiming();
        if (replaced == 0 || !e.visibleStyled()) {
            state.SkipWithError("nothing replaced, or the screen not styled");
            break;
        }
        const auto undoStart = std::chrono::steady_clock::now();
        e.memo->undo();
        e.paint();
        undoSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - undoStart).count();
        state.ResumeTiming();
    }
    state.counters["matches"] = replaced;
    state.counters["text_part_ms"] =
        1000.0 * textSeconds / double(std::max<int64_t>(1, state.iterations()));
    state.counters["undo_ms"] =
        1000.0 * undoSeconds / double(std::max<int64_t>(1, state.iterations()));
    labelWithFile(state);
}
BENCHMARK(BM_ReplaceAllCommonWord)
    ->ArgName("one_line")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The undo of "Заменить все" ("color" by "colour") alone, with the repaint that follows:
// the replaced stretch put back. The redo that follows is timed apart (redo_ms).
void BM_UndoReplaceAll(benchmark::State& state)
{
    Editor e;
    e.load(fileOf(state));
    e.caretToMiddle();
    MemoSearch search(e.memo.get());
    const TextSearch color(QStringLiteral("color"), {});
    double redoSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (search.replaceAll(color, QStringLiteral("colour")) == 0) {
            state.SkipWithError("nothing replaced");
            break;
        }
        e.paint();
        state.ResumeTiming();
        e.memo->undo();
        e.paint();
        state.PauseTiming();
        const auto redoStart = std::chrono::steady_clock::now();
        e.memo->redo();
        e.paint();
        redoSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - redoStart).count();
        const bool styled = e.visibleStyled();
        e.memo->undo();
        e.paint();
        state.ResumeTiming();
        if (!styled) {
            state.SkipWithError("screen not styled");
            break;
        }
    }
    state.counters["redo_ms"] =
        1000.0 * redoSeconds / double(std::max<int64_t>(1, state.iterations()));
    labelWithFile(state);
}
BENCHMARK(BM_UndoReplaceAll)
    ->ArgName("one_line")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Commands over the whole text, each with the repaint that follows: 0 "Выделить всё" then
// Delete, 1 the caret to the end of the text (Ctrl+End), 2 find next from the end (wrapping
// to the first match), 3 the undo of 0.
void BM_WholeTextCommand(benchmark::State& state)
{
    const int command = int(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        Editor e;
        e.load(fileOf(state));
        e.caretToMiddle();
        MemoSearch search(e.memo.get());
        const TextSearch color(QStringLiteral("color"), {});
        if (command == 2) {
            e.send(Sci::SCI_DOCUMENTEND);
            e.paint();
            benchmark::DoNotOptimize(search.text());
        }
        if (command == 3) {
            e.memo->selectAll();
            e.key(Qt::Key_Delete);
            e.paint();
        }
        state.ResumeTiming();
        switch (command) {
        case 0:
            e.memo->selectAll();
            e.key(Qt::Key_Delete);
            break;
        case 1:
            e.send(Sci::SCI_DOCUMENTEND);
            break;
        case 2:
            benchmark::DoNotOptimize(search.findNext(color));
            break;
        default:
            e.memo->undo();
            break;
        }
        e.paint();
        state.PauseTiming();
        const bool styled = e.visibleStyled();
        e.memo.reset();
        state.ResumeTiming();
        if (!styled) {
            state.SkipWithError("screen not styled");
            break;
        }
    }
    labelWithFile(state);
}
BENCHMARK(BM_WholeTextCommand)
    ->ArgNames({"one_line", "command"})
    ->ArgsProduct({{1}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Format and Minify of the whole text, each with the repaint that follows, from the file as
// opened (its first screen shown). The undo of Format is timed by BM_UndoFormat.
enum class Layout { Format, Minify, UndoFormat };

void runLayout(benchmark::State& state, Layout which)
{
    for (auto _ : state) {
        state.PauseTiming();
        Editor e;
        e.load(fileOf(state));
        e.paint();
        if (which == Layout::UndoFormat) {
            formatting::formatText(*e.memo);
            e.paint();
        }
        state.ResumeTiming();
        formatting::LayoutResult result = formatting::LayoutResult::Changed;
        switch (which) {
        case Layout::Format:
            result = formatting::formatText(*e.memo);
            break;
        case Layout::Minify:
            result = formatting::minifyText(*e.memo);
            break;
        case Layout::UndoFormat:
            e.memo->undo();
            break;
        }
        e.paint();
        state.PauseTiming();
        const bool styled = e.visibleStyled();
        state.counters["lines"] = double(e.send(Sci::SCI_GETLINECOUNT));
        e.memo.reset();
        state.ResumeTiming();
        if (result == formatting::LayoutResult::TokensWouldDiffer || !styled) {
            state.SkipWithError("refused, or the screen not styled");
            break;
        }
    }
    labelWithFile(state);
}

void BM_Format(benchmark::State& state)
{
    runLayout(state, Layout::Format);
}
BENCHMARK(BM_Format)
    ->ArgName("one_line")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_Minify(benchmark::State& state)
{
    runLayout(state, Layout::Minify);
}
BENCHMARK(BM_Minify)
    ->ArgName("one_line")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_UndoFormat(benchmark::State& state)
{
    runLayout(state, Layout::UndoFormat);
}
BENCHMARK(BM_UndoFormat)
    ->ArgName("one_line")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The same key as BM_TypeCharacterInTheMiddle (with the repaint) with long lines wrapped for
// display only (Scintilla's wrap mode, by characters): whether a wrapped line costs less
// to lay out after an edit.
void BM_TypeCharacterWrapped(benchmark::State& state)
{
    Editor e;
    e.send(Sci::SCI_SETWRAPMODE, Sci::SC_WRAP_CHAR);
    e.load(fileOf(state));
    e.caretToMiddle();
    typeAtTheCaret(state, e, true);
    labelWithFile(state);
}
BENCHMARK(BM_TypeCharacterWrapped)->ArgName("one_line")->Arg(1)->Unit(benchmark::kMillisecond);

// A typed character in the middle of the file once it is formatted, with the repaint: the
// one-line file then costs what a file of short lines does.
void BM_TypeCharacterAfterFormat(benchmark::State& state)
{
    Editor e;
    e.load(fileOf(state));
    e.paint();
    formatting::formatText(*e.memo);
    e.caretToMiddle();
    typeAtTheCaret(state, e, true);
    state.counters["lines"] = double(e.send(Sci::SCI_GETLINECOUNT));
    labelWithFile(state);
}
BENCHMARK(BM_TypeCharacterAfterFormat)
    ->ArgName("one_line")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
