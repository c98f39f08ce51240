// What the document does so that nothing typed or saved is lost: Save As asks before it
// replaces a file, a save never changes the encoding unasked, changes made on disk by
// another program are shown or asked about, and unsaved text is kept for a restart.

#include "stylesheet-editor/document/CssDocument.h"

#include "stylesheet-editor/recovery/RecoveryFiles.h"
#include "stylesheet-editor/recovery/RecoveryKeeper.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/EditorFile.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>

using namespace ostinel;
using namespace ostinel::document;
using platform::MessageButtons;
using platform::MessageResult;
using platform::ScriptedDialogs;
using testsupport::readAll;
using testsupport::writeAll;

namespace {

// Another program's save: a new file renamed over the old one, as most editors do.
void replaceByRename(const QString& path, const QByteArray& bytes)
{
    // The new content goes to a sibling file that rename() then moves over the target in one step,
    // so the path ends up naming a different file, as other editors' saves do.
    const QString fresh = path + QStringLiteral(".new");
    writeAll(fresh, bytes);
    ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()),
              0);
}

// A bare window with a tab widget and an editor stands in for the main window; CssDocument writes
// the caption, the tab text and the editor text that the tests read back.
class DocumentSafety : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    QWidget window;
    QTabWidget* tabs = new QTabWidget(&window);
    // cssTab has no parent until addTab in the constructor places it under tabs; from then on
    // window owns it, the editor and the tab widget.
    QWidget* cssTab = new QWidget;
    TSyntaxMemo* memo = new TSyntaxMemo(cssTab);
    // Declared after tabs, cssTab and memo, so they are already built when the document is
    // constructed from them.
    CssDocument doc{&window, memo, tabs, cssTab, DocumentFields{[] { return false; }, {}, {}}};

    DocumentSafety()
    {
        window.setWindowTitle(QStringLiteral("Ostinel"));
        (new QVBoxLayout(cssTab))->addWidget(memo);
        tabs->addTab(cssTab, QStringLiteral("Css"));
        // Without this connection typing would never mark the document as modified, and the tab
        // would keep "Css" with no star.
        QObject::connect(memo, &TSyntaxMemo::textChange, &doc, &CssDocument::markModified);
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QString tab() const { return tabs->tabText(0); }
    // Text goes in at the caret, which sits at the start after an open: typing "b" into "a {
    // }\r\n" gives "ba { }\r\n".
    void type(const QString& text) { memo->replaceSelection(text, UndoKind::Typing); }
    QString open(const char* name, const QByteArray& bytes)
    {
        const QString file = path(name);
        writeAll(file, bytes);
        // EXPECT rather than ASSERT, so a failed open is reported while the helper still returns
        // the path.
        EXPECT_TRUE(doc.openPath(file));
        return file;
    }
    // Walks the calls from the newest back and skips file dialogs; if no message is found, it
    // returns an empty static Call, so callers can still read its fields after the failure.
    const ScriptedDialogs::Call& lastMessage() const
    {
        for (auto it = dialogs.calls.rbegin(); it != dialogs.calls.rend(); ++it) {
            if (it->kind == ScriptedDialogs::Call::Kind::Message) {
                return *it;
            }
        }
        static const ScriptedDialogs::Call none{};
        ADD_FAILURE() << "no message was shown";
        return none;
    }
};

} // namespace

