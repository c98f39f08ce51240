// The key table of the schemes as the editor carries it out.

#include "tests/syntaxmemo/MemoTestSupport.h"

#include "stylesheet-editor/syntaxmemo/MemoKeyMap.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

using namespace ostinel;
using memotest::CssMemo;
using memotest::typeText;

namespace {

// Each call to printSelection, which this override takes over, only adds one to printed, so the
// test can tell whether the Ctrl+K P sequence reached it.
class PrintRecordingMemo : public TSyntaxMemo
{
public:
    int printed = 0;
    void printSelection() override { ++printed; }
};

// One press and release through QTest, with no modifier unless one is given.
void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(w, key, mods);
}

} // namespace

// The CSS scheme's key table turned into Qt key combinations: single keys, plus two-key sequences
// whose first key (Ctrl+K, Ctrl+Q) is a prefix. The count 48 pins the table's size, so adding or
// dropping a binding in the scheme must change it.
TEST(EditorKeys, TheSchemeTableBecomesQtKeys)
{
    const MemoKeyMap keys = MemoKeyMap::fromScheme(highlighting::cssScheme().keyBindings);
    EXPECT_EQ(keys.bindings().size(), 48u);
    using Mod = Qt::KeyboardModifier;
    const MemoKeyBinding* redo =
        keys.single(QKeyCombination(Mod::ControlModifier | Mod::ShiftModifier, Qt::Key_Z));
    ASSERT_NE(redo, nullptr);
    EXPECT_EQ(redo->command, EditorCommand::Redo);
    // The keypad flag does not make another key.
    ASSERT_NE(keys.single(QKeyCombination(Mod::KeypadModifier, Qt::Key_Home)), nullptr);
    EXPECT_TRUE(keys.isPrefix(QKeyCombination(Mod::ControlModifier, Qt::Key_K)));
    EXPECT_TRUE(keys.isPrefix(QKeyCombination(Mod::ControlModifier, Qt::Key_Q)));
    // Only Ctrl+K starts a sequence; a plain K is an ordinary key.
    EXPECT_FALSE(keys.isPrefix(QKeyCombination(Qt::Key_K)));
    const MemoKeyBinding* go7 =
        keys.sequence(QKeyCombination(Mod::ControlModifier, Qt::Key_Q), Qt::Key_7);
    ASSERT_NE(go7, nullptr);
    EXPECT_EQ(go7->command, EditorCommand::GotoBookmark7);
    EXPECT_EQ(keys.sequence(QKeyCombination(Mod::ControlModifier, Qt::Key_Q), Qt::Key_I), nullptr);
}

