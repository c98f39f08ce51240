#pragma once
// The editor's context menu: its own menu when the window gives none, and which keys the
// menu's and the window's actions carry, for an editor without the window's key table.

#include <QCoreApplication>
#include <QKeyCombination>

class QMenu;
class QPoint;
class QWidget;

namespace ostinel {

class TSyntaxMemo;

class MemoContextMenu
{
    // The menu's texts stay the editor's own.
    Q_DECLARE_TR_FUNCTIONS(ostinel::TSyntaxMemo)
public:
    // Undo, Redo, Cut, Copy, Paste and Select All, each enabled when it can act.
    static void exec(TSyntaxMemo& editor, const QPoint& globalPos);
};

// Whether the context menu's actions (`popupMenu`, may be null) or the actions of the
// editor's window carry `key`.
bool actionsCarry(const QWidget& editor, const QMenu* popupMenu, QKeyCombination key);

} // namespace ostinel