TEST_F(DocumentSafety, SaveAsStartsOnTheCurrentFileAndAsksBeforeReplacing)
{
    const QString current = open("site.css", "a { }\r\n");
    const QString other = path("other.css");
    writeAll(other, "someone else's\r\n");
    type(QStringLiteral("b"));

    // Нет goes back to the dialog, which then proposes the name just chosen; Да replaces.
    dialogs.saveAnswers = {other, other};
    dialogs.messageAnswers = {MessageResult::No, MessageResult::Yes};
    ASSERT_TRUE(doc.saveCssAs());
    ASSERT_EQ(dialogs.calls.size(), 4u);
    EXPECT_EQ(dialogs.calls[0].file.fileName, current);
    // The first dialog is proposed the current file and starts in its folder.
    EXPECT_EQ(dialogs.calls[0].file.initialDir, dir.path());
    EXPECT_EQ(dialogs.calls[1].text,
              QStringLiteral("Файл «other.css» уже существует. Заменить его?"));
    EXPECT_EQ(dialogs.calls[1].buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(dialogs.calls[2].file.fileName, other);
    EXPECT_EQ(readAll(other), QByteArray("ba { }\r\n"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ostinel :: ") + other);

    // Closing the question or the dialog writes nothing.
    writeAll(current, "kept\r\n");
    type(QStringLiteral("c"));
    dialogs.saveAnswers = {current};
    dialogs.messageAnswers = {MessageResult::Cancel};
    EXPECT_FALSE(doc.saveCssAs());
    EXPECT_EQ(readAll(current), QByteArray("kept\r\n"));
    EXPECT_EQ(tab(), QStringLiteral("*Css"));
}

TEST_F(DocumentSafety, ASaveThatWouldChangeTheEncodingAsksFirst)
{
    // "Цвет" in Windows-1251: the file is read in that code page.
    const QByteArray legacy("/* \xD6\xE2\xE5\xF2 */\r\n");
    const QString file = open("legacy.css", legacy);
    // An independent read of the same file confirms the code page was detected before any save is
    // tried.
    platform::EditorFile probe;
    ASSERT_TRUE(probe.read(file));
    ASSERT_EQ(probe.encoding(), platform::TextEncoding::Windows1251);

    // Text the code page holds is saved in it without a word; "€" is one of its
    // characters (0x88).
    type(QStringLiteral("€ё"));
    ASSERT_TRUE(doc.saveCss());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The two typed characters go before the old text, one byte each in that code page, and the
    // rest of the file keeps its bytes unchanged.
    EXPECT_EQ(readAll(file), QByteArray("\x88\xB8") + legacy);

    for (const QString& foreign : {QStringLiteral("中"), QStringLiteral("ü")}) {
        SCOPED_TRACE(foreign.toStdString());
        const QByteArray before = readAll(file);
        // The caret goes back to the start each time, so each foreign character is added at the
        // start of the text.
        memo->setCaretPosition(0);
        type(foreign);
        dialogs.messageAnswers = {MessageResult::Cancel};
        EXPECT_FALSE(doc.saveCss());
        EXPECT_EQ(lastMessage().text,
                  QStringLiteral("В тексте есть символы, которых нет в кодировке windows-1251. "
                                 "Сохранить файл в UTF-8?"));
        EXPECT_EQ(lastMessage().buttons, MessageButtons::YesCancel);
        EXPECT_EQ(readAll(file), before) << "Отмена wrote the file";
        EXPECT_EQ(tab(), QStringLiteral("*Css"));
        // Cancel is not an error: no error box may be shown, only the question.
        EXPECT_TRUE(dialogs.errors().isEmpty());
    }
    dialogs.messageAnswers = {MessageResult::Yes};
    ASSERT_TRUE(doc.saveCss());
    // The whole file, the part once in the code page included, must now decode as UTF-8 to exactly
    // the editor's text.
    EXPECT_EQ(QString::fromUtf8(readAll(file)), memo->text()) << "not saved whole as UTF-8";
}

TEST_F(DocumentSafety, AnUnmodifiedDocumentShowsTheFileAsItNowIs)
{
    const QString file = open("site.css", "line 0\r\nline 1\r\nline 2\r\n");
    memo->setCursorPosition(2, 3);

    // Both ways other programs save: in place, and a new file renamed over the old one
    // (which ends the watch on the old file).
    writeAll(file, "new 0\r\nnew 1\r\nnew 2\r\nnew 3\r\n");
    // The file watch reports asynchronously, so each reload is polled with a five-second limit; an
    // unmodified document reloads without asking and stays unmarked.
    QTRY_COMPARE_WITH_TIMEOUT(memo->text(), QStringLiteral("new 0\r\nnew 1\r\nnew 2\r\nnew 3\r\n"),
                              5000);
    int line = -1;
    int index = -1;
    memo->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(tab(), QStringLiteral("Css"));

    replaceByRename(file, "renamed\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(memo->text(), QStringLiteral("renamed\r\n"), 5000);
    memo->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 1) << "the caret's line, as far as the text goes";
    // A second rename checks that the watch was set again on the new file after the first rename.
    replaceByRename(file, "renamed again\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(memo->text(), QStringLiteral("renamed again\r\n"), 5000);
    EXPECT_EQ(tab(), QStringLiteral("Css"));
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(DocumentSafety, AModifiedDocumentAsksAtActivationAndBeforeSave)
{
    const QString file = open("site.css", "old\r\n");
    type(QStringLiteral("mine "));
    replaceByRename(file, "theirs\r\n");
    // The change on disk is noticed here, but the question is held back until the window is
    // activated.
    doc.checkFileOnDisk();
    EXPECT_TRUE(dialogs.calls.empty()) << "asked before the window was activated";

    dialogs.messageAnswers = {MessageResult::No};
    doc.windowActivated();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().front(),
              QStringLiteral("Файл «site.css» изменён другой программой. Загрузить его заново? "
                             "Несохранённые изменения будут потеряны."));
    // No keeps the user's text as it stands.
    EXPECT_EQ(memo->text(), QStringLiteral("mine old\r\n"));
    doc.windowActivated();
    doc.checkFileOnDisk();
    // Further activations and checks for the same change ask nothing more.
    EXPECT_EQ(dialogs.messages().size(), 1) << "the same change was asked about twice";

    // Save asks before it writes over their change; Нет writes nothing.
    dialogs.messageAnswers = {MessageResult::No};
    EXPECT_FALSE(doc.saveCss());
    // Save asks again before writing over the other program's change, with No as the default; No
    // leaves their bytes on disk and the document marked.
    EXPECT_EQ(lastMessage().buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(readAll(file), QByteArray("theirs\r\n"));
    EXPECT_EQ(tab(), QStringLiteral("*Css"));
    dialogs.messageAnswers = {MessageResult::Yes};
    EXPECT_TRUE(doc.saveCss());
    EXPECT_EQ(readAll(file), QByteArray("mine old\r\n"));

    // Once saved, the file is ours again: no question for the next save.
    type(QStringLiteral("+"));
    const auto asked = dialogs.messages().size();
    // After a save has written over their change, the file counts as the document's own again, so
    // the next save asks nothing.
    EXPECT_TRUE(doc.saveCss());
    EXPECT_EQ(dialogs.messages().size(), asked);

    // Да at activation loads their text.
    type(QStringLiteral("x"));
    replaceByRename(file, "theirs again\r\n");
    doc.checkFileOnDisk();
    dialogs.messageAnswers = {MessageResult::Yes};
    doc.windowActivated();
    // Yes at activation loads the file as it now is and clears the modified mark.
    EXPECT_EQ(memo->text(), QStringLiteral("theirs again\r\n"));
    EXPECT_EQ(tab(), QStringLiteral("Css"));
}

TEST_F(DocumentSafety, AFileDeletedOnDiskKeepsTheTextAndSaysSoOnce)
{
    const QString file = open("site.css", "keep me\r\n");
    ASSERT_TRUE(QFile::remove(file));
    doc.checkFileOnDisk();
    EXPECT_EQ(memo->text(), QStringLiteral("keep me\r\n"));
    // A deleted file leaves the text in the editor but marks it as modified, since it now exists
    // nowhere on disk.
    EXPECT_EQ(tab(), QStringLiteral("*Css"));
    doc.windowActivated();
    doc.checkFileOnDisk();
    doc.windowActivated();
    // Several checks and activations still produce one message for the deletion.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().front().startsWith(
        QStringLiteral("Файл «site.css» удалён другой программой.")));

    // Saving recreates the file at its old path with the kept text.
    EXPECT_TRUE(doc.saveCss());
    EXPECT_EQ(readAll(file), QByteArray("keep me\r\n"));
}

TEST_F(DocumentSafety, UnsavedTextIsKeptAndGoesWhenSavedOrGivenUp)
{
    QTemporaryDir state;
    doc.enableRecovery(state.path());
    recovery::RecoveryKeeper* keeper = doc.recoveryKeeper();
    // A 50 ms delay keeps the test short; waitForWrites lets pending writes finish before the
    // file's presence is checked.
    keeper->setDelay(50);
    const QString file = open("site.css", "a { }\r\n");
    keeper->waitForWrites();
    EXPECT_FALSE(QFileInfo::exists(keeper->filePath())) << "an unmodified text was copied";

    type(QStringLiteral("typed "));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(keeper->filePath()), 5000);
    keeper->waitForWrites();
    QFile copy(keeper->filePath());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const auto kept = recovery::decodeRecovery(copy.readAll());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->path, file);
    EXPECT_EQ(kept->utf8, QByteArray("typed a { }\r\n"));
    struct stat st
    {};
    ASSERT_EQ(::stat(QFile::encodeName(keeper->filePath()).constData(), &st), 0);
    // The copy is readable and writable by its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    ASSERT_TRUE(doc.saveCss());
    keeper->waitForWrites();
    // Saving removes the copy, since nothing unsaved is left.
    EXPECT_FALSE(QFileInfo::exists(keeper->filePath())) << "saving left the copy";

    // Closing after Нет gives the text up, and its copy with it.
    type(QStringLiteral("more "));
    keeper->writeNow();
    keeper->waitForWrites();
    ASSERT_TRUE(QFileInfo::exists(keeper->filePath()));
    dialogs.messageAnswers = {MessageResult::No};
    // queryClose returns true, the window may close, and the copy is deleted along with the text
    // that was given up.
    EXPECT_TRUE(doc.queryClose());
    EXPECT_FALSE(QFileInfo::exists(keeper->filePath()));
}

TEST_F(DocumentSafety, ALostTextIsOfferedAndRestoredAsAModifiedDocument)
{
    QTemporaryDir state;
    const QString file = path("lost.css");
    writeAll(file, "on disk\r\n");
    {
        // A program that kept a copy and went without removing it (its lock is gone).
        recovery::RecoverySlot gone(state.path());
        // The slot is written and destroyed inside this block, so its copy is left behind as if by
        // a run that ended before removing it.
        ASSERT_TRUE(gone.write(
            {file, platform::TextEncoding::Windows1251, false, QByteArray("не сохранено\r\n")}));
    }
    doc.enableRecovery(state.path());
    dialogs.messageAnswers = {MessageResult::Yes};
    ASSERT_TRUE(doc.offerRecovery());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().front(),
              QStringLiteral("Найден несохранённый текст от прошлого запуска (%1). "
                             "Восстановить его?")
                  .arg(file));
    EXPECT_EQ(lastMessage().buttons, MessageButtons::YesNo);
    EXPECT_EQ(memo->text(), QStringLiteral("не сохранено\r\n"));
    // The restored text comes back marked as modified, with the caption naming its file, because
    // it has not yet been saved there.
    EXPECT_EQ(tab(), QStringLiteral("*Css"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ostinel :: ") + file);

    // The restored text is the document's own copy now; nothing else is offered again.
    EXPECT_TRUE(QFileInfo::exists(doc.recoveryKeeper()->filePath()));
    // The restored copy is now the document's own, so a second offer finds nothing else to
    // propose.
    EXPECT_FALSE(doc.offerRecovery());

    // Save writes it where it belongs, in its encoding.
    ASSERT_TRUE(doc.saveCss());
    // Save writes to the copy's path in the encoding the copy recorded.
    EXPECT_EQ(readAll(file), QByteArray("\xED\xE5 \xF1\xEE\xF5\xF0\xE0\xED\xE5\xED\xEE\r\n"));
}

TEST_F(DocumentSafety, WithAFileFromTheCommandLineTheQuestionNamesBothAndSaysWhichIsShown)
{
    QTemporaryDir state;
    const QString lost = path("lost.css");
    {
        recovery::RecoverySlot gone(state.path());
        ASSERT_TRUE(gone.write({lost, platform::TextEncoding::Utf8, false, QByteArray("lost")}));
    }
    const QString named = path("named.css");
    writeAll(named, "named\r\n");
    // The named file is open and unmodified when recovery is offered, so Yes can replace it in the
    // editor without losing anything.
    ASSERT_TRUE(doc.openOrStart(named));
    doc.enableRecovery(state.path());
    dialogs.messageAnswers = {MessageResult::Yes};
    ASSERT_TRUE(doc.offerRecovery());
    ASSERT_EQ(dialogs.messages().size(), 1);
    const QString question = dialogs.messages().front();
    EXPECT_TRUE(question.contains(lost) && question.contains(named)) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("Да покажет восстановленный текст")));
    // Да shows the recovered text; the named file was unmodified and stays as it was.
    EXPECT_EQ(memo->text(), QStringLiteral("lost"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ostinel :: ") + lost);
    EXPECT_EQ(readAll(named), QByteArray("named\r\n"));
}

TEST_F(DocumentSafety, ACommandLineNameNotOnDiskStartsAnEmptyTextThatTheFirstSaveCreates)
{
    const QString fresh = path("newfile.css");
    // A name that is not on disk starts an empty, unmarked text under that name; the file is
    // created only by the first save.
    ASSERT_TRUE(doc.openOrStart(fresh));
    EXPECT_TRUE(dialogs.calls.empty()) << "nothing to report: the file is still to be made";
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ostinel :: ") + fresh);
    EXPECT_EQ(tab(), QStringLiteral("Css"));
    EXPECT_TRUE(memo->text().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(fresh));
    type(QStringLiteral("a { }\r\n"));
    ASSERT_TRUE(doc.saveCss());
    EXPECT_EQ(readAll(fresh), QByteArray("a { }\r\n"));
    EXPECT_TRUE(dialogs.calls.empty()) << "the first save asks nothing";

    // A folder that is not there either: the usual load error, nothing changes.
    EXPECT_FALSE(doc.openOrStart(path("no/such/folder/x.css")));
    EXPECT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ostinel :: ") + fresh);
}

TEST_F(DocumentSafety, NewStartsUtf8WithoutMarkAndCrLfWhateverWasOpenBefore)
{
    // The old file has LF breaks and bytes outside ASCII; none of that may carry over into the new
    // document.
    open("old.css", "/* \xF6\xE2\xE5\xF2 */\n\n");
    ASSERT_TRUE(doc.newCss());
    type(QStringLiteral("/* цвет */\r\n"));
    // A new document has no path, so Save shows the save dialog and takes this answer.
    dialogs.saveAnswers = {path("new.css")};
    ASSERT_TRUE(doc.saveCss());
    EXPECT_EQ(readAll(path("new.css")), QByteArray("/* цвет */\r\n"));
}

TEST_F(DocumentSafety, AnLfFileKeepsLfForEverythingPutIntoIt)
{
    const QString file = open("lf.css", "a {\n}\n");
    // What the rule builder and the insertion commands put in comes with CR LF breaks.
    memo->setCaretPosition(0);
    // Inserted text with CR LF breaks is turned into the file's LF breaks when the file is saved.
    memo->replaceSelection(QStringLiteral("p {\r\n  color: red;\r\n}\r\n"));
    ASSERT_TRUE(doc.saveCss());
    EXPECT_EQ(readAll(file), QByteArray("p {\n  color: red;\n}\na {\n}\n"));
}

TEST_F(DocumentSafety, ThePagesUnsavedTextIsKeptAndComesBack)
{
    QTemporaryDir state;
    std::optional<recovery::RecoveredPage> page;
    std::optional<recovery::RecoveredPage> restored;
    // The two extra callbacks hand over the page's unsaved state and receive a restored page; page
    // and restored are read through references captured from the test.
    CssDocument withPage{&window, memo, tabs, cssTab,
                         DocumentFields{[] { return false; },
                                        {},
                                        {},
                                        [&] { return page; },
                                        [&](const recovery::RecoveredPage& p) { restored = p; }}};
    withPage.enableRecovery(state.path());
    DocumentState pageState;
    // Registers the page's state, so that changes to the page alone also make the keeper write a
    // copy.
    withPage.alsoKeep(pageState);
    recovery::RecoveryKeeper* keeper = withPage.recoveryKeeper();

    // Only the page has edits: the copy holds the page and says the stylesheet has none.
    page = recovery::RecoveredPage{path("page.htm"), platform::TextEncoding::Utf8, false,
                                   platform::LineBreak::Lf, QByteArray("<p>edited")};
    pageState.markEdited();
    keeper->writeNow();
    keeper->waitForWrites();
    QFile copy(keeper->filePath());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const auto kept = recovery::decodeRecovery(copy.readAll());
    ASSERT_TRUE(kept);
    // The copy says the stylesheet has no changes and holds the page exactly as the callback gave
    // it.
    EXPECT_FALSE(kept->cssModified);
    EXPECT_EQ(kept->page, page);

    // The page saved: nothing is left to keep.
    page.reset();
    pageState.setModified(false);
    // Marking the page saved leaves nothing to keep, so the copy is removed.
    keeper->waitForWrites();
    EXPECT_FALSE(QFileInfo::exists(keeper->filePath()));

    // A copy of the page alone comes back to the page; the stylesheet stays as it is.
    window.setWindowTitle(QStringLiteral("Ostinel"));
    recovery::RecoveredText text;
    text.cssModified = false;
    text.page = kept->page;
    // With cssModified false, only the page callback gets the text, and the stylesheet stays as it
    // was.
    withPage.restore(text);
    EXPECT_EQ(restored, kept->page);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ostinel"));
}

TEST_F(DocumentSafety, ACopyThatCannotBeWrittenIsToldOnce)
{
    QTemporaryDir state;
    const QString blocker = state.filePath(QStringLiteral("file"));
    // A plain file takes the place of the folder the copies would go in, so no copy can be written
    // under it.
    writeAll(blocker, "a file where the folder would be");
    doc.enableRecovery(blocker + QStringLiteral("/Harvok/Ostinel"));
    recovery::RecoveryKeeper* keeper = doc.recoveryKeeper();
    type(QStringLiteral("x"));
    keeper->writeNow();
    keeper->waitForWrites();
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.messages().size(), qsizetype(1), 5000);
    // The message names the blocking path in native separators.
    EXPECT_TRUE(dialogs.messages().front().contains(QDir::toNativeSeparators(blocker)))
        << dialogs.messages().front().toStdString();
    type(QStringLiteral("y"));
    keeper->writeNow();
    keeper->waitForWrites();
    // A short wait gives any second message time to appear before the count is checked.
    QTest::qWait(100);
    EXPECT_EQ(dialogs.messages().size(), 1) << "said once";
}

TEST_F(DocumentSafety, BadCopiesAreNamedOnceAndNeverOffered)
{
    QTemporaryDir state;
    // A file that does not decode as a copy is moved aside with ".bad" added, named in one
    // message, and never offered.
    writeAll(state.filePath(QStringLiteral("junk.recovery")), "not a copy");
    doc.enableRecovery(state.path());
    EXPECT_FALSE(doc.offerRecovery());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().front().contains(
        QDir::toNativeSeparators(state.filePath(QStringLiteral("junk.recovery.bad")))));
    // A second offer finds nothing, and no new message is shown.
    EXPECT_FALSE(doc.offerRecovery());
    EXPECT_EQ(dialogs.messages().size(), 1) << "named once";
}
