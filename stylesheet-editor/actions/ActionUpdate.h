#pragma once
// The idle-time update of the action list: reads the editors, the clipboard and the
// document, and sets the Undo and Redo captions and the enabled states (ActionState.h).

#include "stylesheet-editor/actions/ActionState.h"
#include "stylesheet-editor/actions/MainActions.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace ostinel {

class ActionUpdate : public QObject
{
    Q_OBJECT
public:
    ActionUpdate(const MainActions& actions, TSyntaxMemo* cssEditor, QObject* parent = nullptr);

    // The HTML editor, once the preview has made it; until then it has no selection.
    void setHtmlEditor(TSyntaxMemo* htmlEditor) { htmlEditor_ = htmlEditor; }
    // The editor Undo and Redo act on (the focused one); without it, the CSS editor.
    void setUndoTarget(std::function<TSyntaxMemo*()> target) { undoTarget_ = std::move(target); }
    // Whether the document has changes; without it, never.
    void setModified(std::function<bool()> modified) { modified_ = std::move(modified); }

    ActionInputs inputs() const;
    // One pass: touches an action only where its caption or state differs.
    void run();

private:
    void readClipboard();

    MainActions actions_;
    QPointer<TSyntaxMemo> cssEditor_;
    QPointer<TSyntaxMemo> htmlEditor_;
    std::function<bool()> modified_;
    std::function<TSyntaxMemo*()> undoTarget_;
    // Asking the clipboard can mean a round trip to the display server; the answer is
    // kept until the clipboard says it changed.
    bool clipboardText_ = false;
};

// Applies the states to the actions they govern.
void applyActionStates(const MainActions& actions, const ActionStates& states);

} // namespace ostinel
