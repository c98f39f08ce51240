// The preview tab on its own: the page in the browser with its stylesheet, the page's
// editor and its save, the editor panel's height, and what goes wrong with bad paths.

#include "stylesheet-editor/preview/PreviewPane.h"

#include "stylesheet-editor/syntaxmemo/SchemeLexer.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/TextFile.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>

using namespace ostinel;

// Prints a QString as quoted UTF-8 text in gtest failure messages, so Cyrillic text stays
// readable.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Sixty seconds, the bound on each wait for a load or a script result. Reaching it leaves the
// result empty, so the check fails instead of hanging.
constexpr int kLoadTimeout = 60000;

// CRLF breaks, a UTF-8 charset and Cyrillic text test encoding and line-break handling. The class
// note matches the rule writeStyle writes.
const QByteArray kPage = "<html><head><meta charset=\"utf-8\">\r\n"
                         "<link rel=\"stylesheet\" href=\"style.css\"></head>\r\n"
                         "<body><p class=\"note\" id=\"p\">Пример</p></body></html>";

using testsupport::readAll;

// How much of a part of the pane is on view: the splitter moves a part it folds away out
// of sight rather than making it smaller than it can be.
int shownHeight(const PreviewPane& pane, const char* name)
{
    auto* splitter = pane.findChild<QSplitter*>(QStringLiteral("Splitter"));
    auto* part = pane.findChild<QWidget*>(QLatin1String(name));
    // Clipping to the splitter's own rect counts only the part inside it.
    return part->geometry().intersected(splitter->rect()).height();
}

// A folder with the sample page and its stylesheet, and a pane showing it at the tab's
// designed size.
struct Preview
{
    QTemporaryDir dir;
    QString path;
    // The lambda reads path each time it is called, so tests choose another page by assigning
    // p.path. Declared after path and dir, the pane is destroyed before both.
    PreviewPane pane{[this] { return path; }};

    Preview()
    {
        // A name that has to be escaped in the browser's address.
        path = dir.filePath(QStringLiteral("Образец #1.htm"));
        EXPECT_TRUE(platform::writeFileBytes(path, kPage));
        writeStyle("#ff8000");
        // The heights checked below derive from this: 316 minus the 3-pixel handle minus the
        // 145-pixel editor panel leaves 168 for the browser.
        pane.resize(344, 316);
        pane.show();
    }
    void writeStyle(const char* colour)
    {
        // Writes "p.note { color: X; }" with a CRLF. #ff8000, for example, reads back from the
        // browser as rgb(255, 128, 0).
        EXPECT_TRUE(platform::writeFileBytes(dir.filePath(QStringLiteral("style.css")),
                                             QByteArray("p.note { color: ") + colour + "; }\r\n"));
    }
    // Runs `action` and waits for the browser to finish the load it starts.
    std::optional<bool> load(const std::function<void()>& action)
    {
        std::optional<bool> ok;
        QEventLoop loop;
        // No context object is given, so the connection is removed by hand below. Otherwise a
        // later pageLoaded would reach ok and loop after they are gone.
        auto connection = QObject::connect(&pane, &PreviewPane::pageLoaded, [&](bool result) {
            ok = result;
            loop.quit();
        });
        action();
        // When the signal came during action() itself, the loop is skipped, because a quit() sent
        // before exec() does not end the loop.
        if (!ok) {
            QTimer::singleShot(kLoadTimeout, &loop, &QEventLoop::quit);
            loop.exec();
        }
        QObject::disconnect(connection);
        return ok;
    }
    QString evaluate(const QString& script)
    {
        QString result;
        QEventLoop loop;
        // runJavaScript answers through a callback on a later event, so a local loop waits for it,
        // bounded by the timeout.
        pane.browser()->runJavaScript(script, [&](const QVariant& value) {
            result = value.toString();
            loop.quit();
        });
        QTimer::singleShot(kLoadTimeout, &loop, &QEventLoop::quit);
        loop.exec();
        return result;
    }
    // The script names the paragraph by its id p, which the browser exposes as a global.
    QString colour() { return evaluate(QStringLiteral("getComputedStyle(p).color")); }
    QString text() { return evaluate(QStringLiteral("p.textContent")); }
    int panelHeight() const { return shownHeight(pane, "HtmlEditorPanel"); }
    int browserHeight() const { return shownHeight(pane, "BrowserArea"); }
};

} // namespace

