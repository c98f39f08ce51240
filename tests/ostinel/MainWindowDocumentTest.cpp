// The window's document commands, settings and help, wired: the actions and menu items
// reach the document, the settings are read at start and written at close, and a
// cancelled close leaves the window open with nothing written.

#include "stylesheet-editor/MainWindow.h"

#include "stylesheet-editor/about/AboutPanel.h"
#include "stylesheet-editor/document/CssDocument.h"
#include "stylesheet-editor/settings/HighlightOptions.h"
#include "stylesheet-editor/settings/SettingsGroup.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/desktop/FilenameEdit.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace ostinel;
using platform::MessageResult;

namespace {

// Each test builds the window itself by calling start(), so writeSettings() can first place a
// settings file for the window to read at construction.
class MainWindowDocumentTest : public ::testing::Test
{
protected:
    // Holds the settings file and the program folder, so every test starts without stored settings
    // and leaves nothing behind.
    QTemporaryDir dir;
    // Tests queue the answers the window's dialogs will get (messageAnswers, saveAnswers,
    // openAnswers; std::nullopt for a cancelled file dialog), then read back what was shown
    // through calls, messages() and errors().
    platform::ScriptedDialogs dialogs;
    // Null until start(); creating the window reads the settings file, so this must come after any
    // writeSettings().
    std::unique_ptr<MainWindow> form;

    QString settingsFile() const { return dir.filePath(QStringLiteral("Ostinel.conf")); }
    QString programFolder() const { return dir.filePath(QStringLiteral("program")); }

