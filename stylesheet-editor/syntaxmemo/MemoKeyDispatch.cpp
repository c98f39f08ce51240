#include "stylesheet-editor/syntaxmemo/MemoKeyDispatch.h"

#include "stylesheet-editor/syntaxmemo/MemoCommands.h"
#include "stylesheet-editor/syntaxmemo/WindowKeys.h"

namespace ostinel {

namespace {

KeyAction act(KeyAction::Kind kind, EditorCommand command = {}, bool extend = false,
              QKeyCombination key = {})
{
    KeyAction a;
    a.kind = kind;
    a.command = command;
    a.extend = extend;
    a.key = key;
    return a;
}

} // namespace

MemoKeyDispatch::MemoKeyDispatch()
    : keys_(std::make_shared<const MemoKeyMap>(
          MemoKeyMap::fromScheme(highlighting::standardKeyBindings())))
{}

void MemoKeyDispatch::setKeyMap(std::shared_ptr<const MemoKeyMap> keys)
{
    keys_ = std::move(keys);
    pendingPrefix_ = 0;
}

bool MemoKeyDispatch::isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

// The window's own shortcuts come before the editor's keys. A window with a key table
// answers from it; otherwise the context menu of the editor and the window's own actions
// are asked (never every widget of the window: this runs for every key with a modifier).
bool MemoKeyDispatch::windowCarriesKey(QKeyCombination key) const
{
    if (windowKeys_) {
        return windowKeys_->carriesKey(key);
    }
    return actionsCarry_ && actionsCarry_(MemoKeyMap::normalised(key));
}

bool MemoKeyDispatch::takesShortcut(int qtKey, QKeyCombination key) const
{
    // The second key of a sequence belongs to the editor whatever else carries it.
    if (pendingPrefix_ != 0 && !isModifierKey(qtKey)) {
        return true;
    }
    // A key of the window's table comes to the editor too and is handed over by
    // keyPressed, so the window decides with this editor as the focus.
    if (windowKeys_ && windowKeys_->carriesKey(key)) {
        return true;
    }
    return keys_ && keys_->claims(key) && !windowCarriesKey(key);
}

KeyAction MemoKeyDispatch::keyPressed(int qtKey, QKeyCombination key, const QString& text)
{
    if (isModifierKey(qtKey)) {
        return {};
    }
    const QKeyCombination combo = MemoKeyMap::normalised(key);
    if (pendingPrefix_ != 0) {
        const QKeyCombination prefix = QKeyCombination::fromCombined(pendingPrefix_);
        pendingPrefix_ = 0;
        if (keys_) {
            if (const MemoKeyBinding* b = keys_->sequence(prefix, Qt::Key(qtKey))) {
                return act(KeyAction::Command, b->command);
            }
        }
        return act(KeyAction::Swallow); // an unknown second key ends the sequence
    }
    const Qt::KeyboardModifiers mods = combo.keyboardModifiers();
    const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool printable = !text.isEmpty() && text.at(0).isPrint();
    // A disabled action of the window keeps its key from the editor (an enabled one has
    // taken it before it got here). Plain typing is not looked up.
    const bool typing = plain && printable;
    if (windowKeys_ && !typing && windowKeys_->carriesKey(combo)) {
        return act(KeyAction::HandToWindow, {}, false, combo);
    }
    if (keys_ && !typing && windowCarriesKey(combo)) {
        return {};
    }
    if (keys_) {
        if (const MemoKeyBinding* b = keys_->single(combo)) {
            return act(KeyAction::Command, b->command);
        }
        if (keys_->isPrefix(combo)) {
            pendingPrefix_ = combo.toCombined();
            return act(KeyAction::Swallow);
        }
        // Shift with a movement key extends the selection.
        if (mods & Qt::ShiftModifier) {
            const QKeyCombination unshifted(mods & ~Qt::ShiftModifier, combo.key());
            if (const MemoKeyBinding* b = keys_->single(unshifted)) {
                const MemoCommand* c = memoCommand(b->command);
                if (c && c->kind == MemoCommand::Move) {
                    return act(KeyAction::Command, b->command, true);
                }
            }
        }
    }
    if ((qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) && plain) {
        return act(KeyAction::NewLine);
    }
    if (qtKey == Qt::Key_Tab && plain && !(mods & Qt::ShiftModifier)) {
        return act(KeyAction::Tab);
    }
    // Text typed with AltGr arrives with Ctrl and Alt both held.
    const bool altGr = (mods & Qt::ControlModifier) && (mods & Qt::AltModifier);
    if (printable && (plain || altGr)) {
        return act(KeyAction::Type);
    }
    return {};
}

} // namespace ostinel
