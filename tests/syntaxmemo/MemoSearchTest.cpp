// Find, replace and go to line on an editor: positions across CR LF breaks and Cyrillic
// text, "Заменить все" as one unnamed undo step, and the line-number gutter.

#include "stylesheet-editor/syntaxmemo/MemoSearch.h"

#include "MemoTestSupport.h"

#include <gtest/gtest.h>

using namespace ostinel;

namespace {

class MemoSearchTest : public ::testing::Test
{
protected:
    memotest::CssMemo memo;
    // Members are built in the order they are declared, so memo already holds its widget when
    // search takes the pointer; putting search first would hand it an editor that does not exist
    // yet.
    MemoSearch search{memo.get()};

    QString selected() const { return memo->selectedText(); }
};

} // namespace

TEST_F(MemoSearchTest, FindsAcrossLineBreaksAndSelectsTheMatch)
{
    // Empty options mean case is ignored, so both the lower-case and the upper-case word are
    // matches. Positions: "p{" puts the first at 2; "цвет:red}" runs to 10, the break is 11, and
    // "b{" puts the second at 14.
    memo->setText(QStringLiteral("p{цвет:red}\r\nb{ЦВЕТ:blue}\r\n"));
    const TextSearch s(QStringLiteral("цвет"), {});
    ASSERT_TRUE(search.findNext(s));
    EXPECT_EQ(memo->selStart(), 2);
    EXPECT_EQ(selected(), QStringLiteral("цвет"));
    ASSERT_TRUE(search.findNext(s));
    EXPECT_EQ(memo->selStart(), 14); // the break counts one position
    EXPECT_EQ(selected(), QStringLiteral("ЦВЕТ"));
    // The search continues from the end of the selection, 18; nothing lies beyond it, so the
    // search starts again at the top and lands on 2.
    ASSERT_TRUE(search.findNext(s)); // wraps around
    EXPECT_EQ(memo->selStart(), 2);
    // Searching backward from the selection at 2 finds nothing before it, so it goes round to the
    // last match at 14.
    ASSERT_TRUE(search.findNext(s, true)); // and back
    EXPECT_EQ(memo->selStart(), 14);
    EXPECT_FALSE(search.findNext(TextSearch(QStringLiteral("green"), {})));
    EXPECT_EQ(memo->selStart(), 14); // nothing found, nothing moved
}

TEST_F(MemoSearchTest, TheTextSearchedFollowsEdits)
{
    // The text is read again on each call, not kept from the first one. A typed " b" after "a"
    // gives "a b", so the new match starts at 2.
    memo->setText(QStringLiteral("a"));
    const TextSearch s(QStringLiteral("b"), {});
    EXPECT_FALSE(search.findNext(s));
    memo->setCaretPosition(1);
    memo->replaceSelection(QStringLiteral(" b"), UndoKind::Typing);
    EXPECT_TRUE(search.findNext(s));
    EXPECT_EQ(memo->selStart(), 2);
}

TEST_F(MemoSearchTest, ReplaceAllIsOneUnnamedStepThatOneUndoTakesBack)
{
    // The caret at 3 lies inside the first "color". Both matches are still replaced, so replacing
    // all does not start from the caret.
    const QString before = QStringLiteral("a{color:red}\r\nb{Color:blue}\r\nc{background:x}");
    memo->setText(before);
    memo->setCaretPosition(3);
    EXPECT_EQ(search.replaceAll(TextSearch(QStringLiteral("color"), {}), QStringLiteral("colour")),
              2);
    EXPECT_EQ(memo->text(), QStringLiteral("a{colour:red}\r\nb{colour:blue}\r\nc{background:x}"));
    EXPECT_EQ(memo->nextUndoKind(), UndoKind::Unnamed);
    // Counted in the new text: "a{colour:red}" is 0 to 12, the break is 13, and "b{" is 14 and 15.
    // The second "colour" is 16 to 21, so the caret ends at 22.
    EXPECT_EQ(memo->caretPosition(), 22); // behind the last replacement
    memo->undo();
    EXPECT_EQ(memo->text(), before);
    // setText left no undo step of its own, so once the replacement is taken back there is nothing
    // left to undo.
    EXPECT_FALSE(memo->nextUndoKind().has_value());
    memo->redo();
    EXPECT_EQ(memo->text(), QStringLiteral("a{colour:red}\r\nb{colour:blue}\r\nc{background:x}"));
}

