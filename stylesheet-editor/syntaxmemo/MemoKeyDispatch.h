#pragma once
// What one key stroke does in the editor, decided without a widget: the window's key, the
// editor's command, the first or second key of a two-key sequence, a line break, a tab or
// typed text. The editor carries the decision out (TSyntaxMemo::keyPressEvent); the
// sequence being typed is the only state.
//
// Who decides what about keys: the scheme's settings (highlighting/EditorSettings) hold
// the table of keys and commands; MemoKeyMap turns it into Qt keys; this unit chooses, key
// by key, between the window and the editor; the window's ShortcutRouter runs the window's
// commands for the keys its table carries.

#include "stylesheet-editor/syntaxmemo/MemoKeyMap.h"

#include <QKeyCombination>
#include <QString>

#include <functional>
#include <memory>

namespace ostinel {

class WindowKeys;

struct KeyAction
{
    enum Kind {
        Ignore,       // not the editor's: the event goes on (to the window's shortcuts)
        HandToWindow, // the window's key table carries it: the window runs it
        Swallow,      // taken and dropped: a sequence's first key, an unknown second key
        Command,      // run `command`, extending the selection when `extend`
        NewLine,
        Tab,
        Type, // the key's text
    } kind = Ignore;
    EditorCommand command{};
    bool extend = false;
    QKeyCombination key; // normalised (HandToWindow)
};

class MemoKeyDispatch
{
public:
    // Whether an action of the editor's context menu or of the window carries the key
    // (normalised); asked only when no window key table is given.
    using ActionsCarry = std::function<bool(QKeyCombination)>;

    // With the commands both schemes carry.
    MemoKeyDispatch();

    void setKeyMap(std::shared_ptr<const MemoKeyMap> keys);
    void setWindowKeys(WindowKeys* keys) { windowKeys_ = keys; }
    WindowKeys* windowKeys() const { return windowKeys_; }
    void setActionsCarry(ActionsCarry carry) { actionsCarry_ = std::move(carry); }

    // Before the window's shortcuts see the key: whether the editor takes it.
    bool takesShortcut(int qtKey, QKeyCombination key) const;
    // The key pressed; remembers the first key of a sequence.
    KeyAction keyPressed(int qtKey, QKeyCombination key, const QString& text);
    // A click ends a sequence being typed.
    void cancelSequence() { pendingPrefix_ = 0; }

    static bool isModifierKey(int qtKey);

private:
    bool windowCarriesKey(QKeyCombination key) const;

    std::shared_ptr<const MemoKeyMap> keys_;
    WindowKeys* windowKeys_ = nullptr;
    ActionsCarry actionsCarry_;
    int pendingPrefix_ = 0; // first key of a two-key sequence being typed
};

} // namespace ostinel
