// The document lifecycle: new, open, save, save as, the question about unsaved changes
// and the close question, with every failure, answered through scripted dialogs.

#include "stylesheet-editor/document/CssDocument.h"

#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/testing/ScriptedDialogs.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace ostinel;
using namespace ostinel::document;
using platform::MessageResult;
using platform::ScriptedDialogs;

namespace {

using testsupport::readAll;
using testsupport::writeAll;

// The window as the document sees it: a caption, the CSS tab and its editor, and the
// three fields of the settings group.
class CssDocumentTest : public ::testing::Test
{
protected:
    // Each test gets a fresh temporary folder for the files it reads and writes.
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    QWidget window;
    // The tab widget is parented to the window. The CSS tab is given to it by addTab in the
    // constructor, and the editor is parented to that tab, so the window's destruction frees all
    // three.
    QTabWidget* tabs = new QTabWidget(&window);
    QWidget* cssTab = new QWidget;
    TSyntaxMemo* memo = new TSyntaxMemo(cssTab);
    // The document asks for this through a callback at each save, so a test can change it before
    // saving.
    bool keepUndo = true;
    QString cssSample;
    QString htmlSample;
    // The document is built last because it needs the window, editor, tabs and tab already made.
    // Its three callbacks answer the keep-undo question and take the CSS and HTML sample paths the
    // document sets.
    CssDocument doc{&window, memo, tabs, cssTab,
                    DocumentFields{[this] { return keepUndo; },
                                   [this](const QString& p) { cssSample = p; },
                                   [this](const QString& p) { htmlSample = p; }}};

    CssDocumentTest()
    {
        // The base caption that a loaded or saved file's name is added to, after " :: ".
        window.setWindowTitle(QStringLiteral("Ostinel"));
        (new QVBoxLayout(cssTab))->addWidget(memo);
        tabs->addTab(cssTab, QStringLiteral("Css"));
        tabs->addTab(new QWidget, QStringLiteral("Просмотр"));
        // Every text change marks the document modified, which puts the star on the tab.
        QObject::connect(memo, &TSyntaxMemo::textChange, &doc, &CssDocument::markModified);
        // New builds its sample-page path from this folder.
        doc.setProgramFolder(QStringLiteral("/opt/ostinel"));
    }

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // A path that cannot be created: its folder is a file.
    QString unwritable()
    {
        // The parent of the returned path is an ordinary file, so the path can never be created or
        // written.
        writeAll(path("plain-file"), "x");
        return path("plain-file") + QStringLiteral("/style.css");
    }
    QString caption() const { return window.windowTitle(); }
    QString tab() const { return tabs->tabText(0); }
    // Inserts text as a Typing step, so the next undo kind becomes Typing.
    void type(const QString& text) { memo->replaceSelection(text, UndoKind::Typing); }

