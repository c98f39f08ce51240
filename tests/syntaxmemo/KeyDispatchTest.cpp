// What each key stroke does in the editor, decided without a widget: the window's keys,
// the editor's commands, two-key sequences, typing.

#include "stylesheet-editor/syntaxmemo/MemoKeyDispatch.h"

#include "stylesheet-editor/syntaxmemo/WindowKeys.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace ostinel;

namespace {

using Mod = Qt::KeyboardModifier;

// A window that keeps the keys it is given.
struct Window : WindowKeys
{
    // Keys are held in their combined int form, as carriesKey compares them.
    QSet<int> keys;
    bool carriesKey(QKeyCombination key) const override { return keys.contains(key.toCombined()); }
    // Running a key does nothing; only which keys the window claims matters here.
    void runKey(QKeyCombination, QWidget*) override {}
};

struct Stroke
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QString text;
    KeyAction::Kind kind;
    // command and extend are checked only when the expected kind is Command.
    EditorCommand command = EditorCommand::CursorLeft;
    bool extend = false;
};

void expectStrokes(MemoKeyDispatch& keys, std::initializer_list<Stroke> strokes)
{
    for (const Stroke& s : strokes) {
        SCOPED_TRACE(s.name);
        // The same dispatcher gets every stroke in order, so a pending two-key sequence carries
        // from one stroke to the next.
        const KeyAction a = keys.keyPressed(s.key, QKeyCombination(s.mods, s.key), s.text);
        EXPECT_EQ(a.kind, s.kind);
        if (s.kind == KeyAction::Command) {
            EXPECT_EQ(a.command, s.command);
            EXPECT_EQ(a.extend, s.extend);
        }
    }
}

} // namespace

TEST(KeyDispatch, TheEditorsOwnKeys)
{
    MemoKeyDispatch keys;
    const QString none;
    // AltGr arrives as Ctrl+Alt with text, and the text makes it typing; the keypad flag changes
    // nothing, so keypad Home is still LineStart.
    expectStrokes(
        keys,
        {
            {"a modifier alone", Qt::Key_Control, Mod::ControlModifier, none, KeyAction::Ignore},
            {"a letter types", Qt::Key_A, Mod::NoModifier, "a", KeyAction::Type},
            {"Shift types a capital", Qt::Key_A, Mod::ShiftModifier, "A", KeyAction::Type},
            {"AltGr types", Qt::Key_E, Mod::ControlModifier | Mod::AltModifier, "€",
             KeyAction::Type},
            {"a command key", Qt::Key_Z, Mod::ControlModifier | Mod::ShiftModifier, none,
             KeyAction::Command, EditorCommand::Redo},
            {"the keypad flag makes no other key", Qt::Key_Home, Mod::KeypadModifier, none,
             KeyAction::Command, EditorCommand::LineStart},
            {"Shift with a movement extends", Qt::Key_Home, Mod::ShiftModifier, none,
             KeyAction::Command, EditorCommand::LineStart, true},
            {"Enter", Qt::Key_Return, Mod::NoModifier, "\r", KeyAction::NewLine},
            {"Tab", Qt::Key_Tab, Mod::NoModifier, "\t", KeyAction::Tab},
            {"Shift+Tab is no tab", Qt::Key_Backtab, Mod::ShiftModifier, none, KeyAction::Ignore},
            {"an unbound control key", Qt::Key_F7, Mod::ControlModifier, none, KeyAction::Ignore},
        });
}

TEST(KeyDispatch, TwoKeySequences)
{
    MemoKeyDispatch keys;
    EXPECT_FALSE(keys.takesShortcut(Qt::Key_I, QKeyCombination(Qt::Key_I)));
    expectStrokes(keys,
                  {
                      {"first key", Qt::Key_Q, Mod::ControlModifier, {}, KeyAction::Swallow},
                      {"second key", Qt::Key_7, Mod::NoModifier, "7", KeyAction::Command,
                       EditorCommand::GotoBookmark7},
                      {"first key again", Qt::Key_K, Mod::ControlModifier, {}, KeyAction::Swallow},
                      {"the second key's Ctrl does not count",
                       Qt::Key_I,
                       Mod::ControlModifier,
                       {},
                       KeyAction::Command,
                       EditorCommand::IndentBlock},
                      {"first key again", Qt::Key_K, Mod::ControlModifier, {}, KeyAction::Swallow},
                      {"an unknown second key is dropped", Qt::Key_W, Mod::NoModifier, "w",
                       KeyAction::Swallow},
                      {"the next key is plain", Qt::Key_I, Mod::NoModifier, "i", KeyAction::Type},
                  });

    // While a sequence is being typed every key but a modifier is the editor's, and a
    // click ends the sequence.
    keys.keyPressed(Qt::Key_K, QKeyCombination(Mod::ControlModifier, Qt::Key_K), {});
    EXPECT_TRUE(keys.takesShortcut(Qt::Key_I, QKeyCombination(Qt::Key_I)));
    // A modifier alone stays out even mid-sequence.
    EXPECT_FALSE(keys.takesShortcut(Qt::Key_Control, QKeyCombination(Qt::Key_Control)));
    // Cancelling, as a click does, ends the pending sequence.
    keys.cancelSequence();
    EXPECT_FALSE(keys.takesShortcut(Qt::Key_I, QKeyCombination(Qt::Key_I)));
}

TEST(KeyDispatch, TheWindowsKeysComeFirstButNeverPlainTyping)
{
    const QKeyCombination ctrlS(Mod::ControlModifier, Qt::Key_S);
    const QKeyCombination ctrlC(Mod::ControlModifier, Qt::Key_C);
    const QKeyCombination letterS(Qt::Key_S);

    // A window with a key table: its keys are handed to it, with the editor as the focus.
    MemoKeyDispatch keys;
    Window window;
    // Plain S is in the table too, to show typing still wins.
    window.keys = {ctrlS.toCombined(), ctrlC.toCombined(), letterS.toCombined()};
    keys.setWindowKeys(&window);
    EXPECT_TRUE(keys.takesShortcut(Qt::Key_S, ctrlS));
    const KeyAction handed = keys.keyPressed(Qt::Key_C, ctrlC, {});
    EXPECT_EQ(handed.kind, KeyAction::HandToWindow);
    // The key is handed back unchanged, so the window can run it.
    EXPECT_EQ(handed.key, ctrlC);
    // Plain S types though the window's table holds it.
    EXPECT_EQ(keys.keyPressed(Qt::Key_S, letterS, "s").kind, KeyAction::Type);

    // Without a table the window's actions are asked, and their keys are left to them.
    MemoKeyDispatch plain;
    // Only Ctrl+C is carried by the window's actions.
    plain.setActionsCarry([&](QKeyCombination key) { return key == ctrlC; });
    EXPECT_FALSE(plain.takesShortcut(Qt::Key_C, ctrlC));
    // Ignore leaves Ctrl+C to the window's action.
    EXPECT_EQ(plain.keyPressed(Qt::Key_C, ctrlC, {}).kind, KeyAction::Ignore);
    const QKeyCombination ctrlV(Mod::ControlModifier, Qt::Key_V);
    EXPECT_TRUE(plain.takesShortcut(Qt::Key_V, ctrlV));
    // Ctrl+V is not carried, so the editor takes it as its own command.
    EXPECT_EQ(plain.keyPressed(Qt::Key_V, ctrlV, {}).kind, KeyAction::Command);
}
