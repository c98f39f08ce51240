#pragma once
// The commands that find a place in the editor with the focus, at the end of "Правка":
// "Найти..." (Ctrl+F), "Найти далее" (F3), "Найти ранее" (Shift+F3), "Заменить..."
// (Ctrl+H) and "Перейти к строке..." (Ctrl+G). None of these keys is one the window's
// other commands or the editors' key table use.
//
// Like the other actions their keys are shown in the menu and routed by ShortcutRouter.

class QAction;
class QMenu;
class QObject;

namespace ostinel {

struct SearchActions
{
    QAction* FindAction = nullptr;
    QAction* FindNextAction = nullptr;
    QAction* FindPreviousAction = nullptr;
    QAction* ReplaceAction = nullptr;
    QAction* GoToLineAction = nullptr;
};

// Creates the actions as children of `owner` and adds them to `editMenu` after a separator.
SearchActions createSearchActions(QMenu* editMenu, QObject* owner);

} // namespace ostinel