TEST(EditorKeys, TwoKeySequencesWithOrWithoutCtrlOnTheSecondKey)
{
    // raw stays a plain pointer to the same editor so the test can read printed after the keys.
    auto* raw = new PrintRecordingMemo;
    CssMemo m(raw);
    m->setText(QStringLiteral("a\r\nb\r\nc\r\nd"));
    m->selectAll();

    press(m.get(), Qt::Key_K, Qt::ControlModifier);
    press(m.get(), Qt::Key_I);
    EXPECT_EQ(m->text(), QStringLiteral(" a\r\n b\r\n c\r\n d"));
    press(m.get(), Qt::Key_K, Qt::ControlModifier);
    press(m.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(m->text(), QStringLiteral("  a\r\n  b\r\n  c\r\n  d"));
    press(m.get(), Qt::Key_K, Qt::ControlModifier);
    press(m.get(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(m->text(), QStringLiteral(" a\r\n b\r\n c\r\n d"));

    press(m.get(), Qt::Key_K, Qt::ControlModifier);
    press(m.get(), Qt::Key_P);
    EXPECT_EQ(raw->printed, 1);

    // An unknown second key ends the sequence and types nothing; the next key is plain.
    press(m.get(), Qt::Key_K, Qt::ControlModifier);
    press(m.get(), Qt::Key_W);
    EXPECT_EQ(m->text(), QStringLiteral(" a\r\n b\r\n c\r\n d"));
    m->setCaretPosition(0);
    press(m.get(), Qt::Key_I);
    EXPECT_EQ(m->text(), QStringLiteral("i a\r\n b\r\n c\r\n d"));
}

TEST(EditorKeys, BookmarksAreSetAndFoundWithCtrlKAndCtrlQ)
{
    CssMemo m;
    m->setText(QStringLiteral("l0\r\nl1\r\nl2\r\nl3"));
    m->setCaretPosition(4); // line 1 (it starts at 3)
    press(m.get(), Qt::Key_K, Qt::ControlModifier);
    press(m.get(), Qt::Key_3);
    // markersAtLine gives a bitmask with bookmark n in bit n, so bookmark 3 alone reads 1 << 3,
    // which is 8.
    EXPECT_EQ(m->bookmarkLine(3), 1);
    EXPECT_EQ(m->markersAtLine(1), 1 << 3); // shown in the gutter
    m->setCaretPosition(10);                // line 3 (it starts at 9)
    press(m.get(), Qt::Key_K, Qt::ControlModifier);
    press(m.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(m->bookmarkLine(0), 3);

    m->setCaretPosition(0);
    // Ctrl+Q and a digit put the caret at the start of the bookmarked line. Positions count a CR
    // LF as one character, so each "lN\r\n" takes 3, and lines start at 0, 3, 6 and 9.
    press(m.get(), Qt::Key_Q, Qt::ControlModifier);
    press(m.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(m->caretPosition(), 3);
    press(m.get(), Qt::Key_Q, Qt::ControlModifier);
    press(m.get(), Qt::Key_0);
    EXPECT_EQ(m->caretPosition(), 9);

    // Setting a bookmark on another line moves it; on its own line takes it away.
    press(m.get(), Qt::Key_K, Qt::ControlModifier);
    press(m.get(), Qt::Key_3);
    // Moving the bookmark clears its bit on the old line.
    EXPECT_EQ(m->bookmarkLine(3), 3);
    EXPECT_EQ(m->markersAtLine(1), 0);
    press(m.get(), Qt::Key_K, Qt::ControlModifier);
    press(m.get(), Qt::Key_3);
    // -1 means the bookmark is not set.
    EXPECT_EQ(m->bookmarkLine(3), -1);
    press(m.get(), Qt::Key_Q, Qt::ControlModifier);
    press(m.get(), Qt::Key_3); // no bookmark: the caret stays
    EXPECT_EQ(m->caretPosition(), 9);
}

// Each case starts a fresh editor on the same two-line text, presses one key and checks text,
// caret and selection length. With CR LF counted as one, "three" starts at 8 and the text ends at
// 13: Home from 11 gives 8, Down from 2 gives 10.
TEST(EditorKeys, SingleKeyCommands)
{
    struct Case
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int caretBefore;
        QString text; // after the key
        int caretAfter;
        int selLength; // after the key
    };
    const QString start = QStringLiteral("one two\r\nthree");
    const auto ctrl = Qt::ControlModifier;
    const auto shift = Qt::ShiftModifier;
    // Ctrl+Shift+Left from 7 lands on 4 with 3 characters selected. Ctrl+Y removes the caret's
    // whole line with its break, and Ctrl+Backspace from 7 removes "two" but keeps the blank
    // before it.
    const Case cases[] = {
        {"left", Qt::Key_Left, {}, 2, start, 1, 0},
        {"shift+right extends", Qt::Key_Right, shift, 2, start, 3, 1},
        {"home", Qt::Key_Home, {}, 11, start, 8, 0},
        {"end", Qt::Key_End, {}, 1, start, 7, 0},
        {"down", Qt::Key_Down, {}, 2, start, 10, 0},
        {"ctrl+right word", Qt::Key_Right, ctrl, 0, start, 4, 0},
        {"ctrl+shift+left", Qt::Key_Left, ctrl | shift, 7, start, 4, 3},
        {"ctrl+end", Qt::Key_End, ctrl, 0, start, 13, 0},
        {"ctrl+home", Qt::Key_Home, ctrl, 12, start, 0, 0},
        {"del", Qt::Key_Delete, {}, 0, QStringLiteral("ne two\r\nthree"), 0, 0},
        {"backspace", Qt::Key_Backspace, {}, 3, QStringLiteral("on two\r\nthree"), 2, 0},
        {"ctrl+y deletes the line", Qt::Key_Y, ctrl, 2, QStringLiteral("three"), 0, 0},
        {"ctrl+backspace", Qt::Key_Backspace, ctrl, 7, QStringLiteral("one \r\nthree"), 4, 0},
        {"ctrl+del", Qt::Key_Delete, ctrl, 0, QStringLiteral("two\r\nthree"), 0, 0},
        {"unbound ctrl key does nothing", Qt::Key_L, ctrl, 2, start, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CssMemo m;
        m->setText(start);
        m->setCaretPosition(c.caretBefore);
        press(m.get(), c.key, c.mods);
        EXPECT_EQ(m->text(), c.text);
        EXPECT_EQ(m->caretPosition(), c.caretAfter);
        EXPECT_EQ(m->selLength(), c.selLength);
        // Only the cases that change the text check the undo kind.
        if (c.text != start) {
            EXPECT_EQ(m->nextUndoKind(), UndoKind::Deletion);
        }
    }
}

TEST(EditorKeys, UndoRedoAndClipboardKeys)
{
    CssMemo m;
    typeText(m.get(), QStringLiteral("abc"));
    // Ctrl+Z takes back just the last typed character, "abc" to "ab", so typing is undone one key
    // at a time here. Ctrl+Shift+Z brings it back.
    press(m.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m->text(), QStringLiteral("ab"));
    press(m.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m->text(), QStringLiteral("abc"));

    m->setSelection(0, 2);
    // Cutting "ab" records a Cut step, and End then Ctrl+V puts "ab" after the "c" as a Paste
    // step.
    press(m.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(m->text(), QStringLiteral("c"));
    EXPECT_EQ(m->nextUndoKind(), UndoKind::Cut);
    press(m.get(), Qt::Key_End);
    press(m.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m->text(), QStringLiteral("cab"));
    EXPECT_EQ(m->nextUndoKind(), UndoKind::Paste);
    m->selectAll();
    // Ctrl+C copies to the application clipboard, read back through QApplication.
    press(m.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("cab"));
}