TEST(PreviewPane, ShowsThePageWithTheStylesheetItLinksAndLoadsItsEditor)
{
    Preview p;
    EXPECT_EQ(p.pane.browser(), nullptr) << "the browser is made only for a page";
    EXPECT_TRUE(p.pane.editor()->text().isEmpty());

    // load() returns true once the browser reports the page loaded.
    EXPECT_EQ(p.load([&] { p.pane.showPage(); }), true);
    ASSERT_NE(p.pane.browser(), nullptr);
    // The browser's widget carries the object name WebBrowser.
    EXPECT_EQ(p.pane.browser()->widget()->objectName(), QStringLiteral("WebBrowser"));
    // #ff8000 from style.css, so the linked stylesheet was applied.
    EXPECT_EQ(p.colour(), QStringLiteral("rgb(255, 128, 0)"));
    // The Cyrillic text comes through intact, so the page was read as UTF-8.
    EXPECT_EQ(p.text(), QStringLiteral("Пример"));
    // The editor holds the page decoded from UTF-8, CRLF breaks included.
    EXPECT_EQ(p.pane.editor()->text(), QString::fromUtf8(kPage));
    // Loading a page is no edit, so it leaves no undo step.
    EXPECT_EQ(p.pane.editor()->undoHistory()->canUndo(), false);

    // The HTML scheme colours the editor.
    auto* lexer = qobject_cast<SchemeLexer*>(p.pane.editor()->lexer());
    ASSERT_NE(lexer, nullptr);
    // Scheme choice is checked through the lexer's scheme id.
    EXPECT_EQ(lexer->scheme().id, highlighting::SchemeId::Html);
}

TEST(PreviewPane, AStylesheetSavedMeanwhileShowsWhenThePageIsShownAgain)
{
    Preview p;
    ASSERT_EQ(p.load([&] { p.pane.showPage(); }), true);
    // Changed after the load, so the next line shows the browser keeps the colour it had.
    p.writeStyle("#0000ff");
    EXPECT_EQ(p.colour(), QStringLiteral("rgb(255, 128, 0)")) << "nothing refreshes by itself";
    // Showing the page again refetches the stylesheet and turns it blue.
    ASSERT_EQ(p.load([&] { p.pane.showPage(); }), true);
    EXPECT_EQ(p.colour(), QStringLiteral("rgb(0, 0, 255)"));
}

TEST(PreviewPane, SavingThePageWritesItAndTheBrowserShowsItAtOnce)
{
    Preview p;
    ASSERT_EQ(p.load([&] { p.pane.showPage(); }), true);
    TSyntaxMemo* editor = p.pane.editor();
    // Editor positions count a line break as one.
    const int at = editor->text()
                       .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                       .indexOf(QStringLiteral("Пример"));
    // The word is six characters, so at + 6 ends the selection just after it.
    editor->setSelection(at, at + 6);
    editor->replaceSelection(QStringLiteral("Образец"));

    // The stylesheet is changed before saving, to show the reload after a save also refetches it:
    // green, rgb(0, 128, 0).
    p.writeStyle("#008000");
    // Wrapped in load(), because a successful save reloads the browser.
    EXPECT_EQ(p.load([&] { EXPECT_TRUE(p.pane.savePage()); }), true);
    // On disk, only the word has changed. The CRLF breaks and UTF-8 bytes are kept.
    EXPECT_EQ(
        QString::fromUtf8(readAll(p.path)),
        QString::fromUtf8(kPage).replace(QStringLiteral("Пример"), QStringLiteral("Образец")));
    EXPECT_EQ(p.text(), QStringLiteral("Образец"));
    EXPECT_EQ(p.colour(), QStringLiteral("rgb(0, 128, 0)"));
    EXPECT_FALSE(editor->undoHistory()->canUndo()) << "a saved page starts undo afresh";

    // An edit that is not saved stays when the tab is shown again; the browser shows the
    // page as saved.
    editor->setSelection(0, 0);
    editor->replaceSelection(QStringLiteral("<!-- draft -->"));
    // Showing the tab again reloads the browser from disk but leaves the unsaved text in the
    // editor.
    ASSERT_EQ(p.load([&] { p.pane.showPage(); }), true);
    EXPECT_TRUE(editor->text().startsWith(QStringLiteral("<!-- draft -->")));
    EXPECT_TRUE(p.pane.isPageModified());
    EXPECT_FALSE(readAll(p.path).contains("draft"));
}