    void start()
    {
        QDir().mkpath(programFolder());
        // The window gets the settings file path and the program folder; New takes its Sample.htm
        // path from that folder.
        form = std::make_unique<MainWindow>(MainWindow::Services{settingsFile(), programFolder()});
        form->show();
    }
    void writeSettings(const QByteArray& body)
    {
        QFile f(settingsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The "[General]" header makes QSettings in IniFormat read the body's keys as top-level
        // keys, such as "LineSel".
        f.write("[General]\n" + body);
    }
    QAction* action(const char* name) const
    {
        auto* a = form->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    settings::SettingsGroup* group() const { return form->optionGroupBox(); }
    TSyntaxMemo* memo() const { return form->mainSyntaxMemo(); }
    QString tab() const
    {
        return form->findChild<QTabWidget*>(QStringLiteral("WorkPageControl"))->tabText(0);
    }
    // Inserts text as a Typing undo step, which marks the document modified without sending key
    // events.
    void type(const QString& text) { memo()->replaceSelection(text, UndoKind::Typing); }
};

TEST_F(MainWindowDocumentTest, StartsUntitledWithTheSettingsOverTheAboutPanel)
{
    start();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ostinel"));
    EXPECT_EQ(tab(), QStringLiteral("Css"));
    EXPECT_TRUE(memo()->text().isEmpty());

    auto* aboutTab = form->findChild<QWidget*>(QLatin1String("aboutTab"));
    ASSERT_NE(aboutTab, nullptr);
    auto* about = aboutTab->findChild<about::AboutPanel*>(QStringLiteral("AboutPanel"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(group()->parentWidget(), aboutTab);
    auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("OptionPageControl"));
    tabs->setCurrentWidget(aboutTab);
    QCoreApplication::processEvents();
    // The settings group sits at the top of the about tab at its fixed kHeight, with the about
    // panel below it, reaching the tab's bottom edge.
    EXPECT_EQ(group()->y(), 0);
    EXPECT_EQ(group()->height(), settings::SettingsGroup::kHeight);
    // The form's 105 pixels, more where this desktop's font needs them to show it all.
    EXPECT_GE(about->height(), 105);
    EXPECT_EQ(about->geometry().bottom(), aboutTab->height() - 1);
    EXPECT_GE(about->y(), group()->geometry().bottom());
    // Nothing of the panel is cut at the window's edge.
    for (QWidget* part : about->findChildren<QWidget*>()) {
        EXPECT_TRUE(aboutTab->rect().contains(part->geometry().translated(about->pos())))
            << part->objectName().toStdString();
    }
}

TEST_F(MainWindowDocumentTest, FirstStartKeepsTheFormValues)
{
    start();
    // With no settings file, the group keeps default-constructed values and the editor keeps its
    // form options.
    EXPECT_EQ(group()->values(), settings::SettingsValues{});
    EXPECT_TRUE(memo()->options() & smoWordSelect); // the highlight box's handler did not run
    EXPECT_FALSE(memo()->showFocusLine());
}

TEST_F(MainWindowDocumentTest, StoredSettingsReachTheControlsAndTheEditor)
{
    // "LightCode=0" must clear the highlight box and turn the editor's options into
    // highlightBoxOptions(false); "LineSel=1" turns on the focus line.
    writeSettings("EditorState=1\nLightCode=0\nLineSel=1\nGroupUndo=1\nSaveUndo=0\n"
                  "CssSample=/w/a.css\nHtmSample=/w/Sample.htm\nEditorHeight=120\n");
    start();
    EXPECT_FALSE(group()->lightCodeCheckBox()->isChecked());
    EXPECT_EQ(memo()->options(), settings::highlightBoxOptions(false));
    EXPECT_TRUE(memo()->showFocusLine());
    EXPECT_TRUE(group()->groupedUndo());
    EXPECT_FALSE(group()->keepUndoOnSave());
    EXPECT_EQ(group()->cssSamplePath(), QStringLiteral("/w/a.css"));
    EXPECT_EQ(group()->htmlSamplePath(), QStringLiteral("/w/Sample.htm"));
}

TEST_F(MainWindowDocumentTest, CancelledCloseKeepsTheWindowOpenAndWritesNothing)
{
    start();
    type(QStringLiteral("p { }"));
    // Cancel on the modified-document question stops the close: one message, and no settings file
    // written.
    dialogs.messageAnswers.push_back(MessageResult::Cancel);
    action("CloseAction")->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_FALSE(QFile::exists(settingsFile()));

    // Yes, then a cancelled save dialog: the text is not saved, so the window stays.
    dialogs.messageAnswers.push_back(MessageResult::Yes);
    // Answering Yes leads to the save dialog; its nullopt answer leaves the text unsaved, so
    // close() returns false.
    dialogs.saveAnswers.push_back(std::nullopt);
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(QFile::exists(settingsFile()));
    EXPECT_EQ(memo()->text(), QStringLiteral("p { }"));
}

TEST_F(MainWindowDocumentTest, CloseWritesTheSettingsAfterTheQuestion)
{
    start();
    type(QStringLiteral("p { }"));
    group()->lineCheckBox()->setChecked(true);
    group()->setHtmlSamplePath(QStringLiteral("/w/page.htm"));
    // No discards the text, and the close goes on to write the settings, including the line and
    // path just set and EditorHeight.
    dialogs.messageAnswers.push_back(MessageResult::No);
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());

    QSettings stored(settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("LineSel")).toInt(), 1);
    EXPECT_EQ(stored.value(QStringLiteral("LightCode")).toInt(), 1);
    EXPECT_EQ(stored.value(QStringLiteral("HtmSample")).toString(), QStringLiteral("/w/page.htm"));
    EXPECT_TRUE(stored.contains(QStringLiteral("EditorHeight")));
}

TEST_F(MainWindowDocumentTest, SettingsThatCannotBeWrittenAreReportedAndTheWindowCloses)
{
    // A folder at the settings path makes the write fail; the failure is reported as one error,
    // and the window still closes.
    QDir().mkpath(settingsFile()); // a folder where the file should be
    start();
    EXPECT_TRUE(form->close());
    EXPECT_EQ(dialogs.errors().size(), 1);
}

TEST_F(MainWindowDocumentTest, TheCommandsReachTheDocument)
{
    start();
    const QString file = dir.filePath(QStringLiteral("site.css"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a { }");
    }
    // Open from the menu, then from the toolbar button.
    dialogs.openAnswers.push_back(file);
    action("MMFOpen")->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ostinel :: ") + file);
    EXPECT_EQ(group()->cssSamplePath(), file);
    dialogs.openAnswers.push_back(std::nullopt);
    form->findChild<QToolButton*>(QStringLiteral("OpenToolButton"))->click();
    EXPECT_EQ(dialogs.calls.size(), 2u);

    // Save As, then New.
    const QString copy = dir.filePath(QStringLiteral("copy.css"));
    dialogs.saveAnswers.push_back(copy);
    action("SaveAsAction")->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ostinel :: ") + copy);
    EXPECT_TRUE(QFile::exists(copy));

    action("NewAction")->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ostinel"));
    EXPECT_EQ(group()->htmlSamplePath(),
              QDir::toNativeSeparators(programFolder() + QStringLiteral("/Sample.htm")));
    EXPECT_EQ(group()->cssSamplePath(), file);
}

TEST_F(MainWindowDocumentTest, SaveKeepsUndoWhenTheBoxSaysSoAndSaveAsNever)
{
    start();
    // Processes events and waits, so the actions' enabled states are updated before they are
    // checked.
    const auto idle = [] {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    };
    const QString file = dir.filePath(QStringLiteral("kept.css"));
    type(QStringLiteral("a"));
    idle();
    ASSERT_TRUE(action("SaveAction")->isEnabled());

    // Untitled: Save goes through the save dialog, which always empties the history.
    dialogs.saveAnswers.push_back(file);
    action("SaveAction")->trigger();
    idle();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ostinel :: ") + file);
    EXPECT_FALSE(action("SaveAction")->isEnabled());
    EXPECT_FALSE(action("UndoAction")->isEnabled());

    // Titled, "Отмена после записи Css" ticked: Undo survives the save and marks the
    // document modified again.
    type(QStringLiteral("b"));
    idle();
    action("SaveAction")->trigger();
    idle();
    EXPECT_EQ(tab(), QStringLiteral("Css"));
    EXPECT_TRUE(action("UndoAction")->isEnabled());
    // Undoing "b" after the save gives back "a" and marks the tab "*Css" again, since the text no
    // longer matches the file.
    action("UndoAction")->trigger();
    EXPECT_EQ(memo()->text(), QStringLiteral("a"));
    EXPECT_EQ(tab(), QStringLiteral("*Css"));

    // Unticked: Save empties the history.
    group()->saveUndoCheckBox()->setChecked(false);
    idle();
    action("SaveAction")->trigger();
    idle();
    EXPECT_FALSE(action("UndoAction")->isEnabled());
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("a"));
}

TEST_F(MainWindowDocumentTest, HelpOutsideTheSuiteShowsTheMessage)
{
    start();
    // Help shows a message box whose caption and text are checked here.
    action("MMHHelp")->trigger();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].caption, QStringLiteral("Ostinel"));
    EXPECT_TRUE(dialogs.calls[0].text.startsWith(
        QStringLiteral("Программа Ostinel входит в состав утилит программы Verbask (")));
}

} // namespace
