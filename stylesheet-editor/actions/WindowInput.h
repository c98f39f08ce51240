#pragma once
// What the window does with input besides running commands: the shortcut keys, routed by
// the focused control (ShortcutRouter), and the idle-time update of the actions' captions
// and states (ActionUpdate, run by IdleUpdate), armed by input in the window and by every
// change the update reads.

#include <QObject>

#include <functional>

class QMainWindow;
class QMenu;

namespace ostinel {

class ActionUpdate;
class IdleUpdate;
class ShortcutRouter;
class TSyntaxMemo;
struct MainActions;

class WindowInput : public QObject
{
public:
    // `modified` says whether the document has unsaved changes (Save's state);
    // `undoTarget` is the editor Undo and Redo act on; `cssMenu` the CSS editor's context
    // menu.
    WindowInput(QMainWindow* window, const MainActions& actions, TSyntaxMemo* cssEditor,
                QMenu* cssMenu, std::function<bool()> modified,
                std::function<TSyntaxMemo*()> undoTarget);

    // The page's editor: its context menu, its own Ctrl+Del, its place in the update.
    void attachHtmlEditor(TSyntaxMemo* editor, QMenu* menu);

    // Runs the update once input stops whenever `sender` sends `signal`.
    template <typename Sender, typename Signal>
    void armOn(Sender* sender, Signal signal)
    {
        connect(sender, signal, this, [this] { schedule(); });
    }
    void schedule();

    ShortcutRouter* shortcuts() const { return shortcuts_; }

    // Stops watching the application's input; the window calls it before its children go.
    void stop();

private:
    ActionUpdate* update_;
    IdleUpdate* idle_;
    ShortcutRouter* shortcuts_;
};

} // namespace ostinel