TEST(PreviewPane, AnEmptyPathShowsNothing)
{
    // Created before the pane, so any dialog raised by the empty path would be recorded.
    platform::ScriptedDialogs dialogs;
    Preview p;
    p.path.clear();
    p.pane.showPage();
    EXPECT_EQ(p.pane.browser(), nullptr);
    // With no path, the editor stays empty.
    EXPECT_TRUE(p.pane.editor()->text().isEmpty());
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST(PreviewPane, WithoutTheBrowsersLibraryTheTabSaysSoOnceAndTheEditorWorks)
{
    platform::ScriptedDialogs dialogs;
    Preview p;
    // The module list names a file that does not exist in the temporary folder, so loading the
    // browser library fails.
    p.pane.setBrowserModuleFiles({p.dir.filePath(QStringLiteral("libostinel_browser.so"))});

    p.pane.showPage();
    EXPECT_EQ(p.pane.browser(), nullptr);
    // Exactly one error, starting with the fixed sentence. The rest of the message is not checked.
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().front().startsWith(
        QStringLiteral("The page cannot be shown: the browser's library could not be loaded.")))
        << dialogs.errors().front().toStdString();
    // The editor still gets the page text even though no browser could be made.
    EXPECT_EQ(p.pane.editor()->text(), QString::fromUtf8(kPage));

    // Showing the tab again says nothing more; the page's editor still saves.
    p.pane.showPage();
    EXPECT_EQ(dialogs.errors().size(), 1);
    p.pane.editor()->setSelection(0, 0);
    p.pane.editor()->replaceSelection(QStringLiteral("<!-- saved -->"));
    // Saving writes the file without a browser to reload.
    EXPECT_TRUE(p.pane.savePage());
    EXPECT_TRUE(readAll(p.path).startsWith("<!-- saved -->"));
    EXPECT_EQ(p.pane.browser(), nullptr);
}

TEST(PreviewPane, APageThatCannotBeReadIsReportedAndTheEditorKeepsItsText)
{
    Preview p;
    ASSERT_EQ(p.load([&] { p.pane.showPage(); }), true);
    const QString kept = p.pane.editor()->text();

    // Two unreadable pages: a file that does not exist and the folder itself.
    const QString missing = p.dir.filePath(QStringLiteral("missing.htm"));
    const QString folder = p.dir.path();
    for (const QString& path : {missing, folder}) {
        SCOPED_TRACE(path.toStdString());
        platform::ScriptedDialogs dialogs;
        p.path = path;
        const std::optional<bool> loaded = p.load([&] { p.pane.showPage(); });
        // The load result is checked only for the missing file.
        if (path == missing) {
            EXPECT_EQ(loaded, false) << "the browser shows its error page";
        }
        EXPECT_EQ(dialogs.errors(),
                  QStringList{QStringLiteral("File '%1' cannot be opened for reading")
                                  .arg(QDir::toNativeSeparators(path))});
        // A failed read leaves the previous page's text in the editor.
        EXPECT_EQ(p.pane.editor()->text(), kept);
    }
}

