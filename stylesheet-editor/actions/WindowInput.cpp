/*
 * Wires the main window's input to two helpers: ShortcutRouter, which sends each shortcut key
 * according to the focused control, and IdleUpdate, which runs ActionUpdate once input pauses.
 * Signals that change what ActionUpdate reads are connected through armOn to schedule. The router
 * is told to flush the idle update before it routes a shortcut.
 */
#include "stylesheet-editor/actions/WindowInput.h"

#include "stylesheet-editor/actions/ActionUpdate.h"
#include "stylesheet-editor/actions/IdleUpdate.h"
#include "stylesheet-editor/actions/MainActions.h"
#include "stylesheet-editor/actions/ShortcutRouter.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMenuBar>

namespace ostinel {

WindowInput::WindowInput(QMainWindow* window, const MainActions& actions, TSyntaxMemo* cssEditor,
                         QMenu* cssMenu, std::function<bool()> modified,
                         std::function<TSyntaxMemo*()> undoTarget)
    : QObject(window)
    , update_(new ActionUpdate(actions, cssEditor, this))
    , idle_(new IdleUpdate([this] { update_->run(); }, this))
    , shortcuts_(new ShortcutRouter(window))
{
    update_->setModified(std::move(modified));
    update_->setUndoTarget(std::move(undoTarget));
    idle_->watchInput(window);
    armOn(cssEditor, &TSyntaxMemo::textChange);
    armOn(cssEditor, &TSyntaxMemo::undoHistoryChanged);
    armOn(cssEditor, &QsciScintilla::selectionChanged);
    armOn(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    armOn(qApp, &QApplication::focusChanged); // Undo's caption follows the focused editor
    // Only actions that are children of the window at this point are armed; the triggered signal
    // of each one reschedules the update.
    for (QAction* a : window->findChildren<QAction*>()) {
        armOn(a, &QAction::triggered);
    }

    // The focused control's context menu, the main menu, the action list.
    shortcuts_->setMainMenu(window->menuBar());
    shortcuts_->setActionList(actions.list());
    shortcuts_->setContextMenu(cssEditor, cssMenu);
    // The idle update is flushed before routing, so a shortcut meets action states brought up to
    // date for the latest input.
    shortcuts_->setBeforeRoute([this] { idle_->flush(); });
    idle_->schedule();
}

void WindowInput::attachHtmlEditor(TSyntaxMemo* editor, QMenu* menu)
{
    shortcuts_->setContextMenu(editor, menu);
    // Clear empties the stylesheet; in the page's editor Ctrl+Del deletes the next word.
    shortcuts_->keepOwnKeys(editor, {Qt::CTRL | Qt::Key_Delete});
    update_->setHtmlEditor(editor);
    armOn(editor, &QsciScintilla::selectionChanged);
    armOn(editor, &TSyntaxMemo::undoHistoryChanged);
    idle_->schedule();
}

void WindowInput::schedule()
{
    idle_->schedule();
}

void WindowInput::stop()
{
    // Removing the application-wide filter keeps input events from reaching idle_ while the
    // window's children are destroyed.
    qApp->removeEventFilter(idle_);
}

} // namespace ostinel
