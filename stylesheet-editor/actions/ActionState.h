#pragma once
// What the idle-time update makes of the editors, the clipboard and the document: the
// Undo and Redo captions and which actions are enabled. Plain rules, no widgets.

#include "stylesheet-editor/syntaxmemo/UndoHistory.h"

#include <QString>

#include <optional>

namespace ostinel {

// The word a caption gives a kind of step ("ввода" for typing); empty for unnamed kinds.
QString undoKindWord(UndoKind kind);

// "Отмена " / "Повтор " followed by the word of a named kind; bare "Отмена" / "Повтор"
// for an unnamed kind or when there is nothing to undo (redo).
QString undoCaption(std::optional<UndoKind> next);
QString redoCaption(std::optional<UndoKind> next);

struct ActionInputs
{
    std::optional<UndoKind> nextUndo; // of the editor Undo acts on (ActionUpdate.h)
    std::optional<UndoKind> nextRedo;
    bool htmlUndo = false;      // the HTML editor has a step to undo
    bool htmlRedo = false;      // ... to redo
    bool cssSelection = false;  // the CSS editor has a selection
    bool htmlSelection = false; // the HTML editor has one (false while there is none)
    bool clipboardText = false; // the clipboard offers plain text
    bool modified = false;      // the document has changes
};

struct ActionStates
{
    QString undoCaption;
    bool undoEnabled = false;
    QString redoCaption;
    bool redoEnabled = false;
    bool cutCopyShift = false;  // CutAction, CopyAction, ShiftLeftAction, ShiftRightAction
    bool editorCutCopy = false; // EditorCutAction, EditorCopyAction
    bool paste = false;         // PasteAction, EditorPasteAction
    bool save = false;          // SaveAction
    bool editorUndo = false;    // EditorUndoAction
    bool editorRedo = false;    // EditorRedoAction
    friend bool operator==(const ActionStates&, const ActionStates&) = default;
};

ActionStates actionStates(const ActionInputs& in);

} // namespace ostinel