TEST(PreviewPane, AFailedSaveIsReportedLeavesTheFileAndReloadsNothing)
{
    Preview p;
    ASSERT_EQ(p.load([&] { p.pane.showPage(); }), true);
    p.pane.editor()->setSelection(0, 0);
    // The 4096 spaces make the page far larger than the 64-byte file size limit set below.
    p.pane.editor()->replaceSelection(QStringLiteral("<!-- edit -->") +
                                      QString(4096, QLatin1Char(' ')));
    const QString edited = p.pane.editor()->text();
    // Kept as bytes, so each row can restore the same edited page.
    const QByteArray editedBytes = p.pane.editor()->documentBytes();
    // The old-style SIGNAL macro connects by name to the browser widget's loadStarted, counted at
    // the end.
    QSignalSpy starts(p.pane.browser()->widget(), SIGNAL(loadStarted()));

    struct Row
    {
        const char* what;
        QString path;
        bool fullDisk = false;
    };
    // Four ways for a save to fail. Only the full-disk row writes to the real page path.
    const Row rows[] = {
        {"empty path", QString()},
        {"missing folder", p.dir.filePath(QStringLiteral("no/such/folder/page.htm"))},
        {"a folder", p.dir.path()},
        {"full disk", p.path, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        platform::ScriptedDialogs dialogs;
        // The page saves to the file its text came from: edits kept for that path.
        p.path = row.path;
        // Hands the pane the row's path, UTF-8, CRLF breaks and the edited bytes, so every row
        // saves the same edited page to its own path.
        p.pane.restorePage({row.path, platform::TextEncoding::Utf8, false,
                            platform::LineBreak::CrLf, editedBytes});
        bool saved = true;
        if (row.fullDisk) {
            // The file system refuses anything past 64 bytes, as a full disk would.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit before{};
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
            rlimit small = before;
            // Only the soft limit is lowered, to 64 bytes, so the old limit can be set back
            // afterwards.
            small.rlim_cur = 64;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
            saved = p.pane.savePage();
            // Restored right after the save, so later writes in the test are not limited.
            setrlimit(RLIMIT_FSIZE, &before);
        } else {
            saved = p.pane.savePage();
        }
        EXPECT_FALSE(saved);
        ASSERT_EQ(dialogs.errors().size(), 1);
        EXPECT_TRUE(dialogs.errors().front().startsWith(QStringLiteral("Cannot create file")))
            << dialogs.errors().front().toStdString();
        EXPECT_EQ(p.pane.editor()->text(), edited);
        EXPECT_TRUE(p.pane.isPageModified());
    }
    // After the full-disk row, the page file still holds the original page.
    EXPECT_EQ(readAll(p.dir.filePath(QStringLiteral("Образец #1.htm"))), kPage);
    // Gives a reload time to start before the count is read.
    QTest::qWait(300);
    EXPECT_EQ(starts.count(), 0) << "a failed save reloads nothing";
}

TEST(PreviewPane, TheEditorPanelKeepsItsHeightAsTheTabChangesSize)
{
    Preview p;
    // Waits until the pane is on screen, so the splitter has laid out its parts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.pane));
    EXPECT_EQ(p.panelHeight(), 145);
    // 316 - 3 - 145 leaves 168 pixels for the browser.
    EXPECT_EQ(p.browserHeight(), 316 - 3 - 145);
    EXPECT_EQ(p.pane.findChild<QToolBar*>(QStringLiteral("EditorToolBar"))->height(), 25);

    p.pane.resize(344, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.panelHeight(), 145);
    // A taller tab grows only the browser, to 352, while the editor panel keeps 145.
    EXPECT_EQ(p.browserHeight(), 500 - 3 - 145);

    // More than the tab holds: the browser gives way, and gets its room back later.
    p.pane.setEditorHeight(1000);
    // The panel is capped at 497, all the tab holds, while editorHeight still reports the 1000
    // asked for.
    EXPECT_EQ(p.panelHeight(), 500 - 3);
    EXPECT_EQ(p.pane.editorHeight(), 1000);
    p.pane.setEditorHeight(100);
    // A smaller height gives the browser its room back.
    EXPECT_EQ(p.panelHeight(), 100);
}

TEST(PreviewPane, HidingAndShowingTheEditorRestoresItsHeight)
{
    Preview p;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.pane));
    p.pane.setEditorHeight(120);
    // While hidden, the panel shows 0 and the browser takes all 313 pixels.
    p.pane.setEditorShown(false);
    EXPECT_EQ(p.panelHeight(), 0);
    EXPECT_EQ(p.browserHeight(), 316 - 3);
    EXPECT_EQ(p.pane.editorHeight(), 0) << "stored as 0 while hidden";
    // The height asked for before hiding is kept apart from editorHeight, and showing uses it.
    EXPECT_EQ(p.pane.savedEditorHeight(), 120);
    p.pane.setEditorShown(true);
    EXPECT_EQ(p.panelHeight(), 120);
}

TEST(PreviewPane, AStartWithTheEditorHiddenShowsItAtTheDesignHeightLater)
{
    // As the settings are loaded, before the window is shown.
    PreviewPane pane([] { return QString(); });
    // Hidden with height 0 before the first show, so no height has been kept.
    pane.setEditorShown(false);
    pane.setEditorHeight(0);
    pane.resize(344, 316);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    EXPECT_EQ(shownHeight(pane, "HtmlEditorPanel"), 0);
    EXPECT_EQ(shownHeight(pane, "BrowserArea"), 316 - 3);
    pane.setEditorShown(true);
    // Shown later, the editor panel falls back to the design height of 145.
    EXPECT_EQ(shownHeight(pane, "HtmlEditorPanel"), 145);
}

