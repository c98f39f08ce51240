// The preview tab inside the main window: shown when the tab is chosen, the HTML editor's
// commands and save button, and the HTML editor's height through the stored settings.

#include "stylesheet-editor/MainWindow.h"

#include "stylesheet-editor/preview/PreviewPane.h"
#include "stylesheet-editor/settings/SettingsGroup.h"
#include "stylesheet-editor/settings/StoredSettings.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/SettingsStore.h"
#include "platform/core/TextFile.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEventLoop>
#include <QFile>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace ostinel;

// Makes gtest print a QString as quoted UTF-8 text in failure messages, so Cyrillic or HTML
// differences can be read in the log.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Plain ASCII page, so byte counts equal editor positions below. Its relative href is resolved
// against the temporary folder, where the constructor writes a style.css that turns the paragraph
// blue.
const QByteArray kPage = "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head>"
                         "<body><p id=\"p\">one</p></body></html>";

// A window with its own settings file and a sample page beside it.
struct Window
{
    // Declared before the path members, which call dir.filePath during their own initialisation.
    // Because members are destroyed in reverse order, the window in form goes before the folder it
    // reads and writes.
    QTemporaryDir dir;
    QString settingsFile = dir.filePath(QStringLiteral("Ostinel.conf"));
    QString pagePath = dir.filePath(QStringLiteral("Sample.htm"));
    // Lives as long as the window. Dialogs raised by the window can then be read back from it, as
    // ChoosingTheTabShowsTheSamplePage does with calls.
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> form;
    QTabWidget* work = nullptr;
    PreviewPane* preview = nullptr;

    // With no stored values, nothing is written to the settings file, so the window starts as on a
    // first run. Given values are saved before start(), so the new MainWindow reads them as it is
    // built.
    explicit Window(std::optional<settings::SettingsValues> stored = std::nullopt)
    {
        // The stylesheet is written next to the page, so the page's href="style.css" finds it.
        EXPECT_TRUE(platform::writeFileBytes(pagePath, kPage));
        EXPECT_TRUE(platform::writeFileBytes(dir.filePath(QStringLiteral("style.css")),
                                             "p { color: #0000ff; }"));
        if (stored) {
            settings::saveSettings(*settings::openSettingsStore(settingsFile), *stored);
        }
        start();
    }
    void start()
    {
        // Settings, folder and recovery paths all lie inside dir, so each Window starts from its
        // own files. Reassigning the unique_ptr destroys any earlier window before this one is
        // kept.
        form = std::make_unique<MainWindow>(MainWindow::Services{
            settingsFile, dir.path(), dir.filePath(QStringLiteral("recovery"))});
        // Found again on every start(), because the height test closes the window and calls
        // start() to build a fresh one from the same settings file.
        work = form->findChild<QTabWidget*>(QStringLiteral("WorkPageControl"));
        preview = form->findChild<PreviewPane*>(QStringLiteral("PreviewPane"));
        form->show();
    }
    settings::SettingsValues storedValues()
    {
        settings::SettingsValues values;
        settings::ValuesSink sink(values);
        settings::loadSettings(*settings::openSettingsStore(settingsFile), sink);
        return values;
    }
    // Chooses the preview tab and waits for the page when there is one to load.
    std::optional<bool> showPreview()
    {
        // Stays empty when no page load finishes, which is what the first-start check compares
        // against std::nullopt.
        std::optional<bool> ok;
        QEventLoop loop;
        // Connected before the tab changes, because choosing the tab may start the load and the
        // signal must not arrive unheard.
        QObject::connect(preview, &PreviewPane::pageLoaded, &loop, [&](bool result) {
            ok = result;
            loop.quit();
        });
        work->setCurrentIndex(1);
        // With no browser there is no wait, and the empty result comes back at once. Otherwise the
        // 60-second timer bounds the wait, so a load that never ends fails the check instead of
        // hanging.
        if (preview->browser()) {
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return ok;
    }
    QString evaluate(const QString& script)
    {
        QString result;
        QEventLoop loop;
        // runJavaScript answers through a callback on a later event, so a local loop waits for it.
        // If the timer ends the wait first, the result stays an empty string.
        preview->browser()->runJavaScript(script, [&](const QVariant& value) {
            result = value.toString();
            loop.quit();
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        return result;
    }
    // Runs an action as a click would, once the idle-time update has set its state.
    void run(const char* name) const
    {
        QTest::qWait(20);
        auto* action = form->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr);
        // Checked before trigger(), because QAction::trigger on a disabled action does nothing and
        // the test would otherwise fail further on with a less clear message.
        EXPECT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }
    QCheckBox* editorBox() const { return form->optionGroupBox()->editorCheckBox(); }
    // The HTML editor panel's visible height: 0 while hidden, 145 in the default layout.
    int panelShown() const
    {
        auto* splitter = preview->findChild<QSplitter*>(QStringLiteral("Splitter"));
        auto* panel = preview->findChild<QWidget*>(QStringLiteral("HtmlEditorPanel"));
        return panel->geometry().intersected(splitter->rect()).height();
    }
};

} // namespace

TEST(MainWindowPreview, ChoosingTheTabShowsTheSamplePage)
{
    Window w;
    ASSERT_NE(w.preview, nullptr);
    // The pane must sit inside the page named previewTab, so choosing work tab 1 shows it.
    EXPECT_TRUE(w.form->findChild<QWidget*>(QLatin1String("previewTab"))->isAncestorOf(w.preview));

    // First start: no page, so the tab stays blank and no browser is made.
    EXPECT_EQ(w.showPreview(), std::nullopt);
    EXPECT_EQ(w.preview->browser(), nullptr);
    EXPECT_TRUE(w.dialogs.calls.empty());

    // Goes back to tab 0 first, because setting the current index to the tab already shown emits
    // no change and showPreview would not reload.
    w.work->setCurrentIndex(0);
    w.form->optionGroupBox()->setHtmlSamplePath(w.pagePath);
    EXPECT_EQ(w.showPreview(), true);
    // Blue from style.css proves the page was loaded from its own path and the relative link
    // resolved.
    EXPECT_EQ(w.evaluate(QStringLiteral("getComputedStyle(p).color")),
              QStringLiteral("rgb(0, 0, 255)"));
    EXPECT_EQ(w.preview->editor()->text(), QString::fromLatin1(kPage));
}

TEST(MainWindowPreview, TheEditorCommandsActOnTheHtmlEditorOnly)
{
    Window w;
    w.form->optionGroupBox()->setHtmlSamplePath(w.pagePath);
    ASSERT_EQ(w.showPreview(), true);
    TSyntaxMemo* html = w.preview->editor();
    TSyntaxMemo* css = w.form->mainSyntaxMemo();
    // The CSS memo gets text of its own, so the test can show the commands leave it alone.
    css->setText(QStringLiteral("p {}"));

    w.run("EditorSelectAllAction");
    // Select All covers the whole HTML editor, so on this ASCII page the selection length is the
    // page's byte count.
    EXPECT_EQ(html->selLength(), kPage.size());
    EXPECT_EQ(css->selLength(), 0);
    w.run("EditorCopyAction");
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(kPage));

