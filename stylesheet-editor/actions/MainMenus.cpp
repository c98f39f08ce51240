/*
 * Builds the four menus of the menu bar and the three context menus from the shared MainActions,
 * and creates the few items that belong to no action. Shared actions are added by pointer, so one
 * QAction can sit in "Правка", a context menu and the toolbar at once, and its enabled state,
 * caption and key show the same everywhere. Items created here get the same widget-only shortcut
 * context as the shared actions, so their keys (Ctrl+O, F1) are displayed but only ShortcutRouter
 * runs them. The window wires these items after this call.
 */
#include "stylesheet-editor/actions/MainMenus.h"

#include "stylesheet-editor/actions/ActionImages.h"
#include "stylesheet-editor/actions/MainActions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ostinel {

namespace {

// Creates a menu owned by `parent` under the object name `name`; adding it to a bar or button is
// left to the caller.
QMenu* menu(const char* name, const QString& title, QWidget* parent)
{
    auto* m = new QMenu(title, parent);
    m->setObjectName(QLatin1String(name));
    return m;
}

QAction* item(const char* name, const QString& caption, QObject* owner)
{
    // Parented to its menu, so the item is deleted with that menu.
    auto* a = new QAction(caption, owner);
    a->setObjectName(QLatin1String(name));
    a->setShortcutContext(Qt::WidgetShortcut); // keys go through ShortcutRouter
    return a;
}

} // namespace

MainMenus buildMainMenus(QMenuBar* bar, const MainActions& a, QWidget* owner)
{
    MainMenus m;

    // Menus of the bar are parented to the bar and are added in the order Файл, Правка, Действия,
    // ?, which is their order on screen.
    m.MMFile = menu("MMFile", MainMenus::tr("Файл"), bar);
    m.MMFOpen = item("MMFOpen", MainMenus::tr("Открыть..."), m.MMFile);
    m.MMFOpen->setIcon(actionImage(ActionImage::Open));
    // The key is shown in the menu; with the widget-only context set by item(), ShortcutRouter
    // finds it among the bar's actions.
    m.MMFOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m.MMFile->addAction(a.NewAction); // MMFNew
    m.MMFile->addAction(m.MMFOpen);
    m.MMFile->addSeparator();
    m.MMFile->addAction(a.SaveAction);   // MMFSave
    m.MMFile->addAction(a.SaveAsAction); // MMFSaveAs
    m.MMFile->addSeparator();
    m.MMFile->addAction(a.CloseAction); // MMFClose
    bar->addMenu(m.MMFile);

    m.MMEdit = menu("MMEdit", MainMenus::tr("Правка"), bar);
    // Undo and redo here are the CSS editor's actions; the HTML editor's pair appears only in
    // EditorPopupMenu.
    m.MMEdit->addAction(a.UndoAction); // N6
    m.MMEdit->addAction(a.RedoAction); // N7
    m.MMEdit->addSeparator();
    m.MMEdit->addAction(a.CutAction);   // MMECut
    m.MMEdit->addAction(a.CopyAction);  // MMECopy
    m.MMEdit->addAction(a.PasteAction); // MMEPaste
    m.MMEdit->addSeparator();
    m.MMEdit->addAction(a.ShiftLeftAction);  // MMESLeft
    m.MMEdit->addAction(a.ShiftRightAction); // MMESRight
    bar->addMenu(m.MMEdit);

    m.MMAction = menu("MMAction", MainMenus::tr("Действия"), bar);
    m.MMAColor = item("MMAColor", MainMenus::tr("Вставить цвет"), m.MMAction);
    m.MMAColor->setIcon(actionImage(ActionImage::Colour));
    m.MMAStyle = item("MMAStyle", MainMenus::tr("Заключить текст в тег стиля"), m.MMAction);
    m.MMAction->addAction(m.MMAColor);
    m.MMAction->addAction(m.MMAStyle);
    bar->addMenu(m.MMAction);

    m.MMHelp = menu("MMHelp", MainMenus::tr("?"), bar);
    m.MMHHelp = item("MMHHelp", MainMenus::tr("Справка"), m.MMHelp);
    m.MMHHelp->setShortcut(QKeySequence(Qt::Key_F1));
    m.MMHelp->addAction(m.MMHHelp);
    bar->addMenu(m.MMHelp);

    // Context menus are parented to `owner`, not the bar, so none of them is reachable through the
    // bar's actions and they have no title.
    m.MainPopupMenu = menu("MainPopupMenu", QString(), owner);
    // The same Cut, Copy and Paste objects as in "Правка": disabling one greys it out in both
    // menus.
    m.MainPopupMenu->addAction(a.CutAction);   // PMCut
    m.MainPopupMenu->addAction(a.CopyAction);  // PMCopy
    m.MainPopupMenu->addAction(a.PasteAction); // PMPaste
    m.MainPopupMenu->addSeparator();
    m.MainPopupMenu->addAction(a.SelectAllAction); // PMSelectAll
    m.MainPopupMenu->addSeparator();
    m.MainPopupMenu->addAction(a.ClearAction); // PMClearAll

    m.EditorPopupMenu = menu("EditorPopupMenu", QString(), owner);
    m.EditorPopupMenu->addAction(a.EditorUndoAction);
    m.EditorPopupMenu->addAction(a.EditorRedoAction);
    m.EditorPopupMenu->addSeparator();
    m.EditorPopupMenu->addAction(a.EditorCutAction);   // MenuItem1
    m.EditorPopupMenu->addAction(a.EditorCopyAction);  // MenuItem2
    m.EditorPopupMenu->addAction(a.EditorPasteAction); // MenuItem3
    m.EditorPopupMenu->addSeparator();
    m.EditorPopupMenu->addAction(a.EditorSelectAllAction); // MenuItem5

    // The style menu shows no pictures, the style action's included.
    m.StylePopupMenu = menu("StylePopupMenu", QString(), owner);
    // This changes the shared action itself, so its icon is hidden in every menu that shows it; a
    // toolbar button bound to it still shows the icon.
    a.StyleAction->setIconVisibleInMenu(false);
    m.StylePopupMenu->addAction(a.StyleAction); // SPPGeneral
    // These three items have no icon and no key; they exist only in this drop-down.
    m.PPSOpenStyle = item("PPSOpenStyle", MainMenus::tr("Открыть <style>"), m.StylePopupMenu);
    m.PPSCloseStyle = item("PPSCloseStyle", MainMenus::tr("Закрыть </style>"), m.StylePopupMenu);
    m.PPSAllTextStyle =
        item("PPSAllTextStyle", MainMenus::tr("Заключить текст в тег"), m.StylePopupMenu);
    m.StylePopupMenu->addAction(m.PPSOpenStyle);
    m.StylePopupMenu->addAction(m.PPSCloseStyle);
    m.StylePopupMenu->addSeparator();
    m.StylePopupMenu->addAction(m.PPSAllTextStyle);
    return m;
}

} // namespace ostinel
