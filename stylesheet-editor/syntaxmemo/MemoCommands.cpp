/*
 * Maps each key-table command to what the editor does for it, held in a table built once on the
 * first call. Movements carry a Scintilla message and the one used while extending the selection.
 * Deletions carry one message. Every other command carries a function run on the editor. The
 * caller reads the entry's kind and uses the matching fields.
 */
#include "stylesheet-editor/syntaxmemo/MemoCommands.h"

#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QHash>

namespace ostinel {

const MemoCommand* memoCommand(EditorCommand which)
{
    using Sci = QsciScintillaBase;
    using C = EditorCommand;
    // Built once, on the first call; after that it is only read. It is keyed by the enum's integer
    // value.
    static const QHash<int, MemoCommand> table = [] {
        QHash<int, MemoCommand> t;
        const auto move = [&t](C c, unsigned msg, unsigned extend) {
            t.insert(int(c), MemoCommand{MemoCommand::Move, msg, extend, {}});
        };
        const auto erase = [&t](C c, unsigned msg) {
            t.insert(int(c), MemoCommand{MemoCommand::Delete, msg, 0, {}});
        };
        const auto other = [&t](C c, std::function<void(TSyntaxMemo&)> run) {
            t.insert(int(c), MemoCommand{MemoCommand::Other, 0, 0, std::move(run)});
        };
        move(C::CursorLeft, Sci::SCI_CHARLEFT, Sci::SCI_CHARLEFTEXTEND);
        move(C::CursorRight, Sci::SCI_CHARRIGHT, Sci::SCI_CHARRIGHTEXTEND);
        move(C::LineStart, Sci::SCI_HOME, Sci::SCI_HOMEEXTEND);
        move(C::LineEnd, Sci::SCI_LINEEND, Sci::SCI_LINEENDEXTEND);
        move(C::UpOneLine, Sci::SCI_LINEUP, Sci::SCI_LINEUPEXTEND);
        move(C::DownOneLine, Sci::SCI_LINEDOWN, Sci::SCI_LINEDOWNEXTEND);
        move(C::UpOnePage, Sci::SCI_PAGEUP, Sci::SCI_PAGEUPEXTEND);
        move(C::DownOnePage, Sci::SCI_PAGEDOWN, Sci::SCI_PAGEDOWNEXTEND);
        move(C::WordBefore, Sci::SCI_WORDLEFT, Sci::SCI_WORDLEFTEXTEND);
        move(C::WordAfter, Sci::SCI_WORDRIGHT, Sci::SCI_WORDRIGHTEXTEND);
        move(C::DocumentStart, Sci::SCI_DOCUMENTSTART, Sci::SCI_DOCUMENTSTARTEXTEND);
        move(C::DocumentEnd, Sci::SCI_DOCUMENTEND, Sci::SCI_DOCUMENTENDEXTEND);
        // Scrolling has no extending form, so the same message serves with or without Shift.
        move(C::ScrollUpOneLine, Sci::SCI_LINESCROLLUP, Sci::SCI_LINESCROLLUP);
        move(C::ScrollDownOneLine, Sci::SCI_LINESCROLLDOWN, Sci::SCI_LINESCROLLDOWN);
        erase(C::DeleteCharAtCursor, Sci::SCI_CLEAR);
        erase(C::DeleteCharBeforeCaret, Sci::SCI_DELETEBACK);
        erase(C::DeleteLine, Sci::SCI_LINEDELETE);
        erase(C::DeletePreviousWord, Sci::SCI_DELWORDLEFT);
        erase(C::DeleteNextWord, Sci::SCI_DELWORDRIGHT);
        other(C::CutToClipboard, [](TSyntaxMemo& m) { m.cut(); });
        other(C::CopyToClipboard, [](TSyntaxMemo& m) { m.copy(); });
        other(C::PasteFromClipboard, [](TSyntaxMemo& m) { m.paste(); });
        other(C::IndentBlock, [](TSyntaxMemo& m) { m.blockIndent(); });
        other(C::UnindentBlock, [](TSyntaxMemo& m) { m.blockUnindent(); });
        other(C::ToggleInsertMode, [](TSyntaxMemo& m) { m.toggleOverwrite(); });
        other(C::Undo, [](TSyntaxMemo& m) { m.undo(); });
        other(C::Redo, [](TSyntaxMemo& m) { m.redo(); });
        other(C::PrintSelection, [](TSyntaxMemo& m) { m.printSelection(); });
        // Relies on the ten Set and the ten Goto bookmark commands having consecutive values after
        // their 0 entries.
        for (int n = 0; n < 10; ++n) {
            other(C(int(C::SetBookmark0) + n), [n](TSyntaxMemo& m) { m.setBookmark(n); });
            other(C(int(C::GotoBookmark0) + n), [n](TSyntaxMemo& m) { m.gotoBookmark(n); });
        }
        return t;
    }();
    const auto it = table.constFind(int(which));
    // The pointer refers into the static table and stays valid for the program's life.
    return it == table.constEnd() ? nullptr : &*it;
}

} // namespace ostinel
