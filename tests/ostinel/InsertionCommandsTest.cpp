// Colour and <style> insertion into a CSS editor, with the colour dialog answered by script.

#include "stylesheet-editor/insertion/InsertionCommands.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/testing/ScriptedDialogs.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

// Readable failures: the text rather than its bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace ostinel;

namespace {

// An editor in a shown window, a second control to hold the focus, and the commands.
struct Editor
{
    // Declared first, so it is built before the window and the commands and destroyed after them;
    // the tests feed its colorAnswers and read back its errors() and calls.
    platform::ScriptedDialogs dialogs;
    QWidget window;
    TSyntaxMemo* memo = new TSyntaxMemo(&window);
    QLineEdit* other = new QLineEdit(&window);
    // Members are initialised in declaration order, so memo and window already exist when the
    // commands are built on them.
    InsertionCommands commands{memo, &window};

    Editor()
    {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(memo);
        column->addWidget(other);
        window.resize(500, 300);
        window.show();
        // The wait's result is discarded; the focus checks in the tests rely on the window having
        // become active.
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }
    void setText(const QString& text, int selStart, int selEnd)
    {
        memo->setText(text);
        memo->setSelection(selStart, selEnd);
    }
};

struct InsertCase
{
    const char* name;
    std::function<void(InsertionCommands&)> command;
    QString before;
    int selStart, selEnd;
    QString after;
    int caret;
};

} // namespace

TEST(InsertionCommands, InsertionsGoInAtTheCaretAsOneUnnamedStep)
{
    const auto element = [](InsertionCommands& c) { c.insertStyleElement(); };
    const auto open = [](InsertionCommands& c) { c.insertOpeningTag(); };
    const auto close = [](InsertionCommands& c) { c.insertClosingTag(); };
    // Element cases leave the caret on the empty middle line: in an empty text that is 7 for
    // <style> plus 1 for its line break, giving 8; elsewhere it is the start of the replaced range
    // plus 8, e.g. 4 + 8 = 12. Tag cases leave the caret just after the tag, e.g. 2 + 8 = 10 for
    // </style>.
    const InsertCase cases[] = {
        {"element in an empty text", element, "", 0, 0, "<style>\r\n\r\n</style>", 8},
        // Positions count a line break as one.
        {"element mid-text", element, "p {}\r\nb {}", 5, 5, "p {}\r\n<style>\r\n\r\n</style>b {}",
         13},
        {"element mid-line", element, "abcd", 2, 2, "ab<style>\r\n\r\n</style>cd", 10},
        {"element over a selection", element, "one two three", 4, 7,
         "one <style>\r\n\r\n</style> three", 12},
        {"opening tag", open, "ab", 1, 1, "a<style>b", 8},
        {"opening tag over a selection", open, "xSELy", 1, 4, "x<style>y", 8},
        {"closing tag over a selection", close, "x\r\nSEL\r\ny", 2, 5, "x\r\n</style>\r\ny", 10},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new editor for each case, so the undo count below starts from this single insertion.
        Editor e;
        e.setText(c.before, c.selStart, c.selEnd);
        // The focus is moved away first, so each insertion is checked while the editor does not
        // hold it.
        e.other->setFocus();
        c.command(e.commands);
        EXPECT_EQ(e.memo->text(), c.after);
        EXPECT_EQ(e.memo->caretPosition(), c.caret);
        EXPECT_EQ(e.memo->selLength(), 0);
        ASSERT_NE(e.memo->undoHistory(), nullptr);
        // One unnamed undo step covers the whole replacement, and a single undo brings back the
        // starting text.
        EXPECT_EQ(e.memo->undoHistory()->undoCount(), 1u);
        EXPECT_EQ(e.memo->nextUndoKind(), UndoKind::Unnamed);
        EXPECT_TRUE(e.dialogs.errors().isEmpty());
        e.memo->undo();
        EXPECT_EQ(e.memo->text(), c.before);
    }
}

TEST(InsertionCommands, StyleElementTakesTheFocusAndTagsLeaveIt)
{
    Editor e;
    e.other->setFocus();
    e.commands.insertOpeningTag();
    e.commands.insertClosingTag();
    EXPECT_TRUE(e.other->hasFocus());
    e.commands.insertStyleElement();
    EXPECT_TRUE(e.memo->hasFocus());
}

