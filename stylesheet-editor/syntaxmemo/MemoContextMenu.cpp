/*
 * Builds the editor's own context menu with each action enabled only when it can act, and tells
 * whether the menu's or the window's actions already carry a key.
 */
#include "stylesheet-editor/syntaxmemo/MemoContextMenu.h"

#include "stylesheet-editor/syntaxmemo/MemoClipboard.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QMenu>

namespace ostinel {

void MemoContextMenu::exec(TSyntaxMemo& editor, const QPoint& globalPos)
{
    // Parented to the editor and run modally; each action calls the editor's slot directly.
    QMenu menu(&editor);
    const bool selected = editor.selLength() > 0;
    menu.addAction(tr("Undo"), &editor, &TSyntaxMemo::undo)
        ->setEnabled(editor.nextUndoKind().has_value());
    menu.addAction(tr("Redo"), &editor, &TSyntaxMemo::redo)
        ->setEnabled(editor.nextRedoKind().has_value());
    menu.addSeparator();
    menu.addAction(tr("Cut"), &editor, &TSyntaxMemo::cut)->setEnabled(selected);
    menu.addAction(tr("Copy"), &editor, &TSyntaxMemo::copy)->setEnabled(selected);
    // Enabled only when the clipboard holds text.
    menu.addAction(tr("Paste"), &editor, &TSyntaxMemo::paste)
        ->setEnabled(clipboardText().has_value());
    menu.addSeparator();
    // A lambda, so selectAll is called with its default argument.
    menu.addAction(tr("Select All"), &editor, [&editor] { editor.selectAll(); });
    menu.exec(globalPos);
}

bool actionsCarry(const QWidget& editor, const QMenu* popupMenu, QKeyCombination key)
{
    // Compared as a whole key sequence of exactly this one combination.
    const QKeySequence wanted(key);
    const auto carries = [&wanted](const QList<QAction*>& actions) {
        for (const QAction* a : actions) {
            if (a->shortcuts().contains(wanted)) {
                return true;
            }
        }
        return false;
    };
    if (popupMenu && carries(popupMenu->actions())) {
        return true;
    }
    const QWidget* w = editor.window();
    // An editor that is its own window is not searched again as the window.
    return w != &editor && carries(w->actions());
}

} // namespace ostinel