    // A titled document with unsaved changes.
    QString openModified()
    {
        const QString file = path("open.css");
        writeAll(file, "a { }\r\n");
        // The queued path answers the open dialog. The document is unchanged at this point, so no
        // question comes before the dialog.
        dialogs.openAnswers.push_back(file);
        EXPECT_TRUE(doc.open());
        // Moves the caret to the end so "b" is appended after "a { }\r\n".
        memo->setCaretPosition(int(memo->text().size()));
        type(QStringLiteral("b"));
        // Clears the recorded calls so each test counts only its own dialogs.
        dialogs.calls.clear();
        return file;
    }
};

TEST_F(CssDocumentTest, AnyChangeMarksTheTabAndOnlyOnce)
{
    EXPECT_FALSE(doc.isModified());
    type(QStringLiteral("a"));
    type(QStringLiteral("b"));
    EXPECT_EQ(tab(), QStringLiteral("*Css"));
    EXPECT_TRUE(doc.isModified());
    memo->clear();
    EXPECT_EQ(tab(), QStringLiteral("*Css"));
}

TEST_F(CssDocumentTest, OpenLoadsTheFileAndNamesIt)
{
    const QString file = path("site.css");
    writeAll(file, "body { color: red }\r\np { }");
    type(QStringLiteral("x"));
    // The typed "x" makes the document modified, so the question comes first. Answering No gives
    // up the text, and the open dialog becomes the second call.
    dialogs.messageAnswers.push_back(MessageResult::No);
    dialogs.openAnswers.push_back(file);

    EXPECT_TRUE(doc.open());
    EXPECT_EQ(memo->text(), QStringLiteral("body { color: red }\r\np { }"));
    EXPECT_EQ(caption(), QStringLiteral("Ostinel :: ") + file);
    EXPECT_EQ(doc.fileName(), file);
    EXPECT_EQ(tab(), QStringLiteral("Css"));
    EXPECT_EQ(cssSample, file);
    EXPECT_EQ(htmlSample, QString());
    // Loading a file leaves nothing to undo.
    EXPECT_EQ(memo->nextUndoKind(), std::nullopt);

    ASSERT_EQ(dialogs.calls.size(), 2u);
    const auto& open = dialogs.calls[1];
    EXPECT_EQ(open.kind, ScriptedDialogs::Call::Kind::OpenFile);
    EXPECT_EQ(open.file.title, QStringLiteral("Открытие файлов Css"));
    // The filter is written as description|pattern pairs, joined by "|".
    EXPECT_EQ(open.file.filter, QStringLiteral("Файлы Css|*.css|Все файлы|*.*"));
}

TEST_F(CssDocumentTest, OpeningAnUnchangedDocumentAsksNothing)
{
    dialogs.openAnswers.push_back(std::nullopt); // and the dialog is cancelled
    type(QStringLiteral("x"));
    // Clearing the flag directly leaves "x" in the editor but makes the document count as
    // unchanged, so no question is asked.
    doc.state().setModified(false);

    EXPECT_FALSE(doc.open());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(memo->text(), QStringLiteral("x"));
    EXPECT_EQ(caption(), QStringLiteral("Ostinel"));
}

TEST_F(CssDocumentTest, OpeningAMissingFileReportsItAndChangesNothing)
{
    const QString file = openModified();
    const QString missing = path("gone.css");
    dialogs.messageAnswers.push_back(MessageResult::No);
    dialogs.openAnswers.push_back(missing);

    EXPECT_FALSE(doc.open());
    // The error names the file with native separators.
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("File '%1' cannot be opened for reading")
                                                .arg(QDir::toNativeSeparators(missing))});
    // A failed open keeps the edited text, its name and its marker.
    EXPECT_EQ(memo->text(), QStringLiteral("a { }\r\nb"));
    EXPECT_EQ(caption(), QStringLiteral("Ostinel :: ") + file);
    EXPECT_EQ(tab(), QStringLiteral("*Css"));
    EXPECT_EQ(cssSample, file);
}

// A file named on the command line: loaded as Open loads it, without a dialog.
TEST_F(CssDocumentTest, OpenPathLoadsTheFileWithoutADialog)
{
    const QString file = path("given.css");
    writeAll(file, "h1 { }");

    EXPECT_TRUE(doc.openPath(file));
    EXPECT_EQ(memo->text(), QStringLiteral("h1 { }"));
    EXPECT_EQ(caption(), QStringLiteral("Ostinel :: ") + file);
    EXPECT_EQ(tab(), QStringLiteral("Css"));
    EXPECT_EQ(cssSample, file);
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(CssDocumentTest, OpenPathOfAMissingFileReportsItAndStaysUntitled)
{
    const QString missing = path("gone.css");

    // Opening from a path fails the same way as the dialog does, and an untitled, unmodified
    // document stays so.
    EXPECT_FALSE(doc.openPath(missing));
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("File '%1' cannot be opened for reading")
                                                .arg(QDir::toNativeSeparators(missing))});
    EXPECT_EQ(memo->text(), QString());
    EXPECT_EQ(caption(), QStringLiteral("Ostinel"));
    EXPECT_EQ(tab(), QStringLiteral("Css"));
    EXPECT_EQ(cssSample, QString());
    EXPECT_FALSE(doc.isModified());
}

