// The editor's keyboard commands, the events that change text, bookmarks and printing.

#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "stylesheet-editor/syntaxmemo/MemoKeyMap.h"
#include "stylesheet-editor/syntaxmemo/WindowKeys.h"

#include <Qsci/qsciprinter.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>

#include <functional>

namespace ostinel {

namespace {

// One entry of the command table; kind decides which fields are used: message and extendMessage
// for Move, message for Delete, run for Other.
struct Command
{
    enum Kind { Move, Delete, Other } kind = Other;
    unsigned message = 0;       // Move and Delete: the Scintilla command
    unsigned extendMessage = 0; // Move: the same with the selection extended (Shift held)
    std::function<void(TSyntaxMemo&)> run; // Other
};

using Sci = QsciScintillaBase;

using C = EditorCommand;

const Command* command(EditorCommand which)
{
    // Built on the first call only; a function-local static is initialised once, even when several
    // threads call.
    static const QHash<int, Command> table = [] {
        QHash<int, Command> t;
        const auto move = [&t](C c, unsigned msg, unsigned extend) {
            t.insert(int(c), Command{Command::Move, msg, extend, {}});
        };
        const auto erase = [&t](C c, unsigned msg) {
            t.insert(int(c), Command{Command::Delete, msg, 0, {}});
        };
        const auto other = [&t](C c, std::function<void(TSyntaxMemo&)> run) {
            t.insert(int(c), Command{Command::Other, 0, 0, std::move(run)});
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
        // Scrolling commands use the same message for both forms, so Shift does not change what
        // they do.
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
        // Expects the ten SetBookmark and GotoBookmark values to follow SetBookmark0 and
        // GotoBookmark0 one after another.
        for (int n = 0; n < 10; ++n) {
            other(C(int(C::SetBookmark0) + n), [n](TSyntaxMemo& m) { m.setBookmark(n); });
            other(C(int(C::GotoBookmark0) + n), [n](TSyntaxMemo& m) { m.gotoBookmark(n); });
        }
        return t;
    }();
    const auto it = table.constFind(int(which));
    // Returns null for a command with no entry; otherwise the pointer points into the static table
    // and stays valid.
    return it == table.constEnd() ? nullptr : &*it;
}

bool isModifierKey(int key)
{
    // Key_unknown counts as a modifier as well, so a key press Qt cannot identify is neither
    // handled nor allowed to end a sequence.
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

} // namespace

void TSyntaxMemo::setKeyMap(std::shared_ptr<const MemoKeyMap> keys)
{
    keys_ = std::move(keys);
    // A half-typed sequence belongs to the old table, so it is dropped.
    pendingPrefix_ = 0;
}

bool TSyntaxMemo::runCommand(EditorCommand which, bool extendSelection)
{
    const Command* found = command(which);
    if (!found) {
        return false;
    }
    const Command& c = *found;
    switch (c.kind) {
    case Command::Move:
        SendScintilla(extendSelection ? c.extendMessage : c.message);
        break;
    case Command::Delete:
        // Scintilla's command runs inside the Deletion step only when eraseCharacter did not
        // handle the deletion itself.
        beginStep(UndoKind::Deletion);
        if (!eraseCharacter(c.message)) {
            SendScintilla(c.message);
        }
        endStep();
        break;
    case Command::Other:
        c.run(*this);
        break;
    }
    return true;
}

// The window's own shortcuts come before the editor's keys. A window with a key table
// answers from it; otherwise the context menu of the editor and the window's own actions
// are asked (never every widget of the window: this runs for every key with a modifier).
bool TSyntaxMemo::windowCarriesKey(const QKeyCombination& key) const
{
    // With a window key table, only that table is asked.
    if (windowKeys_) {
        return windowKeys_->carriesKey(key);
    }
    // The key is normalised the same way the key map normalises it before it is compared with the
    // actions' shortcuts.
    const QKeySequence wanted(MemoKeyMap::normalised(key));
    const auto carries = [&wanted](const QList<QAction*>& actions) {
        for (const QAction* a : actions) {
            if (a->shortcuts().contains(wanted)) {
                return true;
            }
        }
        return false;
    };
    if (popupMenu_ && carries(popupMenu_->actions())) {
        return true;
    }
    // For an editor that is its own window, window() returns the editor, whose actions are not
    // counted.
    const QWidget* w = window();
    return w != this && carries(w->actions());
}

bool TSyntaxMemo::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        auto* ke = static_cast<QKeyEvent*>(e);
        // The second key of a sequence belongs to the editor whatever else carries it.
        if (pendingPrefix_ != 0 && !isModifierKey(ke->key())) {
            e->accept();
            return true;
        }
        // A key of the window's table comes here too and is handed over in handleKey, so
        // the window decides with this editor as the focus.
        if (windowKeys_ && windowKeys_->carriesKey(ke->keyCombination())) {
            e->accept();
            return true;
        }
        // A key the editor's table claims is taken only when the window carries no shortcut for
        // it.
        if (keys_ && keys_->claims(ke->keyCombination()) &&
            !windowCarriesKey(ke->keyCombination())) {
            e->accept();
            return true;
        }
        // The shortcut system may now handle the key; returning true keeps the base class out of
        // the decision.
        e->ignore();
        return true;
    }
    return QsciScintilla::event(e);
}

void TSyntaxMemo::keyPressEvent(QKeyEvent* e)
{
    if (!handleKey(e)) {
        e->ignore();
        return;
    }
    e->accept();
    SendScintilla(SCI_SCROLLCARET);
}

bool TSyntaxMemo::handleKey(QKeyEvent* e)
{
    const int key = e->key();
    // A modifier pressed alone is left to the parent and does not touch a pending sequence.
    if (isModifierKey(key)) {
        return false;
    }
    const QKeyCombination combo = MemoKeyMap::normalised(e->keyCombination());
    if (pendingPrefix_ != 0) {
        const QKeyCombination prefix = QKeyCombination::fromCombined(pendingPrefix_);
        // The prefix is cleared before the lookup, so any second key ends the sequence.
        pendingPrefix_ = 0;
        if (keys_) {
            // Only the key code of the second key is looked up, without its modifiers: after the
            // prefix Ctrl+K, K and Ctrl+K find the same binding.
            if (const MemoKeyBinding* b = keys_->sequence(prefix, Qt::Key(key))) {
                runCommand(b->command);
            }
        }
        return true; // an unknown second key ends the sequence and is dropped
    }
    // A disabled action of the window keeps its key from the editor (an enabled one has
    // taken it before it got here). Plain typing is not looked up.
    const bool typing =
        !(combo.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        !e->text().isEmpty() && e->text().at(0).isPrint();
    // The window's table has priority over the editor's bindings for every key except plain
    // typing.
    if (windowKeys_ && !typing && windowKeys_->carriesKey(combo)) {
        windowKeys_->runKey(combo, this);
        return true;
    }
    if (keys_ && !typing && windowCarriesKey(combo)) {
        // The key belongs to one of the window's actions, so it is passed on rather than run as an
        // editor command.
        return false;
    }
    if (keys_) {
        if (const MemoKeyBinding* b = keys_->single(combo)) {
            runCommand(b->command);
            return true;
        }
        // A prefix runs nothing yet; it only waits for the next key.
        if (keys_->isPrefix(combo)) {
            pendingPrefix_ = combo.toCombined();
            return true;
        }
        // Shift with a movement key extends the selection.
        if (combo.keyboardModifiers() & Qt::ShiftModifier) {
            const QKeyCombination plain(combo.keyboardModifiers() & ~Qt::ShiftModifier,
                                        combo.key());
            // Example: Shift+Left has no binding of its own, plain Left is bound to CursorLeft,
            // and CursorLeft is a Move command, so SCI_CHARLEFTEXTEND runs. Delete and Other
            // commands are never extended.
            if (const MemoKeyBinding* b = keys_->single(plain)) {
                const Command* c = command(b->command);
                if (c && c->kind == Command::Move) {
                    runCommand(b->command, true);
                    return true;
                }
            }
        }
    }
    const Qt::KeyboardModifiers mods = combo.keyboardModifiers();
    const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Return and Enter without Ctrl, Alt or Meta insert a line break as one Typing step.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && plain) {
        beginStep(UndoKind::Typing);
        SendScintilla(SCI_NEWLINE);
        endStep();
        return true;
    }
    // Shift+Tab is left out here, so it reaches the table or the parent.
    if (key == Qt::Key_Tab && plain && !(mods & Qt::ShiftModifier)) {
        QString insert = QStringLiteral("\t");
        if (!(options_ & smoUseTAB)) {
            const long column = SendScintilla(SCI_GETCOLUMN, SendScintilla(SCI_GETCURRENTPOS));
            insert = QString(tabWidth() - column % tabWidth(), QLatin1Char(' '));
        }
        replaceSelection(insert, UndoKind::Typing);
        return true;
    }
    // Text typed with AltGr arrives with Ctrl and Alt both held.
    const bool altGr = (mods & Qt::ControlModifier) && (mods & Qt::AltModifier);
    const QString text = e->text();
    if (!text.isEmpty() && text.at(0).isPrint() && (plain || altGr)) {
        typeText(e);
        return true;
    }
    // Anything else is not the editor's and is ignored by keyPressEvent.
    return false;
}

void TSyntaxMemo::inputMethodEvent(QInputMethodEvent* e)
{
    beginStep(UndoKind::Typing);
    QsciScintilla::inputMethodEvent(e);
    endStep();
}

void TSyntaxMemo::mousePressEvent(QMouseEvent* e)
{
    // A click ends any key sequence that was half typed.
    pendingPrefix_ = 0;
    // Without dragging out, a click inside the selection only places the caret.
    if (e->button() == Qt::LeftButton && !(options_ & smoOLEDragSource) &&
        !(e->modifiers() & Qt::ShiftModifier)) {
        const long pos =
            SendScintilla(SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(e->position().x()),
                          long(e->position().y()));
        const Selection sel = byteSelection();
        if (pos >= sel.start && pos < sel.end) {
            SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(pos));
        }
    }
    // A middle click pastes the X11 selection.
    beginStep(UndoKind::Paste);
    QsciScintilla::mousePressEvent(e);
    endStep();
}

