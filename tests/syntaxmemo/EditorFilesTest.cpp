// The editor taking a file's text and giving it back (the file itself is read and written
// by platform::EditorFile), and the undo history around a save.

#include "tests/syntaxmemo/MemoTestSupport.h"

#include "platform/core/EditorFile.h"
#include "platform/core/TextFile.h"

#include "tests/support/EditorTextFixtures.h"
#include "tests/support/TestFiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ostinel;
using memotest::CssMemo;
using memotest::typeText;

namespace {

using testsupport::readAll;

} // namespace

TEST(EditorFiles, LoadedTextReplacesTheTextAndTheEditorGivesItBackWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("style.css"));
    ASSERT_TRUE(platform::writeFileBytes(path, "a {\ncolor: red }\r/* ё */\r\n"));
    CssMemo m;
    typeText(m.get(), QStringLiteral("old"));
    QSignalSpy changes(m.get(), &TSyntaxMemo::textChange);

    platform::EditorFile file;
    const auto loaded = file.read(path);
    ASSERT_TRUE(loaded) << loaded.error().toStdString();
    m->setDocumentBytes(*loaded);
    EXPECT_EQ(m->text(), QStringLiteral("a {\r\ncolor: red }\r\n/* ё */\r\n"));
    EXPECT_EQ(file.encoding(), platform::TextEncoding::Utf8);
    EXPECT_EQ(m->caretPosition(), 0);
    EXPECT_FALSE(m->nextUndoKind().has_value());
    EXPECT_EQ(changes.count(), 1);

    typeText(m.get(), QStringLiteral("x"));
    const auto saved = file.write(path, m->documentBytes());
    ASSERT_TRUE(saved) << saved.error().toStdString();
    // The file mixes LF, CR and CR LF, one of each: written back with the first, LF.
    EXPECT_EQ(file.lineBreak(), platform::LineBreak::Lf);
    EXPECT_EQ(readAll(path), QByteArray("xa {\ncolor: red }\n/* \xD1\x91 */\n"));
}

TEST(EditorFiles, EveryTextOfTheTableGoesInAndComesOutByteForByte)
{
    for (const fixtures::EditorTextCase& c : fixtures::editorTextCases()) {
        SCOPED_TRACE(c.name);
        CssMemo m;
        m->setDocumentBytes(QByteArray::fromStdString(c.text));
        EXPECT_EQ(m->documentBytes(), QByteArray::fromStdString(c.text));
    }
    // NUL characters too: text() does not stop at them.
    CssMemo m;
    m->setDocumentBytes(QByteArray("a\0b {}\r\n\0", 9));
    EXPECT_EQ(m->text().size(), 9);
    EXPECT_EQ(m->documentBytes(), QByteArray("a\0b {}\r\n\0", 9));
}

TEST(EditorFiles, ClearingTheHistoryEmptiesUndoAndRedoButNotAHistoryTakenOut)
{
    CssMemo m;
    typeText(m.get(), QStringLiteral("ab"));
    QSignalSpy historyChanges(m.get(), &TSyntaxMemo::undoHistoryChanged);

    // A save that keeps undo: the history out of the editor is not touched.
    std::unique_ptr<UndoHistory> history = m->takeUndoHistory();
    m->clearUndoHistory();
    m->putUndoHistory(std::move(history));
    EXPECT_EQ(m->nextUndoKind(), UndoKind::Typing);
    m->undo();
    EXPECT_EQ(m->text(), QStringLiteral("a"));

    historyChanges.clear();
    m->clearUndoHistory();
    EXPECT_FALSE(m->nextUndoKind().has_value());
    EXPECT_FALSE(m->nextRedoKind().has_value());
    EXPECT_EQ(historyChanges.count(), 1);
}
