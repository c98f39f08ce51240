// Undo and redo of the CSS editor by groups: runs of typing or deleting go together,
// anything else is a group of its own.

#include "stylesheet-editor/actions/UndoCommands.h"

#include "tests/syntaxmemo/MemoTestSupport.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

using namespace ostinel;
using memotest::typeText;

namespace {

struct Editor : memotest::CssMemo
{
    QString text() const { return memo->text(); }
    void type(const QString& s) { typeText(memo.get(), s); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(memo.get(), k, m);
    }
};

} // namespace

TEST(UndoCommands, ARunOfTypingIsOneGroupUntilTheCaretMoves)
{
    Editor e;
    e.type(QStringLiteral("abc"));
    undoGroup(*e.get());
    EXPECT_EQ(e.text(), QString());
    redoGroup(*e.get());
    EXPECT_EQ(e.text(), QStringLiteral("abc"));

    // Two letters, a click elsewhere, a third letter: two groups, the newer first.
    e->setText(QStringLiteral("--"));
    e.type(QStringLiteral("ab"));
    e->setCaretPosition(4);
    e.type(QStringLiteral("c"));
    ASSERT_EQ(e.text(), QStringLiteral("ab--c"));
    undoGroup(*e.get());
    EXPECT_EQ(e.text(), QStringLiteral("ab--"));
    undoGroup(*e.get());
    EXPECT_EQ(e.text(), QStringLiteral("--"));
    undoGroup(*e.get()); // the history's start: nothing more to do
    EXPECT_EQ(e.text(), QStringLiteral("--"));
    redoGroup(*e.get());
    EXPECT_EQ(e.text(), QStringLiteral("ab--"));
    redoGroup(*e.get());
    EXPECT_EQ(e.text(), QStringLiteral("ab--c"));
    redoGroup(*e.get()); // nothing left to redo
    EXPECT_EQ(e.text(), QStringLiteral("ab--c"));
}

TEST(UndoCommands, AGroupEndsWhereTheKindChanges)
{
    Editor e;
    QApplication::clipboard()->setText(QStringLiteral("P"));
    e.type(QStringLiteral("ab"));
    e->paste();
    e.type(QStringLiteral("cd"));
    e.key(Qt::Key_Backspace);
    e.key(Qt::Key_Backspace);
    ASSERT_EQ(e.text(), QStringLiteral("abP"));

    const QString expected[] = {QStringLiteral("abPcd"), QStringLiteral("abP"),
                                QStringLiteral("ab"), QString()};
    for (const QString& text : expected) {
        undoGroup(*e.get());
        EXPECT_EQ(e.text(), text);
    }
    // Redo takes the same groups forward: typing, paste, the run of "cd", the deletions.
    const QString forward[] = {QStringLiteral("ab"), QStringLiteral("abP"), QStringLiteral("abPcd"),
                               QStringLiteral("abP")};
    for (const QString& text : forward) {
        redoGroup(*e.get());
        EXPECT_EQ(e.text(), text);
    }
}

TEST(UndoCommands, ProgramInsertionsAreUndoneOneAtATime)
{
    Editor e;
    e->replaceSelection(QStringLiteral("p {"));
    e->replaceSelection(QStringLiteral("color: red;"));
    e->replaceSelection(QStringLiteral("}"));
    undoCommand(*e.get(), true);
    EXPECT_EQ(e.text(), QStringLiteral("p {color: red;"));
    undoCommand(*e.get(), true);
    EXPECT_EQ(e.text(), QStringLiteral("p {"));
    redoCommand(*e.get(), true);
    EXPECT_EQ(e.text(), QStringLiteral("p {color: red;"));
}

TEST(UndoCommands, WithoutGroupingEachCharacterIsUndoneAlone)
{
    Editor e;
    e.type(QStringLiteral("abc"));
    undoCommand(*e.get(), false);
    EXPECT_EQ(e.text(), QStringLiteral("ab"));
    undoCommand(*e.get(), false);
    EXPECT_EQ(e.text(), QStringLiteral("a"));
    redoCommand(*e.get(), false);
    EXPECT_EQ(e.text(), QStringLiteral("ab"));

    // With grouping the rest of the run goes at once, from wherever undo stands.
    undoCommand(*e.get(), true);
    EXPECT_EQ(e.text(), QString());
    redoCommand(*e.get(), true);
    EXPECT_EQ(e.text(), QStringLiteral("abc"));
}

TEST(UndoCommands, NothingHappensWithoutAHistory)
{
    Editor e;
    e.type(QStringLiteral("ab"));
    auto history = e->takeUndoHistory();
    undoGroup(*e.get());
    redoGroup(*e.get());
    EXPECT_EQ(e.text(), QStringLiteral("ab"));
    e->putUndoHistory(std::move(history));
    undoGroup(*e.get());
    EXPECT_EQ(e.text(), QString());
}
