#pragma once
// The window's action list: the 20 commands with their captions, hints, images and keys.
//
// The keys are shown in menus but not registered with Qt's shortcut map: two window-wide
// actions on one key would be ambiguous there, so ShortcutRouter decides who takes a key.

#include <QCoreApplication>
#include <QList>

class QAction;
class QObject;

namespace ostinel {

struct MainActions
{
    Q_DECLARE_TR_FUNCTIONS(ostinel::MainActions)

public:
    QAction* NewAction = nullptr;
    QAction* SaveAction = nullptr;
    QAction* SaveAsAction = nullptr;
    QAction* CutAction = nullptr;
    QAction* CopyAction = nullptr;
    QAction* PasteAction = nullptr;
    QAction* SelectAllAction = nullptr;
    QAction* ClearAction = nullptr;
    QAction* CloseAction = nullptr;
    QAction* StyleAction = nullptr;
    QAction* EditorCutAction = nullptr;
    QAction* EditorCopyAction = nullptr;
    QAction* EditorPasteAction = nullptr;
    QAction* EditorSelectAllAction = nullptr;
    QAction* RedoAction = nullptr;
    QAction* UndoAction = nullptr;
    QAction* ShiftLeftAction = nullptr;
    QAction* ShiftRightAction = nullptr;
    QAction* EditorUndoAction = nullptr; // the HTML editor's undo and redo
    QAction* EditorRedoAction = nullptr;

    // In list order: the order in which a key is offered to them.
    QList<QAction*> list() const;
};

// Creates the actions as children of `owner`.
MainActions createMainActions(QObject* owner);

} // namespace ostinel