TEST_F(CssDocumentTest, NewEmptiesTheDocumentAndProposesTheSamplePage)
{
    openModified();
    cssSample = QStringLiteral("kept.css");
    dialogs.messageAnswers.push_back(MessageResult::No);

    EXPECT_TRUE(doc.newCss());
    EXPECT_EQ(caption(), QStringLiteral("Ostinel"));
    EXPECT_EQ(tab(), QStringLiteral("Css"));
    EXPECT_EQ(memo->text(), QString());
    EXPECT_EQ(memo->nextUndoKind(), std::nullopt);
    // The HTML sample becomes the program folder's Sample.htm, written with native separators. The
    // CSS sample keeps its value.
    EXPECT_EQ(htmlSample, QDir::toNativeSeparators(QStringLiteral("/opt/ostinel/Sample.htm")));
    EXPECT_EQ(cssSample, QStringLiteral("kept.css"));
}

TEST_F(CssDocumentTest, TheQuestionIsAskedOnlyForAModifiedDocument)
{
    // With nothing changed, askSaveChanges, newCss and queryClose all go ahead without a message
    // box.
    EXPECT_TRUE(doc.askSaveChanges());
    EXPECT_TRUE(doc.newCss());
    EXPECT_TRUE(doc.queryClose());
    EXPECT_TRUE(dialogs.messages().isEmpty());

    type(QStringLiteral("x"));
    dialogs.messageAnswers.push_back(MessageResult::No);
    EXPECT_TRUE(doc.askSaveChanges());
    ASSERT_EQ(dialogs.calls.size(), 1u);
    const auto& ask = dialogs.calls[0];
    EXPECT_EQ(ask.text, QStringLiteral("Текущий файл был изменен. Сохранить измения?"));
    EXPECT_EQ(ask.caption, QStringLiteral("Подтверждение"));
    EXPECT_EQ(ask.icon, platform::MessageIcon::Question);
    EXPECT_EQ(ask.buttons, platform::MessageButtons::YesNoCancel);
}

// Every answer to the question, for each command that asks it.
enum class Command { New, Open, Close };
// YesSaved answers the save dialog with a writable path. YesDialogCancelled answers it with
// nothing. YesSaveFailed gives a path that cannot be written.
enum class Answer { Cancel, No, YesSaved, YesDialogCancelled, YesSaveFailed };

struct QuestionRow
{
    Command command;
    Answer answer;
};

// Runs once for each of the fifteen command and answer pairs listed below.
class QuestionTest : public CssDocumentTest, public ::testing::WithParamInterface<QuestionRow>
{};

