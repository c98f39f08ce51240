/*
 * Undoes or redoes either a single step or a whole group; for a group it asks the editor's undo
 * history how many steps the next group spans and passes that count to the editor in one call.
 */
#include "stylesheet-editor/actions/UndoCommands.h"

#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

namespace ostinel {

void undoGroup(TSyntaxMemo& editor)
{
    const UndoHistory* history = editor.undoHistory();
    // Without a history or a next undo step, nothing happens.
    if (!history || !editor.nextUndoKind()) {
        return;
    }
    editor.undoSteps(history->undoGroupLength());
}

void redoGroup(TSyntaxMemo& editor)
{
    const UndoHistory* history = editor.undoHistory();
    if (!history || !editor.nextRedoKind()) {
        return;
    }
    editor.redoSteps(history->redoGroupLength());
}

void undoCommand(TSyntaxMemo& editor, bool grouped)
{
    if (grouped) {
        undoGroup(editor);
    } else {
        editor.undo();
    }
}

void redoCommand(TSyntaxMemo& editor, bool grouped)
{
    if (grouped) {
        redoGroup(editor);
    } else {
        editor.redo();
    }
}

} // namespace ostinel