TEST(PreviewPane, DraggingTheSplitterResizesLive)
{
    Preview p;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.pane));
    auto* splitter = p.pane.findChild<QSplitter*>(QStringLiteral("Splitter"));
    ASSERT_NE(splitter, nullptr);
    // The 3-pixel handle is the 3 subtracted in the heights above.
    EXPECT_EQ(splitter->handleWidth(), 3);
    // Handle 1 is the bar between the two parts, because a QSplitter never shows its first handle.
    QSplitterHandle* handle = splitter->handle(1);
    EXPECT_EQ(handle->cursor().shape(), Qt::SplitVCursor);

    // The press is 1 pixel into the handle and the move goes to y = -39, 40 pixels up, so the
    // editor grows from 145 to about 185.
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(10, 1));
    // A raw move with the left button held is sent straight to the handle, so the splitter moves
    // before the release.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, -39), handle->mapToGlobal(QPointF(10, -39)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    const int dragged = p.panelHeight();
    EXPECT_NEAR(dragged, 185, 1) << "the panels follow while the bar moves";
    EXPECT_EQ(p.browserHeight(), 316 - 3 - dragged);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(10, -39));
    // The release records the dragged height as the editor height.
    EXPECT_EQ(p.pane.editorHeight(), dragged);

    p.pane.setEditorShown(false);
    p.pane.setEditorShown(true);
    // Hiding and showing again returns to the dragged height, not the design one.
    EXPECT_EQ(p.panelHeight(), dragged);
}

TEST(PreviewPane, TheToolbarCarriesSaveAndTheEditorActions)
{
    Preview p;
    QAction cut(QStringLiteral("Вырезать"));
    QAction copy(QStringLiteral("Копировать"));
    QAction paste(QStringLiteral("Вставить"));
    p.pane.setEditorActions(&cut, &copy, &paste);

    QToolBar* bar = p.pane.editorToolBar();
    QStringList names;
    // Direct children only, in creation order, and only those whose names begin with Editor.
    for (QToolButton* button : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->objectName().startsWith(QStringLiteral("Editor"))) {
            names << button->objectName();
        }
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("EditorSaveToolButton"),
                                  QStringLiteral("EditorCutToolButton"),
                                  QStringLiteral("EditorCopyToolButton"),
                                  QStringLiteral("EditorPasteToolButton")}));
    EXPECT_EQ(p.pane.saveButton()->toolTip(), QStringLiteral("Сохранить html"));
    // Index 1 is the separator between the save button and the edit buttons.
    EXPECT_EQ(bar->actions().at(1)->isSeparator(), true);
    // The copy button drives the action passed in, not a copy of it.
    EXPECT_EQ(bar->findChild<QToolButton*>(QStringLiteral("EditorCopyToolButton"))->defaultAction(),
              &copy);
}

TEST(PreviewPane, TheSaveButtonShowsUnsavedEdits)
{
    platform::ScriptedDialogs dialogs;
    Preview p;
    QToolButton* save = p.pane.saveButton();
    EXPECT_FALSE(save->isEnabled()) << "no page loaded";
    // An empty module list keeps the pane from making a browser, so showPage needs no load to wait
    // for.
    p.pane.setBrowserModuleFiles({});
    p.pane.showPage();
    EXPECT_FALSE(save->isEnabled()) << "a page just loaded has nothing to save";
    // Typing marks the page modified, which enables the button and changes its tooltip.
    p.pane.editor()->replaceSelection(QStringLiteral("x"));
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(save->toolTip().contains(QStringLiteral("Страница изменена")));
    EXPECT_TRUE(p.pane.savePage());
    // A save clears the modified state, disabling the button and restoring its plain tooltip.
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->toolTip(), QStringLiteral("Сохранить html"));

    // Without a page the tab says how to choose one, and there is nothing to save.
    p.path.clear();
    p.pane.showPage();
    auto* hint = p.pane.findChild<QWidget*>(QStringLiteral("NoPageHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_FALSE(save->isEnabled());
}

TEST(PreviewPane, APageChangedOnDiskWhileEditedIsAskedAboutOnce)
{
    Preview p;
    p.pane.setBrowserModuleFiles({});
    {
        // The first show happens in its own scope, so no row's dialogs include anything it raised.
        platform::ScriptedDialogs quiet;
        p.pane.showPage();
    }
    p.pane.editor()->setSelection(0, 0);
    p.pane.editor()->replaceSelection(QStringLiteral("<!-- mine -->"));

    struct Row
    {
        const char* what;
        std::optional<platform::MessageResult> answer; // none: nothing is asked
        bool editsStay;
    };
    const Row rows[] = {
        {"unchanged on disk: asked nothing", std::nullopt, true},
        {"changed: Нет keeps the edits", platform::MessageResult::No, true},
        {"the same change again: asked nothing", std::nullopt, true},
        {"changed again: Да loads it", platform::MessageResult::Yes, false},
    };
    // Each changed row writes different content. The "same change again" row writes nothing, so
    // the disk still matches what was already asked about.
    int version = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        platform::ScriptedDialogs dialogs;
        if (row.answer) {
            dialogs.messageAnswers.push_back(*row.answer);
            ASSERT_TRUE(platform::writeFileBytes(
                p.path, "<p>outside " + QByteArray::number(++version) + "</p>"));
        }
        p.pane.showPage();
        // One question exactly when the file changed since it was last seen.
        ASSERT_EQ(dialogs.messages().size(), row.answer ? 1 : 0);
        if (row.answer) {
            EXPECT_EQ(dialogs.messages().front(),
                      QStringLiteral("Страница «Образец #1.htm» изменена другой программой. "
                                     "Загрузить её заново? Несохранённые изменения будут "
                                     "потеряны."));
            // The question defaults to No, keeping the edits.
            EXPECT_EQ(dialogs.calls.front().buttons, platform::MessageButtons::YesNoDefaultNo);
        }
        EXPECT_EQ(p.pane.editor()->text().startsWith(QStringLiteral("<!-- mine -->")),
                  row.editsStay);
        // After Yes, the disk text replaces the edits and the page is no longer modified.
        EXPECT_EQ(p.pane.isPageModified(), row.editsStay);
    }
    // The text last written, version 2, is what Yes loaded.
    EXPECT_EQ(p.pane.editor()->text(), QStringLiteral("<p>outside 2</p>"));
}