TEST(InsertionCommands, StyleElementIntoAHiddenEditorReportsTheFocusError)
{
    Editor e;
    e.setText(QStringLiteral("ab"), 1, 1);
    // With the editor hidden, the element is still inserted, and focusError() is reported once
    // through the dialogs. The caret then ends after the whole element rather than on its middle
    // line as in the shown cases.
    e.memo->hide();
    e.commands.insertStyleElement();
    EXPECT_EQ(e.dialogs.errors(), QStringList{InsertionCommands::focusError()});
    EXPECT_EQ(e.memo->text(), QStringLiteral("a<style>\r\n\r\n</style>b"));
    // The caret stays behind the inserted text (19 characters, two line breaks).
    EXPECT_EQ(e.memo->caretPosition(), 1 + 17);
}

TEST(InsertionCommands, ColourComesFromTheDialogStartingAtTheLastChoice)
{
    Editor e;
    e.setText(QStringLiteral("color: ;"), 7, 7);
    e.dialogs.colorAnswers = {QColor(255, 0, 0), std::nullopt, QColor(1, 2, 3)};

    e.commands.insertColour();
    EXPECT_EQ(e.memo->text(), QStringLiteral("color: #FF0000;"));
    EXPECT_EQ(e.memo->nextUndoKind(), UndoKind::Unnamed);

    // Cancelled: nothing goes in, and the dialog's colour stays.
    e.commands.insertColour();
    EXPECT_EQ(e.memo->text(), QStringLiteral("color: #FF0000;"));

    // Positions 7 to 14 select the #FF0000 just inserted, so the next colour replaces it. The
    // cancelled call added no undo step, which leaves two.
    e.memo->setSelection(7, 14);
    e.commands.insertColour();
    EXPECT_EQ(e.memo->text(), QStringLiteral("color: #010203;"));
    EXPECT_EQ(e.memo->undoHistory()->undoCount(), 2u);

    // The initial colours show that the dialog opens at the last accepted choice: black before any
    // choice, red after the first, and still red after the cancel; only the accepted 1, 2, 3
    // changes dialogColour.
    ASSERT_EQ(e.dialogs.calls.size(), 3u);
    EXPECT_EQ(e.dialogs.calls[0].initialColor, QColor(0, 0, 0));
    EXPECT_EQ(e.dialogs.calls[1].initialColor, QColor(255, 0, 0));
    EXPECT_EQ(e.dialogs.calls[2].initialColor, QColor(255, 0, 0));
    EXPECT_EQ(e.commands.dialogColour(), platform::colourRef(1, 2, 3));
}

TEST(InsertionCommands, WrappingReplacesTheWholeTextAndEmptiesTheHistory)
{
    // Every line break in the result is CR LF, including the bare LF in the input. The text
    // becomes <style>, a break, the old text, a break, then </style>, so a text already ending in
    // a break gains a blank line before the closing tag.
    const struct
    {
        const char* name;
        QString before;
        QString after;
    } cases[] = {
        {"empty text", "", "<style>\r\n\r\n</style>"},
        {"one line", "p {}", "<style>\r\np {}\r\n</style>"},
        {"ending in a line break", "p {}\r\n", "<style>\r\np {}\r\n\r\n</style>"},
        {"bare line feeds", "a\nb", "<style>\r\na\r\nb\r\n</style>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e;
        e.memo->setText(c.before);
        // Something to undo and something to redo.
        e.memo->replaceSelection(QStringLiteral("y"));
        e.memo->replaceSelection(QStringLiteral("x"));
        e.memo->undo();
        e.memo->undo();
        // The spy is made after the setup edits, so only signals from the wrapping are counted.
        QSignalSpy changed(e.memo, &TSyntaxMemo::textChange);

        e.commands.wrapWholeText();
        EXPECT_EQ(e.memo->text(), c.after);
        EXPECT_EQ(e.memo->caretPosition(), 0);
        EXPECT_FALSE(e.memo->undoHistory()->canUndo());
        EXPECT_FALSE(e.memo->undoHistory()->canRedo());
        EXPECT_GE(changed.count(), 1); // the window marks the document modified on it
    }
}