TEST_P(QuestionTest, TheCommandGoesOnOnlyWhenTheTextIsSavedOrGivenUp)
{
    const auto [command, answer] = GetParam();
    const QString file = openModified();
    const QString other = path("other.css");
    writeAll(other, "other");
    const QString savedAs = path("saved.css");

    switch (answer) {
    case Answer::Cancel:
        dialogs.messageAnswers.push_back(MessageResult::Cancel);
        break;
    case Answer::No:
        dialogs.messageAnswers.push_back(MessageResult::No);
        break;
    case Answer::YesSaved:
        dialogs.messageAnswers.push_back(MessageResult::Yes);
        dialogs.saveAnswers.push_back(savedAs);
        break;
    case Answer::YesDialogCancelled:
        dialogs.messageAnswers.push_back(MessageResult::Yes);
        dialogs.saveAnswers.push_back(std::nullopt);
        break;
    case Answer::YesSaveFailed:
        dialogs.messageAnswers.push_back(MessageResult::Yes);
        // unwritable() itself writes a helper file inside the temporary folder, not the opened
        // file.
        dialogs.saveAnswers.push_back(unwritable());
        break;
    }
    // An open answer is queued every time, but only the Open command reaches the dialog, and only
    // when it goes on.
    dialogs.openAnswers.push_back(other);

    bool goesOn = false;
    switch (command) {
    case Command::New:
        goesOn = doc.newCss();
        break;
    case Command::Open:
        goesOn = doc.open();
        break;
    case Command::Close:
        goesOn = doc.queryClose();
        break;
    }

    // Only No and YesSaved let the command go on. For example, YesSaveFailed shows one error and
    // stops.
    const bool expectGoesOn = answer == Answer::No || answer == Answer::YesSaved;
    EXPECT_EQ(goesOn, expectGoesOn);
    // Yes always shows the save dialog, also for a document that has a name.
    if (answer != Answer::Cancel && answer != Answer::No) {
        ASSERT_GE(dialogs.calls.size(), 2u);
        EXPECT_EQ(dialogs.calls[1].kind, ScriptedDialogs::Call::Kind::SaveFile);
    }
    EXPECT_EQ(dialogs.errors().size(), answer == Answer::YesSaveFailed ? 1 : 0);
    if (answer == Answer::YesSaved) {
        EXPECT_EQ(readAll(savedAs), QByteArray("a { }\r\nb"));
    }
    EXPECT_EQ(readAll(file), QByteArray("a { }\r\n")); // only Save As wrote

    if (!expectGoesOn) {
        // Stopped: the unsaved text, its name and marker are all still there.
        EXPECT_EQ(memo->text(), QStringLiteral("a { }\r\nb"));
        EXPECT_EQ(caption(), QStringLiteral("Ostinel :: ") + file);
        EXPECT_EQ(tab(), QStringLiteral("*Css"));
        // A stopped command also keeps the undo history.
        EXPECT_EQ(memo->nextUndoKind(), UndoKind::Typing);
        return;
    }
    switch (command) {
    case Command::New:
        EXPECT_EQ(memo->text(), QString());
        EXPECT_EQ(caption(), QStringLiteral("Ostinel"));
        break;
    case Command::Open:
        EXPECT_EQ(memo->text(), QStringLiteral("other"));
        EXPECT_EQ(caption(), QStringLiteral("Ostinel :: ") + other);
        break;
    // Close itself changes nothing, because closing the window is left to the caller.
    case Command::Close:
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, QuestionTest,
                         ::testing::Values(QuestionRow{Command::New, Answer::Cancel},
                                           QuestionRow{Command::New, Answer::No},
                                           QuestionRow{Command::New, Answer::YesSaved},
                                           QuestionRow{Command::New, Answer::YesDialogCancelled},
                                           QuestionRow{Command::New, Answer::YesSaveFailed},
                                           QuestionRow{Command::Open, Answer::Cancel},
                                           QuestionRow{Command::Open, Answer::No},
                                           QuestionRow{Command::Open, Answer::YesSaved},
                                           QuestionRow{Command::Open, Answer::YesDialogCancelled},
                                           QuestionRow{Command::Open, Answer::YesSaveFailed},
                                           QuestionRow{Command::Close, Answer::Cancel},
                                           QuestionRow{Command::Close, Answer::No},
                                           QuestionRow{Command::Close, Answer::YesSaved},
                                           QuestionRow{Command::Close, Answer::YesDialogCancelled},
                                           QuestionRow{Command::Close, Answer::YesSaveFailed}));

TEST_F(CssDocumentTest, SaveOnAnUntitledDocumentGoesThroughTheSaveDialog)
{
    type(QStringLiteral("p {\r\n}"));
    const QString file = path("new.css");
    dialogs.saveAnswers.push_back(file);

    EXPECT_TRUE(doc.saveCss());
    ASSERT_EQ(dialogs.calls.size(), 1u);
    const auto& save = dialogs.calls[0];
    EXPECT_EQ(save.kind, ScriptedDialogs::Call::Kind::SaveFile);
    // The save dialog has no title and offers only the CSS pattern, unlike Open's two pairs. "css"
    // is its default extension.
    EXPECT_EQ(save.file.title, QString());
    EXPECT_EQ(save.file.defaultExtension, QStringLiteral("css"));
    EXPECT_EQ(save.file.filter, QStringLiteral("Файлы Css|*.css"));
    EXPECT_EQ(readAll(file), QByteArray("p {\r\n}"));
    EXPECT_EQ(caption(), QStringLiteral("Ostinel :: ") + file);
    EXPECT_EQ(tab(), QStringLiteral("Css"));
    // Save As empties the history even though Save would have kept it.
    EXPECT_EQ(memo->nextUndoKind(), std::nullopt);
    // Saving an untitled document under a new name does not fill the CSS sample.
    EXPECT_EQ(cssSample, QString());
}

TEST_F(CssDocumentTest, SaveKeepsTheUndoHistoryWhenAsked)
{
    const QString file = openModified();
    // A document with a name saves in place, with no dialog.
    EXPECT_TRUE(doc.saveCss());
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(readAll(file), QByteArray("a { }\r\nb"));
    EXPECT_EQ(caption(), QStringLiteral("Ostinel :: ") + file);
    EXPECT_EQ(tab(), QStringLiteral("Css"));

    // Undo still takes back the change made before the save, and marks the text again.
    ASSERT_EQ(memo->nextUndoKind(), UndoKind::Typing);
    memo->undo();
    EXPECT_EQ(memo->text(), QStringLiteral("a { }\r\n"));
    EXPECT_EQ(tab(), QStringLiteral("*Css"));
    memo->redo();
    EXPECT_EQ(memo->text(), QStringLiteral("a { }\r\nb"));
}

TEST_F(CssDocumentTest, SaveEmptiesTheUndoHistoryWhenNotAsked)
{
    keepUndo = false;
    const QString file = openModified();
    EXPECT_TRUE(doc.saveCss());
    EXPECT_EQ(readAll(file), QByteArray("a { }\r\nb"));
    EXPECT_EQ(memo->nextUndoKind(), std::nullopt);
    EXPECT_EQ(tab(), QStringLiteral("Css"));
}

TEST_F(CssDocumentTest, EverySaveWritesTheEncodingAndMarkTheFileWasOpenedWith)
{
    // "цвет" in Windows-1251, and a UTF-8 file with a byte order mark.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } files[] = {{"legacy.css", "/* \xF6\xE2\xE5\xF2 */\r\n"},
                 {"marked.css", "\xEF\xBB\xBF/* \xD1\x86 */\r\n"}};
    // Each file is reopened and a "b" is appended in both keep-undo modes. The result must be the
    // original bytes plus "b", so the first bytes and the encoding survive Save and Save As.
    for (const bool keep : {true, false}) {
        for (const auto& f : files) {
            SCOPED_TRACE(std::string(f.name) + (keep ? ", keeping undo" : ""));
            keepUndo = keep;
            writeAll(path(f.name), f.bytes);
            ASSERT_TRUE(doc.openPath(path(f.name)));
            memo->setCaretPosition(int(memo->text().size()));
            type(QStringLiteral("b"));
            EXPECT_TRUE(doc.saveCss());
            // "b" is a single ASCII byte in both encodings, so plain concatenation gives the
            // expected file.
            EXPECT_EQ(readAll(path(f.name)), f.bytes + "b");

            // A new name each round: Save As onto an existing file would ask first.
            const QString copy =
                dir.filePath(QStringLiteral("copy-%1-%2")
                                 .arg(keep ? QStringLiteral("kept") : QStringLiteral("new"),
                                      QLatin1String(f.name)));
            dialogs.saveAnswers.push_back(copy);
            EXPECT_TRUE(doc.saveCssAs());
            EXPECT_EQ(readAll(copy), f.bytes + "b");
        }
    }
}