void TSyntaxMemo::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!(options_ & smoWordSelect)) {
        e->accept(); // the caret stays where the first click put it
        return;
    }
    QsciScintilla::mouseDoubleClickEvent(e);
}

void TSyntaxMemo::mouseMoveEvent(QMouseEvent* e)
{
    // Dragging text out starts here and, for a move, removes it here when the drop is done.
    beginStep(UndoKind::DragDrop);
    QsciScintilla::mouseMoveEvent(e);
    endStep();
}

void TSyntaxMemo::dropEvent(QDropEvent* e)
{
    beginStep(UndoKind::DragDrop);
    QsciScintilla::dropEvent(e);
    endStep();
}

void TSyntaxMemo::contextMenuEvent(QContextMenuEvent* e)
{
    if (popupMenu_) {
        popupMenu_->exec(e->globalPos());
        return;
    }
    // The fallback menu is rebuilt on every right click, so the enabled states reflect the
    // history, selection and clipboard at that moment.
    QMenu menu(this);
    const bool selected = selLength() > 0;
    menu.addAction(tr("Undo"), this, &TSyntaxMemo::undo)->setEnabled(nextUndoKind().has_value());
    menu.addAction(tr("Redo"), this, &TSyntaxMemo::redo)->setEnabled(nextRedoKind().has_value());
    menu.addSeparator();
    menu.addAction(tr("Cut"), this, &TSyntaxMemo::cut)->setEnabled(selected);
    menu.addAction(tr("Copy"), this, &TSyntaxMemo::copy)->setEnabled(selected);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // Paste is offered only when the clipboard holds text right now.
    menu.addAction(tr("Paste"), this, &TSyntaxMemo::paste)->setEnabled(mime && mime->hasText());
    menu.addSeparator();
    menu.addAction(tr("Select All"), this, [this] { selectAll(); });
    menu.exec(e->globalPos());
}