    // Positions 0 to 6 select the opening "<html>" tag, which Cut moves to the clipboard.
    html->setSelection(0, 6);
    w.run("EditorCutAction");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("<html>"));
    EXPECT_EQ(html->text(), QString::fromLatin1(kPage.mid(6)));
    // Paste puts the six characters back at the caret, giving the original page again.
    w.run("EditorPasteAction");
    EXPECT_EQ(html->text(), QString::fromLatin1(kPage));
    EXPECT_EQ(css->text(), QStringLiteral("p {}"));
    EXPECT_EQ(w.work->tabText(0), QStringLiteral("*Css")) << "only the CSS edit marks it";
}

TEST(MainWindowPreview, SavingTheHtmlWritesThePageAndReloadsIt)
{
    Window w;
    w.form->optionGroupBox()->setHtmlSamplePath(w.pagePath);
    ASSERT_EQ(w.showPreview(), true);
    TSyntaxMemo* html = w.preview->editor();
    // The page has no line breaks, so the string index of "one" is also its editor position. The
    // selection runs from start to end, three characters.
    const int at = html->text().indexOf(QStringLiteral("one"));
    html->setSelection(at, at + 3);
    html->replaceSelection(QStringLiteral("two"));

    std::optional<bool> reloaded;
    QEventLoop loop;
    // Connected before the click, because saving reloads the browser and pageLoaded reports that
    // reload.
    QObject::connect(w.preview, &PreviewPane::pageLoaded, &loop, [&](bool ok) {
        reloaded = ok;
        loop.quit();
    });
    auto* save = w.form->findChild<QToolButton*>(QStringLiteral("EditorSaveToolButton"));
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->icon().isNull());
    save->click();
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reloaded, true);
    EXPECT_EQ(w.evaluate(QStringLiteral("p.textContent")), QStringLiteral("two"));
    QFile file(w.pagePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The change reaches both the browser's DOM and the file's bytes.
    EXPECT_TRUE(file.readAll().contains("<p id=\"p\">two</p>"));
    EXPECT_EQ(w.work->tabText(0), QStringLiteral("Css")) << "the page is not the document";
}

TEST(MainWindowPreview, TheEditorHeightGoesThroughTheSettings)
{
    // Stored with the editor hidden: loading hides it, then applies the stored 0.
    settings::SettingsValues hidden;
    // Stored as a hidden editor with no height, the same pair the window writes when it closes
    // with the box unticked.
    hidden.editorShown = false;
    hidden.editorHeight = 0;
    Window w(hidden);
    // No page path is stored, so no load is waited for. The call only puts the pane on view to be
    // measured.
    w.showPreview();
    EXPECT_FALSE(w.editorBox()->isChecked());
    EXPECT_EQ(w.panelShown(), 0);
    w.editorBox()->setChecked(true);
    // A stored 0 leaves no height to return to, so ticking the box falls back to the design height
    // of 145.
    EXPECT_EQ(w.panelShown(), 145);

    // A height chosen with the splitter is stored at close and comes back.
    w.preview->setEditorHeight(90);
    // Closing is what writes the settings, so a refused close would leave the stored checks below
    // reading old values.
    ASSERT_TRUE(w.form->close());
    EXPECT_EQ(w.storedValues().editorHeight, 90);
    EXPECT_TRUE(w.storedValues().editorShown);
    // Builds a new window from the same file, replacing the closed one, so the 90 below comes only
    // from storage.
    w.start();
    w.showPreview();
    EXPECT_EQ(w.panelShown(), 90);

    // Hidden at close: stored as 0 with the box unticked.
    w.editorBox()->setChecked(false);
    ASSERT_TRUE(w.form->close());
    EXPECT_EQ(w.storedValues().editorHeight, 0);
    EXPECT_FALSE(w.storedValues().editorShown);
}