TEST_F(CssDocumentTest, SaveAsNamesTheNewFileAndLeavesTheCssSampleAlone)
{
    const QString file = openModified();
    const QString copy = path("copy.css");
    dialogs.saveAnswers.push_back(copy);

    EXPECT_TRUE(doc.saveCssAs());
    EXPECT_EQ(readAll(copy), QByteArray("a { }\r\nb"));
    EXPECT_EQ(readAll(file), QByteArray("a { }\r\n"));
    EXPECT_EQ(caption(), QStringLiteral("Ostinel :: ") + copy);
    EXPECT_EQ(cssSample, file);
    EXPECT_EQ(memo->nextUndoKind(), std::nullopt);

    // A cancelled dialog saves nothing and changes nothing.
    type(QStringLiteral("c"));
    // No save answer is queued at this point. The result is checked as a cancel: false, with the
    // caption and the marker left as they were.
    EXPECT_FALSE(doc.saveCssAs());
    EXPECT_EQ(caption(), QStringLiteral("Ostinel :: ") + copy);
    EXPECT_EQ(tab(), QStringLiteral("*Css"));
}

TEST_F(CssDocumentTest, AFailedSaveKeepsTheDocumentModified)
{
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keeping the undo history" : "emptying it");
        keepUndo = keep;
        const QString target = unwritable();
        // Giving the document the path directly lets saveCss write without a dialog, and fail on
        // that path.
        doc.state().setPath(target);
        type(QStringLiteral("x"));
        // Clears the earlier calls so this round counts exactly one error.
        dialogs.calls.clear();

        EXPECT_FALSE(doc.saveCss());
        ASSERT_EQ(dialogs.errors().size(), 1);
        EXPECT_TRUE(dialogs.errors()[0].contains(QDir::toNativeSeparators(target)));
        EXPECT_EQ(caption(), QStringLiteral("Ostinel :: ") + target);
        EXPECT_EQ(tab(), QStringLiteral("*Css"));
        EXPECT_EQ(memo->nextUndoKind(), UndoKind::Typing); // nothing was emptied
    }
    // The same through Save As.
    dialogs.calls.clear();
    dialogs.saveAnswers.push_back(unwritable());
    EXPECT_FALSE(doc.saveCssAs());
    EXPECT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(tab(), QStringLiteral("*Css"));
    EXPECT_EQ(memo->nextUndoKind(), UndoKind::Typing);
}

