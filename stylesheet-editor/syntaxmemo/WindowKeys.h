#pragma once
// The keys a window keeps for its own commands. An editor given a key table offers such
// keys to the window instead of running its own command on them, so the window decides
// who acts on a key in one place and the editor never searches the window for it.

#include <QKeyCombination>

class QWidget;

namespace ostinel {

class WindowKeys
{
public:
    virtual ~WindowKeys() = default;
    // Whether a menu item or action of the window carries `key` (modifiers normalised).
    virtual bool carriesKey(QKeyCombination key) const = 0;
    // Runs what the window binds to `key` with the keyboard focus on `focus`; a disabled
    // command takes the key and does nothing.
    virtual void runKey(QKeyCombination key, QWidget* focus) = 0;
};

} // namespace ostinel