// --- Bookmarks -------------------------------------------------------------------------

void TSyntaxMemo::setBookmark(int number)
{
    // Bookmarks outside 0-9 are ignored.
    if (number < 0 || number > 9) {
        return;
    }
    const long line = SendScintilla(SCI_LINEFROMPOSITION,
                                    static_cast<unsigned long>(SendScintilla(SCI_GETCURRENTPOS)));
    // The marker number equals the bookmark number, so the bookmark's current line can be compared
    // with the caret line.
    const bool here = bookmarkLine(number) == line;
    // All markers of this number are removed first, so a bookmark sits on one line at most.
    SendScintilla(SCI_MARKERDELETEALL, number);
    // Setting a bookmark again on its own line takes it away.
    if (!here) {
        SendScintilla(SCI_MARKERADD, static_cast<unsigned long>(line), long(number));
    }
}

void TSyntaxMemo::gotoBookmark(int number)
{
    const int line = bookmarkLine(number);
    // Nothing happens for a bookmark that is not set or a number out of range.
    if (line < 0) {
        return;
    }
    SendScintilla(SCI_GOTOLINE, static_cast<unsigned long>(line));
    SendScintilla(SCI_SCROLLCARET);
}

int TSyntaxMemo::bookmarkLine(int number) const
{
    if (number < 0 || number > 9) {
        return -1;
    }
    return int(SendScintilla(SCI_MARKERNEXT, 0UL, long(1 << number)));
}

