/*
 * Wires the window's edit actions to editor slots at construction, and the page editor's own
 * actions once that editor is attached. Undo and Redo go through undoTarget(), decided at each
 * trigger by which widget holds the window's focus. They then call undoCommand or redoCommand,
 * which get grouping only for the CSS editor and only while groupedUndo returns true. Each editor
 * connection uses the editor as its context object, so a destroyed editor drops its connections.
 */
#include "stylesheet-editor/actions/EditCommands.h"

#include "stylesheet-editor/actions/MainActions.h"
#include "stylesheet-editor/actions/UndoCommands.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QAction>

namespace ostinel {

namespace {

// Paste shows the text at once: the editor's own repaint waits for the next event.
void pasteAndShow(TSyntaxMemo* editor)
{
    editor->paste();
    editor->viewport()->update();
}

} // namespace

EditCommands::EditCommands(const MainActions& actions, TSyntaxMemo* cssEditor,
                           std::function<bool()> groupedUndo, QWidget* window)
    : QObject(window)
    , actions_(actions)
    , cssEditor_(cssEditor)
    , groupedUndo_(std::move(groupedUndo))
    , window_(window)
{
    TSyntaxMemo* memo = cssEditor;
    connect(actions.CutAction, &QAction::triggered, memo, &TSyntaxMemo::cut);
    connect(actions.CopyAction, &QAction::triggered, memo, &TSyntaxMemo::copy);
    connect(actions.PasteAction, &QAction::triggered, memo, [memo] { pasteAndShow(memo); });
    // selectAll() takes a flag that triggered() would fill.
    connect(actions.SelectAllAction, &QAction::triggered, memo, [memo] { memo->selectAll(); });
    // Ctrl+Del deletes a word elsewhere: a slip of the finger must be undoable.
    connect(actions.ClearAction, &QAction::triggered, memo, &TSyntaxMemo::deleteAll);
    connect(actions.UndoAction, &QAction::triggered, this, [this] {
        TSyntaxMemo* target = undoTarget();
        // Grouping is asked for only on the CSS editor, so the page editor always undoes one step
        // at a time. Because of the &&, groupedUndo_ is not even called when the target is the
        // page editor.
        undoCommand(*target, target == cssEditor_ && groupedUndo_());
    });
    connect(actions.RedoAction, &QAction::triggered, this, [this] {
        TSyntaxMemo* target = undoTarget();
        redoCommand(*target, target == cssEditor_ && groupedUndo_());
    });
    connect(actions.ShiftLeftAction, &QAction::triggered, memo, &TSyntaxMemo::blockUnindent);
    connect(actions.ShiftRightAction, &QAction::triggered, memo, &TSyntaxMemo::blockIndent);
}

void EditCommands::attachHtmlEditor(TSyntaxMemo* editor)
{
    htmlEditor_ = editor;
    connect(actions_.EditorCutAction, &QAction::triggered, editor, &TSyntaxMemo::cut);
    connect(actions_.EditorCopyAction, &QAction::triggered, editor, &TSyntaxMemo::copy);
    connect(actions_.EditorPasteAction, &QAction::triggered, editor,
            [editor] { pasteAndShow(editor); });
    connect(actions_.EditorSelectAllAction, &QAction::triggered, editor,
            [editor] { editor->selectAll(); });
    // The page editor's own Undo and Redo call the editor directly, bypassing undoCommand and any
    // grouping.
    connect(actions_.EditorUndoAction, &QAction::triggered, editor, &TSyntaxMemo::undo);
    connect(actions_.EditorRedoAction, &QAction::triggered, editor, &TSyntaxMemo::redo);
}

TSyntaxMemo* EditCommands::undoTarget() const
{
    // The page editor is chosen only while it is exactly the focus widget. Focus anywhere else, or
    // no page editor yet, gives the CSS editor.
    return htmlEditor_ && window_->focusWidget() == htmlEditor_ ? htmlEditor_ : cssEditor_;
}

} // namespace ostinel