// Records what the editor showed, and what Undo would take back, when the error box came up.
class ErrorMoment final : public platform::Dialogs
{
public:
    // Installs itself as the dialog service and hands the script back in its destructor. Every
    // call is forwarded to the script, but showError first records the editor's text and next undo
    // kind.
    ErrorMoment(ScriptedDialogs& script, TSyntaxMemo* memo)
        : script_(script)
        , memo_(memo)
    {
        platform::setDialogs(this);
    }
    ~ErrorMoment() override { platform::setDialogs(&script_); }

    std::optional<QString> openFile(QWidget* p, const platform::FileDialogOptions& o) override
    {
        return script_.openFile(p, o);
    }
    std::optional<QString> saveFile(QWidget* p, const platform::FileDialogOptions& o) override
    {
        return script_.saveFile(p, o);
    }
    std::optional<QColor> chooseColor(QWidget* p, const QColor& c) override
    {
        return script_.chooseColor(p, c);
    }
    std::optional<platform::FontChoice> chooseFont(QWidget* p,
                                                   const platform::FontChoice& f) override
    {
        return script_.chooseFont(p, f);
    }
    MessageResult message(QWidget* p, const QString& t, const QString& c, platform::MessageIcon i,
                          platform::MessageButtons b) override
    {
        return script_.message(p, t, c, i, b);
    }
    void showError(QWidget* p, const QString& text) override
    {
        // The snapshot is taken before forwarding, so it shows the editor exactly as it was when
        // the error box appeared.
        textAtError = memo_->text();
        undoAtError = memo_->nextUndoKind();
        script_.showError(p, text);
    }

    std::optional<QString> textAtError;
    std::optional<UndoKind> undoAtError;

private:
    ScriptedDialogs& script_;
    TSyntaxMemo* memo_;
};

TEST_F(CssDocumentTest, AFailedSaveShowsItsErrorOverTheTextAndItsUndoAsTheyWere)
{
    const QString before = memo->text();
    type(QStringLiteral("x"));
    const QString typed = memo->text();
    ErrorMoment moment(dialogs, memo);
    // Saving to a path that cannot be written must fail without having rewritten the text or
    // emptied the history before the error is shown.
    EXPECT_FALSE(doc.saveKeepUndo(unwritable(), memo));
    ASSERT_TRUE(moment.textAtError.has_value()) << "no error was shown";
    EXPECT_EQ(*moment.textAtError, typed) << "the error came up over other text";
    EXPECT_EQ(moment.undoAtError, UndoKind::Typing) << "Undo had nothing to take back then";

    // The change is still the user's to take back and to redo.
    memo->undo();
    EXPECT_EQ(memo->text(), before);
    memo->redo();
    EXPECT_EQ(memo->text(), typed);
    EXPECT_EQ(tab(), QStringLiteral("*Css"));
}

} // namespace
