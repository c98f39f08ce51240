#pragma once
// Who takes a shortcut key in the main window.
//
// A key is offered first to the context menu of the control that has the keyboard focus
// and of its parents, then to the main menu, then to the action list in its order; the
// first menu item or action that carries the key takes it, and a disabled one takes it
// without doing anything. So Ctrl+C copies in whichever editor's context menu carries it
// and falls through to the CSS editor's action from controls that take no text.
//
// Edits land where the user types: a control that takes text (a line edit, an editable
// combo box, a number field, a text box) keeps the standard editing keys (cut, copy,
// paste, select all, undo, redo, delete the next word) for itself, and an editor can keep
// keys of its own (keepOwnKeys) that would otherwise act on a document out of sight.
//
// Qt's shortcut map cannot express this (two window-wide actions on one key are ambiguous
// there and then neither fires), so the actions are not registered with it: the router
// claims the keys of its table in every control of the window before that control sees
// them, and editors that know the table (TSyntaxMemo) hand the keys over themselves.

#include "stylesheet-editor/syntaxmemo/WindowKeys.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

namespace ostinel {

class ShortcutRouter : public QObject, public WindowKeys
{
    Q_OBJECT
public:
    explicit ShortcutRouter(QWidget* window);
    ~ShortcutRouter() override;

    // The context menu `owner` shows; offered the key while `owner` or a child has focus.
    void setContextMenu(QWidget* owner, QMenu* menu);
    void setMainMenu(QMenuBar* bar);
    void setActionList(const QList<QAction*>& actions);
    // Run before a key is routed, so enabled states are current (a pending idle update).
    void setBeforeRoute(std::function<void()> beforeRoute)
    {
        beforeRoute_ = std::move(beforeRoute);
    }
    // Reads the keys of the menus and actions again after they changed.
    void refresh();
    // Keys that `owner` (an editor given its context menu) keeps for itself while it has
    // the focus, whatever the window's commands carry.
    void keepOwnKeys(QWidget* owner, const QList<QKeyCombination>& keys);
    // Whether `widget` edits text of its own and so keeps the standard editing keys.
    static bool takesText(const QWidget* widget);

    // The menu item or action that takes `key` with the focus on `focus`; null: none.
    QAction* route(QKeyCombination key, const QWidget* focus) const;

    bool carriesKey(QKeyCombination key) const override;
    // Whether the key goes to the window's commands with the focus on `focus`.
    bool takesKeyFrom(QKeyCombination key, const QWidget* focus) const;
    void runKey(QKeyCombination key, QWidget* focus) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class EditorKeys;

    void addKeysOf(const QList<QAction*>& actions);
    bool isKeptKey(const QWidget* widget, QKeyCombination key) const;

    QWidget* window_;
    QHash<const QWidget*, QPointer<QMenu>> contextMenus_;
    QPointer<QMenuBar> mainMenu_;
    QList<QPointer<QAction>> actions_;
    QSet<int> keys_;                           // normalised key combinations carried anywhere
    QHash<const QWidget*, QSet<int>> ownKeys_; // normalised, per editor
    QHash<const QWidget*, std::shared_ptr<EditorKeys>> editorKeys_;
    std::function<void()> beforeRoute_;
};

} // namespace ostinel
