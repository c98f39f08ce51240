#pragma once
// The main menu and the three context menus of the window, in the order the user sees
// their items. Items bound to an action are that action; the others are actions of their
// own, created here and wired by the window.

#include <QCoreApplication>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ostinel {

struct MainActions;

struct MainMenus
{
    Q_DECLARE_TR_FUNCTIONS(ostinel::MainMenus)

public:
    QMenu* MMFile = nullptr;
    QMenu* MMEdit = nullptr;
    QMenu* MMAction = nullptr;
    QMenu* MMHelp = nullptr;
    QAction* MMFOpen = nullptr;  // "Открыть..." (Ctrl+O)
    QAction* MMAColor = nullptr; // "Вставить цвет"
    QAction* MMAStyle = nullptr; // "Заключить текст в тег стиля"
    QAction* MMHHelp = nullptr;  // "Справка" (F1)

    QMenu* MainPopupMenu = nullptr;   // the CSS editor's
    QMenu* EditorPopupMenu = nullptr; // the HTML editor's
    QMenu* StylePopupMenu = nullptr;  // the drop-down of the style tag button
    QAction* PPSOpenStyle = nullptr;
    QAction* PPSCloseStyle = nullptr;
    QAction* PPSAllTextStyle = nullptr;
};

// Fills `bar` with "Файл", "Правка", "Действия" and "?", and creates the context menus
// as children of `owner`.
MainMenus buildMainMenus(QMenuBar* bar, const MainActions& actions, QWidget* owner);

} // namespace ostinel
