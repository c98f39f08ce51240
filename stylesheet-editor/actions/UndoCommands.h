#pragma once
// Undo and redo of the CSS editor, one step or a whole group at a time.
//
// A group is a run of typing or of deleting whose steps follow on from one another
// without the selection moving in between (UndoHistory::undoGroupLength); a step of any
// other kind is a group of its own. A group is reversed with one repaint at the end.

namespace ostinel {

class TSyntaxMemo;

void undoGroup(TSyntaxMemo& editor);
void redoGroup(TSyntaxMemo& editor);

// Undo (redo) as the command runs it: the group when grouping is on, else one step.
void undoCommand(TSyntaxMemo& editor, bool grouped);
void redoCommand(TSyntaxMemo& editor, bool grouped);

} // namespace ostinel