TEST(PreviewPane, DroppingEditsAsksFirst)
{
    struct Row
    {
        platform::MessageResult answer;
        bool goesOn;
        const char* onDisk; // what the page file then starts with
    };
    // Yes saves the edits to the page file, No drops them, and Cancel keeps them and stops the
    // change.
    const Row rows[] = {
        {platform::MessageResult::Yes, true, "<!-- mine -->"},
        {platform::MessageResult::No, true, "<html>"},
        {platform::MessageResult::Cancel, false, "<html>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.answer));
        Preview p;
        p.pane.setBrowserModuleFiles({});
        {
            platform::ScriptedDialogs quiet;
            p.pane.showPage();
        }
        p.pane.editor()->setSelection(0, 0);
        p.pane.editor()->replaceSelection(QStringLiteral("<!-- mine -->"));
        platform::ScriptedDialogs dialogs;
        dialogs.messageAnswers.push_back(row.answer);
        // Another page chosen: the same question as at close.
        EXPECT_EQ(p.pane.confirmPageChange(p.dir.filePath(QStringLiteral("other.htm"))),
                  row.goesOn);
        // The question names the current page's file, not the one being switched to.
        ASSERT_EQ(dialogs.messages(),
                  QStringList{QStringLiteral("Сохранить изменения в странице «Образец #1.htm»?")});
        EXPECT_EQ(dialogs.calls.front().buttons, platform::MessageButtons::YesNoCancel);
        EXPECT_TRUE(readAll(p.path).startsWith(row.onDisk));
        // The page stays modified only after Cancel.
        EXPECT_EQ(p.pane.isPageModified(), !row.goesOn);
        // The page the edits belong to is no change: nothing more is asked.
        EXPECT_TRUE(p.pane.confirmPageChange(p.path));
        // Still one message, so the second call asked nothing.
        EXPECT_EQ(dialogs.messages().size(), 1);
    }
}

TEST(PreviewPane, ThePageKeepsItsLineBreaks)
{
    platform::ScriptedDialogs dialogs;
    Preview p;
    p.pane.setBrowserModuleFiles({});
    // The file uses LF-only breaks.
    ASSERT_TRUE(platform::writeFileBytes(p.path, "<p>\none</p>\n"));
    p.pane.showPage();
    p.pane.editor()->setSelection(0, 0);
    // The inserted text uses CRLF.
    p.pane.editor()->replaceSelection(QStringLiteral("<!-- a -->\r\n"));
    ASSERT_TRUE(p.pane.savePage());
    // The save writes LF throughout, so the file's own break style wins over the inserted CRLF.
    EXPECT_EQ(readAll(p.path), "<!-- a -->\n<p>\none</p>\n");
}
