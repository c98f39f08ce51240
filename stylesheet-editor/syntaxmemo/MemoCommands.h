#pragma once
// What each command of a scheme's key table does in the editor, as data: a caret movement
// (with its selection-extending twin), a deletion, or one of the editor's own operations.

#include "stylesheet-editor/highlighting/EditorSettings.h"

#include <functional>

namespace ostinel {

class TSyntaxMemo;

using highlighting::EditorCommand;

struct MemoCommand
{
    enum Kind { Move, Delete, Other } kind = Other;
    unsigned message = 0;       // Move and Delete: the Scintilla command
    unsigned extendMessage = 0; // Move: the same with the selection extended (Shift held)
    std::function<void(TSyntaxMemo&)> run; // Other
};

// The command's entry; null for a command the editor does not run.
const MemoCommand* memoCommand(EditorCommand command);

} // namespace ostinel
