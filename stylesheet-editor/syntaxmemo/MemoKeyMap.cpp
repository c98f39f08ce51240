/*
 * Turns a highlighting scheme's key table into Qt key combinations and answers lookups over it by
 * scanning the bindings in table order, so with duplicate keys the earlier binding wins. First
 * keys are normalised once at construction and every query normalises its key too, so both sides
 * compare only Shift, Ctrl, Alt and Meta. The second key is kept as a bare Qt::Key, and
 * Key_unknown marks a binding of a single stroke.
 */
#include "stylesheet-editor/syntaxmemo/MemoKeyMap.h"

namespace ostinel {

MemoKeyMap::MemoKeyMap(std::vector<MemoKeyBinding> bindings)
    : bindings_(std::move(bindings))
{
    // Without this, a stored first key that carried a keypad flag would never equal a normalised
    // query.
    for (MemoKeyBinding& b : bindings_) {
        b.first = normalised(b.first);
    }
}

QKeyCombination MemoKeyMap::toQt(highlighting::KeyStroke stroke)
{
    using highlighting::Key;
    Qt::Key key = Qt::Key_unknown;
    switch (stroke.key) {
    case Key::None:
        break;
    case Key::Left:
        key = Qt::Key_Left;
        break;
    case Key::Right:
        key = Qt::Key_Right;
        break;
    case Key::Up:
        key = Qt::Key_Up;
        break;
    case Key::Down:
        key = Qt::Key_Down;
        break;
    case Key::Home:
        key = Qt::Key_Home;
        break;
    case Key::End:
        key = Qt::Key_End;
        break;
    case Key::PageUp:
        key = Qt::Key_PageUp;
        break;
    case Key::PageDown:
        key = Qt::Key_PageDown;
        break;
    case Key::Insert:
        key = Qt::Key_Insert;
        break;
    case Key::Delete:
        key = Qt::Key_Delete;
        break;
    case Key::Backspace:
        key = Qt::Key_Backspace;
        break;
    default:
        // Letters and digits are their upper-case ASCII codes, as Qt's keys are.
        key = Qt::Key(static_cast<int>(stroke.key));
        break;
    }
    // Only Shift, Ctrl and Alt come from a scheme stroke, so no binding built here ever holds
    // Meta.
    Qt::KeyboardModifiers mods;
    if (stroke.modifiers & highlighting::Shift) {
        mods |= Qt::ShiftModifier;
    }
    if (stroke.modifiers & highlighting::Ctrl) {
        mods |= Qt::ControlModifier;
    }
    if (stroke.modifiers & highlighting::Alt) {
        mods |= Qt::AltModifier;
    }
    return QKeyCombination(mods, key);
}

MemoKeyMap MemoKeyMap::fromScheme(std::span<const highlighting::KeyBinding> bindings)
{
    std::vector<MemoKeyBinding> out;
    out.reserve(bindings.size());
    for (const highlighting::KeyBinding& b : bindings) {
        out.push_back(
            {b.command, toQt(b.first), b.isSequence() ? toQt(b.second).key() : Qt::Key_unknown});
    }
    return MemoKeyMap(std::move(out));
}

QKeyCombination MemoKeyMap::normalised(QKeyCombination key)
{
    // For example, Key_5 pressed on the keypad with Ctrl becomes Ctrl+5, since KeypadModifier is
    // masked away.
    const Qt::KeyboardModifiers kept =
        key.keyboardModifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeyCombination(kept, key.key());
}

const MemoKeyBinding* MemoKeyMap::single(QKeyCombination key) const
{
    key = normalised(key);
    for (const MemoKeyBinding& b : bindings_) {
        if (b.second == Qt::Key_unknown && b.first == key) {
            return &b;
        }
    }
    return nullptr;
}

bool MemoKeyMap::isPrefix(QKeyCombination key) const
{
    key = normalised(key);
    for (const MemoKeyBinding& b : bindings_) {
        if (b.second != Qt::Key_unknown && b.first == key) {
            return true;
        }
    }
    return false;
}

const MemoKeyBinding* MemoKeyMap::sequence(QKeyCombination prefix, Qt::Key key) const
{
    prefix = normalised(prefix);
    for (const MemoKeyBinding& b : bindings_) {
        // The key is matched as a bare Qt::Key, so whatever modifiers the second stroke had cannot
        // change the result.
        if (b.second == key && b.first == prefix) {
            return &b;
        }
    }
    return nullptr;
}

} // namespace ostinel
