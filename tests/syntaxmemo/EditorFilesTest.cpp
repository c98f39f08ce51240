// Loading and saving: encodings, line breaks, failures that must change nothing.

#include "tests/syntaxmemo/MemoTestSupport.h"

#include "platform/core/TextFile.h"

#include "tests/support/EditorTextFixtures.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace ostinel;
using memotest::CssMemo;
using memotest::typeText;

namespace {

using testsupport::readAll;

} // namespace

TEST(EditorFiles, LoadNormalisesLineBreaksAndSaveWritesCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("style.css"));
    ASSERT_TRUE(platform::writeFileBytes(path, "a {\ncolor: red }\r/* ё */\r\n"));
    CssMemo m;
    typeText(m.get(), QStringLiteral("old"));
    QSignalSpy changes(m.get(), &TSyntaxMemo::textChange);

    const auto loaded = m->loadFromFile(path);
    ASSERT_TRUE(loaded) << loaded.error().toStdString();
    EXPECT_EQ(m->text(), QStringLiteral("a {\r\ncolor: red }\r\n/* ё */\r\n"));
    EXPECT_EQ(m->encoding(), platform::TextEncoding::Utf8);
    EXPECT_EQ(m->caretPosition(), 0);
    EXPECT_FALSE(m->nextUndoKind().has_value());
    EXPECT_EQ(changes.count(), 1);

    typeText(m.get(), QStringLiteral("x"));
    const auto saved = m->saveToFile(path);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(readAll(path), QByteArray("xa {\r\ncolor: red }\r\n/* \xD1\x91 */\r\n"));
    EXPECT_FALSE(m->nextUndoKind().has_value()); // saving empties the history
}

TEST(EditorFiles, EveryFileOfTheTableLoadsAsItsTextAndSavesBackToTheSameText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.css"));
    for (const fixtures::EditorTextCase& c : fixtures::editorTextCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::writeFileBytes(path, QByteArray::fromStdString(c.bytes)));
        CssMemo m;
        ASSERT_TRUE(m->loadFromFile(path));
        EXPECT_EQ(m->documentBytes(), QByteArray::fromStdString(c.text));
        const auto encoding =
            c.utf8 ? platform::TextEncoding::Utf8 : platform::TextEncoding::Windows1251;
        EXPECT_EQ(m->encoding(), encoding);

        ASSERT_TRUE(m->saveToFile(path));
        CssMemo again;
        ASSERT_TRUE(again->loadFromFile(path));
        EXPECT_EQ(again->documentBytes(), m->documentBytes());
        EXPECT_EQ(again->encoding(), encoding);
    }
}

TEST(EditorFiles, Windows1251FileIsSavedBackInItsEncoding)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("legacy.css"));
    // "/* цвет */" and a rule, in Windows-1251 with CR LF.
    const QByteArray legacy("/* \xF6\xE2\xE5\xF2 */\r\np { color: red }");
    ASSERT_TRUE(platform::writeFileBytes(path, legacy));
    CssMemo m;
    ASSERT_TRUE(m->loadFromFile(path));
    EXPECT_EQ(m->text(), QStringLiteral("/* цвет */\r\np { color: red }"));
    EXPECT_EQ(m->encoding(), platform::TextEncoding::Windows1251);

    ASSERT_TRUE(m->saveToFile(path));
    EXPECT_EQ(readAll(path), legacy);

    // A character the code page lacks is not lost: the file is written as UTF-8 then.
    m->setCaretPosition(0);
    m->replaceSelection(QStringLiteral("€✓"));
    ASSERT_TRUE(m->saveToFile(path));
    CssMemo again;
    ASSERT_TRUE(again->loadFromFile(path));
    EXPECT_EQ(again->text(), m->text());
}

TEST(EditorFiles, FailedLoadChangesNothing)
{
    QTemporaryDir dir;
    CssMemo m;
    m->setText(QStringLiteral("keep"));
    typeText(m.get(), QStringLiteral("k"));
    QSignalSpy changes(m.get(), &TSyntaxMemo::textChange);

    for (const QString& path : {dir.filePath(QStringLiteral("missing.css")), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        const auto loaded = m->loadFromFile(path);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(loaded.error(), QStringLiteral("File '%1' cannot be opened for reading")
                                      .arg(QDir::toNativeSeparators(path)));
    }
    EXPECT_EQ(m->text(), QStringLiteral("kkeep"));
    EXPECT_EQ(m->nextUndoKind(), UndoKind::Typing);
    EXPECT_EQ(changes.count(), 0);
}

TEST(EditorFiles, FailedSaveLeavesTheOldFileAndTheHistory)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("style.css"));
    ASSERT_TRUE(platform::writeFileBytes(path, "old content"));
    CssMemo m;
    m->setText(QString(4096, QLatin1Char('x')));
    typeText(m.get(), QStringLiteral("y"));

    // The file system refuses anything past 64 bytes, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto result = m->saveToFile(path);
    const bool saved_ok = bool(result);
    const QString error = result.error();
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(saved_ok);
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    EXPECT_EQ(readAll(path), QByteArray("old content"));
    EXPECT_EQ(m->nextUndoKind(), UndoKind::Typing);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("style.css")});
}

TEST(EditorFiles, SaveWithTheHistoryTakenOutKeepsUndo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("style.css"));
    CssMemo m;
    typeText(m.get(), QStringLiteral("ab"));

    std::unique_ptr<UndoHistory> history = m->takeUndoHistory();
    ASSERT_TRUE(m->saveToFile(path));
    m->putUndoHistory(std::move(history));
    EXPECT_EQ(readAll(path), QByteArray("ab"));
    EXPECT_EQ(m->nextUndoKind(), UndoKind::Typing);
    m->undo();
    EXPECT_EQ(m->text(), QStringLiteral("a"));

    // A save with the history attached empties it.
    ASSERT_TRUE(m->saveToFile(path));
    EXPECT_FALSE(m->nextUndoKind().has_value());
    EXPECT_FALSE(m->nextRedoKind().has_value());
}

TEST(EditorFiles, NulBytesSurviveALoadAndSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odd.css"));
    const QByteArray bytes("a\0b {}\r\n\0", 9);
    ASSERT_TRUE(platform::writeFileBytes(path, bytes));
    CssMemo m;
    ASSERT_TRUE(m->loadFromFile(path));
    EXPECT_EQ(m->text().size(), 9);
    ASSERT_TRUE(m->saveToFile(path));
    EXPECT_EQ(readAll(path), bytes);
}
