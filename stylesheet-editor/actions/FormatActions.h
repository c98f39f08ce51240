#pragma once
// "Форматировать" (Ctrl+Shift+I) and "Сжать" in "Правка", after the design's items and
// before the find commands. Ctrl+Shift+I is carried by no other command of the window, the
// editors' key table or the find commands; "Сжать" has no key.
//
// Like the other actions their keys are shown in the menu and routed by ShortcutRouter.

class QAction;
class QMenu;
class QObject;

namespace ostinel {

struct FormatActions
{
    QAction* FormatAction = nullptr;
    QAction* MinifyAction = nullptr;
};

// Creates the actions as children of `owner` and adds them to `editMenu` after a separator.
FormatActions createFormatActions(QMenu* editMenu, QObject* owner);

} // namespace ostinel