// --- Printing --------------------------------------------------------------------------

namespace {

// Pages with a header line: title, date and page number as the options ask.
class MemoPrinter : public QsciPrinter
{
public:
    MemoPrinter(MemoOptions options, QString title)
        : options_(options)
        , title_(std::move(title))
    {}

    // QsciPrinter calls this for each page; when drawing is false only the area is adjusted, so
    // layout and printing give the same pages.
    void formatPage(QPainter& painter, bool drawing, QRect& area, int pageNumber) override
    {
        QStringList parts;
        if (options_ & smoPrintFilename) {
            parts << title_;
        }
        if (options_ & smoPrintDate) {
            parts << QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        }
        if (options_ & smoPrintPageNos) {
            parts << QString::number(pageNumber);
        }
        // Drops empty parts, such as an empty window title, so no gaps appear in the joined line.
        parts.removeAll(QString());
        if (parts.isEmpty()) {
            return;
        }
        const int height = painter.fontMetrics().height();
        if (drawing) {
            painter.drawText(area.left(), area.top() + painter.fontMetrics().ascent(),
                             parts.join(QStringLiteral("    ")));
        }
        // The header takes one and a half lines: with a font height of 16 px the text area starts
        // 24 px lower.
        area.setTop(area.top() + height * 3 / 2);
    }

private:
    MemoOptions options_;
    QString title_;
};

} // namespace

void TSyntaxMemo::printSelection()
{
    MemoPrinter printer(options_, window()->windowTitle());
    printer.setWrapMode((options_ & smoPrintWrap) ? WrapWord : WrapNone);
    QPrintDialog dialog(&printer, this);
    const bool selected = selLength() > 0;
    // The Selection range is offered only when something is selected, and is then preselected.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selected);
    if (selected) {
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // With -1 for both, printRange prints the whole document; these are kept unless the user chose
    // Selection.
    int from = -1;
    int to = -1;
    if (dialog.printRange() == QAbstractPrintDialog::Selection && selected) {
        const auto [first, last] = selectedLines(byteSelection());
        from = int(first);
        to = int(last);
    }
    // Line numbers are printed from a line-number margin, which the screen does not show.
    const bool numbers = options_ & smoPrintLineNos;
    // The current margin width is saved so it can be restored after printing.
    const int numberWidth = marginWidth(0);
    if (numbers) {
        setMarginLineNumbers(0, true);
        // The margin gets the width of five digits.
        setMarginWidth(0, QStringLiteral("00000"));
    }
    printer.printRange(this, from, to);
    if (numbers) {
        // The margin goes back to showing numbers only if smoLineNumbers is set, with the width it
        // had before.
        setMarginLineNumbers(0, options_ & smoLineNumbers);
        setMarginWidth(0, numberWidth);
    }
}

} // namespace ostinel
