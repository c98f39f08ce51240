#pragma once
// The CSS editor's toolbar: the 13 buttons of the CSS editor, left to right with their separators.

class QToolBar;
class QToolButton;

namespace ostinel {

struct MainActions;
struct MainMenus;

struct MainToolBarButtons
{
    QToolButton* NewToolButton = nullptr;
    QToolButton* OpenToolButton = nullptr; // runs its own click handler
    QToolButton* SaveToolButton = nullptr;
    QToolButton* CutToolButton = nullptr;
    QToolButton* CopyToolButton = nullptr;
    QToolButton* PasteToolButton = nullptr;
    QToolButton* undoToolButton = nullptr;
    QToolButton* redoToolButton = nullptr;
    QToolButton* ClearToolButton = nullptr;
    QToolButton* SLeftToolButton = nullptr;
    QToolButton* SRightToolButton = nullptr;
    QToolButton* StyleToolButton = nullptr; // its arrow opens StylePopupMenu
    QToolButton* ColorToolButton = nullptr; // runs its own click handler
};

MainToolBarButtons fillMainToolBar(QToolBar* bar, const MainActions& actions,
                                   const MainMenus& menus);

} // namespace ostinel