TEST_F(MemoSearchTest, ARegularExpressionReplacementMayBreakLines)
{
    memo->setText(QStringLiteral("a{x:1;y:2}"));
    const TextSearch s(QStringLiteral("(\\w):(\\d);"), {.regularExpression = true});
    // Only "x:1;" ends in a semicolon, so there is one match. The "\n" in the replacement becomes
    // a line break, and it goes into the editor as CR LF, like the editor's other breaks.
    EXPECT_EQ(search.replaceAll(s, QStringLiteral("\\1: \\2;\\n")), 1);
    EXPECT_EQ(memo->text(), QStringLiteral("a{x: 1;\r\ny:2}"));
}

TEST_F(MemoSearchTest, ReplaceTakesTheSelectedMatchThenSelectsTheNext)
{
    memo->setText(QStringLiteral("red red"));
    const TextSearch s(QStringLiteral("red"), {});
    // The caret is not on a match: the first press only finds.
    EXPECT_TRUE(search.replace(s, QStringLiteral("blue")));
    EXPECT_EQ(memo->text(), QStringLiteral("red red"));
    EXPECT_EQ(memo->selStart(), 0);
    // The selection from the first press now is exactly a match, so this press replaces it. It
    // then selects the following "red", which starts at 5 in "blue red".
    EXPECT_TRUE(search.replace(s, QStringLiteral("blue")));
    EXPECT_EQ(memo->text(), QStringLiteral("blue red"));
    EXPECT_EQ(memo->selStart(), 5);
    EXPECT_EQ(memo->nextUndoKind(), UndoKind::Unnamed);
    EXPECT_TRUE(search.replace(s, QStringLiteral("blue")));
    // No "red" is left, so nothing is replaced or found, and false is returned.
    EXPECT_FALSE(search.replace(s, QStringLiteral("blue")));
    EXPECT_EQ(memo->text(), QStringLiteral("blue blue"));
}

TEST_F(MemoSearchTest, GoToLinePutsTheCaretAtTheLineStartWithinTheText)
{
    QString text;
    for (int i = 1; i <= 300; ++i) {
        text += QStringLiteral("    line%1\r\n").arg(i);
    }
    memo->setText(text);
    EXPECT_EQ(lineCount(*memo.get()), 301);
    const struct
    {
        int asked;
        int line; // 0-based, where the caret lands
    } rows[] = {{3, 2}, {1, 0}, {250, 249}, {0, 0}, {9999, 300}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asked);
        goToLine(*memo.get(), row.asked);
        int line = -1;
        int index = -1;
        memo->getCursorPosition(&line, &index);
        EXPECT_EQ(line, row.line);
        EXPECT_EQ(index, 0);
        // Besides moving the caret, the editor must scroll so the caret line lies between the
        // first visible line and the number of lines the screen holds.
        const int first = memo->firstVisibleLine();
        EXPECT_LE(first, row.line);
        EXPECT_LT(row.line, first + memo->SendScintilla(QsciScintilla::SCI_LINESONSCREEN));
    }
}

TEST_F(MemoSearchTest, TheLineNumberGutterGrowsWithTheDigits)
{
    memo->setText(QStringLiteral("a"));
    // Margin 0 holds the line numbers, and it takes no width until they are switched on.
    EXPECT_EQ(memo->marginWidth(0), 0);
    memo->setShowLineNumbers(true);
    const int oneDigit = memo->marginWidth(0);
    EXPECT_GT(oneDigit, 0);
    // 120 line breaks make 121 lines, so the numbers need three digits and the margin grows.
    memo->setText(QString(120, u'\n'));
    const int threeDigits = memo->marginWidth(0);
    EXPECT_GT(threeDigits, oneDigit);
    memo->clear();
    // Clearing leaves one line, and the margin shrinks back to the one-digit width.
    EXPECT_EQ(memo->marginWidth(0), oneDigit);
    // The highlighting box replaces the option set; the numbers stay.
    memo->setOptions(defaultMemoOptions());
    EXPECT_EQ(memo->marginWidth(0), oneDigit);
    memo->setShowLineNumbers(false);
    EXPECT_EQ(memo->marginWidth(0), 0);
}
