#pragma once
// The editor's keyboard commands as Qt keys: which key, or which sequence of two keys, runs
// which command. Built from the table a highlighting scheme carries. For the second key of
// a sequence the modifiers do not count, so Ctrl+K followed by I or by Ctrl+I is the same.

#include "stylesheet-editor/highlighting/EditorSettings.h"

#include <QKeyCombination>

#include <span>
#include <vector>

namespace ostinel {

using highlighting::EditorCommand;

struct MemoKeyBinding
{
    EditorCommand command;
    QKeyCombination first;
    Qt::Key second = Qt::Key_unknown; // Key_unknown: a single key stroke
};

class MemoKeyMap
{
public:
    MemoKeyMap() = default;
    explicit MemoKeyMap(std::vector<MemoKeyBinding> bindings);
    // The scheme's table in Qt's terms.
    static MemoKeyMap fromScheme(std::span<const highlighting::KeyBinding> bindings);

    const std::vector<MemoKeyBinding>& bindings() const { return bindings_; }

    // The command of a single key stroke, or nothing.
    const MemoKeyBinding* single(QKeyCombination key) const;
    // Whether the key starts a two-key sequence.
    bool isPrefix(QKeyCombination key) const;
    // The command of the sequence `prefix` then `key` (whatever modifiers it had).
    const MemoKeyBinding* sequence(QKeyCombination prefix, Qt::Key key) const;
    // Whether the key means anything to the editor as a first key.
    bool claims(QKeyCombination key) const { return single(key) || isPrefix(key); }

    // The key stroke as the table compares it: keypad and other non-modifier flags
    // dropped.
    static QKeyCombination normalised(QKeyCombination key);
    static QKeyCombination toQt(highlighting::KeyStroke stroke);

private:
    std::vector<MemoKeyBinding> bindings_;
};

} // namespace ostinel
