#pragma once
// The editing commands of the window's two editors, connected straight to the editor that
// does them: Cut, Copy, Paste, Select all, Clear (the whole stylesheet), Undo, Redo and the
// block shifts of the CSS editor, and the page editor's own Cut, Copy, Paste, Select all,
// Undo and Redo. Undo and Redo of the window act on the editor the user types in; grouping
// by runs of typing is the CSS editor's.

#include <QObject>

#include <functional>

class QWidget;

namespace ostinel {

struct MainActions;
class TSyntaxMemo;

class EditCommands : public QObject
{
public:
    // `groupedUndo` says whether Undo and Redo take a whole run of typing at once.
    EditCommands(const MainActions& actions, TSyntaxMemo* cssEditor,
                 std::function<bool()> groupedUndo, QWidget* window);

    // The page's editor, once the preview has made it.
    void attachHtmlEditor(TSyntaxMemo* editor);
    TSyntaxMemo* htmlEditor() const { return htmlEditor_; }

    // The editor Undo and Redo act on: the page's editor while it has the focus, else the
    // CSS editor, so neither command changes a text the user cannot see.
    TSyntaxMemo* undoTarget() const;

private:
    const MainActions& actions_;
    TSyntaxMemo* cssEditor_;
    TSyntaxMemo* htmlEditor_ = nullptr;
    std::function<bool()> groupedUndo_;
    QWidget* window_;
};

} // namespace ostinel
