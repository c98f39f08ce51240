// Ostinel's whole window with 10 MB in each editor: one pass of the idle-time action
// update, and a key typed in the CSS editor with everything the window does for it
// (routing, undo step, re-tokenizing, the idle update, optionally the repaint).
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise. Start-up to the
// window shown is measured on the real program: see startup.sh beside this file.

#include "stylesheet-editor/MainWindow.h"

#include "stylesheet-editor/actions/ActionUpdate.h"
#include "stylesheet-editor/actions/MainActions.h"
#include "stylesheet-editor/actions/MainMenus.h"
#include "stylesheet-editor/actions/MainToolBar.h"
#include "stylesheet-editor/actions/ShortcutRouter.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/EditorFile.h"
#include "platform/core/TextFile.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace ostinel;

namespace {

QByteArray makeStylesheet(std::size_t bytes)
{
    std::string out;
    out.reserve(bytes + 512);
    for (unsigned i = 0; out.size() < bytes; ++i) {
        out += "/* блок " + std::to_string(i) + " */\r\n";
        out += ".item-" + std::to_string(i) + " a:hover, #main ul li {\r\n";
        out += "    margin: " + std::to_string(i % 17) + "px 1.5em 0 auto;\r\n";
        out += "    color: #" + std::string(i % 2 ? "339999" : "FF8000") + ";\r\n";
        out += "}\r\n\r\n";
    }
    return QByteArray::fromStdString(out);
}

QByteArray makePage(std::size_t bytes)
{
    std::string out =
        "<html>\r\n<head><link rel=\"stylesheet\" href=\"a.css\"></head>\r\n<body>\r\n";
    for (unsigned i = 0; out.size() < bytes; ++i) {
        out += "<p class=\"item-" + std::to_string(i) + "\">Абзац <b>" + std::to_string(i) +
               "</b> &amp; <a href=\"#x\">ссылка</a></p>\r\n";
    }
    out += "</body>\r\n</html>\r\n";
    return QByteArray::fromStdString(out);
}

// The window shown with both editors full, kept for every benchmark: building it and
// loading 20 MB takes a while.
struct LoadedWindow
{
    QTemporaryDir dir;
    // Copies of the unsaved text go to the temporary folder, never the user's: a window
    // left modified would otherwise be offered back at the next real start.
    std::unique_ptr<MainWindow> form = std::make_unique<MainWindow>(
        MainWindow::Services{{}, {}, dir.filePath(QStringLiteral("state"))});
    TSyntaxMemo* css = nullptr;
    TSyntaxMemo* html = nullptr;
    ActionUpdate* update = nullptr;

    LoadedWindow()
    {
        css = form->mainSyntaxMemo();
        html = form->findChild<TSyntaxMemo*>(QStringLiteral("EditorSyntaxMemo"));
        update = form->findChild<ActionUpdate*>();
        const QString cssPath = dir.filePath(QStringLiteral("large.css"));
        const QString htmlPath = dir.filePath(QStringLiteral("large.htm"));
        platform::writeFileBytes(cssPath, makeStylesheet(10u << 20));
        platform::writeFileBytes(htmlPath, makePage(10u << 20));
        // About the size of the editor in the editor's own benchmark (1200 x 900).
        form->resize(1500, 1000);
        form->show();
        css->setDocumentBytes(platform::EditorFile().read(cssPath).value_or(QByteArray()));
        if (html) {
            html->setDocumentBytes(platform::EditorFile().read(htmlPath).value_or(QByteArray()));
        }
        // Caret in the middle of the CSS text, in a rule; history and selection as after
        // some typing.
        const int middle = css->text().size() / 2;
        css->setCaretPosition(middle);
        css->setFocus();
        for (int i = 0; i < 200; ++i) {
            QCoreApplication::processEvents();
        }
    }

    static LoadedWindow& get()
    {
        static LoadedWindow w;
        return w;
    }
};

void type(TSyntaxMemo* editor, const QString& ch)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, ch);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, ch);
    QCoreApplication::sendEvent(editor, &press);
    QCoreApplication::sendEvent(editor, &release);
}

// One pass of the action update. flip:0 reads a window in which nothing changed since
// the last pass; flip:1 alternates the CSS editor's selection and the undo state between
// passes (outside the timing), so every pass sets captions and enabled states anew.
void BM_IdleUpdatePass(benchmark::State& state)
{
    LoadedWindow& w = LoadedWindow::get();
    if (!w.update || !w.html) {
        state.SkipWithError("the window has no action update or no HTML editor");
        return;
    }
    const bool flip = state.range(0) != 0;
    type(w.css, QStringLiteral("x"));
    const int caret = w.css->caretPosition();
    w.update->run();
    bool selected = false;
    for (auto _ : state) {
        if (flip) {
            state.PauseTiming();
            selected = !selected;
            if (selected) {
                w.css->setSelection(caret - 1, caret);
                w.css->undo();
            } else {
                w.css->redo();
                w.css->setCaretPosition(caret);
            }
            state.ResumeTiming();
        }
        w.update->run();
    }
    w.css->setCaretPosition(caret);
}
BENCHMARK(BM_IdleUpdatePass)->Arg(0)->Arg(1)->ArgNames({"flip"})->Unit(benchmark::kMicrosecond);

// A character typed in the middle of the 10 MB stylesheet, then everything the event
// loop has waiting (the idle update among it); paint:1 repaints the editor as well.
void BM_TypeInCssEditor(benchmark::State& state)
{
    LoadedWindow& w = LoadedWindow::get();
    const bool paint = state.range(0) != 0;
    int typed = 0;
    for (auto _ : state) {
        type(w.css, (typed++ % 2) ? QStringLiteral("a") : QStringLiteral(" "));
        QCoreApplication::processEvents();
        if (paint) {
            w.css->viewport()->repaint();
        }
    }
    state.counters["text_MB"] = double(w.css->documentBytes().size()) / (1 << 20);
}
BENCHMARK(BM_TypeInCssEditor)->Arg(0)->Arg(1)->ArgNames({"paint"})->Unit(benchmark::kMicrosecond);

// What the actions part adds to the program's start: the 13 pictures, the 18 actions,
// the menus, the toolbar and the key table, on a window of their own.
void BM_BuildActionsMenusToolBar(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        auto* bar = new QToolBar(&window);
        const MainActions actions = createMainActions(&window);
        const MainMenus menus = buildMainMenus(window.menuBar(), actions, &window);
        fillMainToolBar(bar, actions, menus);
        auto* router = new ShortcutRouter(&window);
        router->setMainMenu(window.menuBar());
        router->setActionList(actions.list());
        benchmark::DoNotOptimize(router);
    }
}
BENCHMARK(BM_BuildActionsMenusToolBar)->Unit(benchmark::kMicrosecond);

// The whole window built (not shown), every part included.
void BM_BuildWindow(benchmark::State& state)
{
    for (auto _ : state) {
        MainWindow form;
        benchmark::DoNotOptimize(&form);
    }
}
BENCHMARK(BM_BuildWindow)->Unit(benchmark::kMillisecond);

} // namespace
