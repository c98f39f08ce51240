#pragma once
// The syntax-highlighting text editor of Ostinel, on QScintilla.
//
// The document is held as UTF-8 with CR LF line breaks, exactly the bytes the highlighting
// engine tokenizes, so byte offsets map one to one onto tokens. QScintilla's own undo is
// off: every change is recorded in our UndoHistory, one step per editing action, with its
// kind and the selections around it. Positions in this interface ("editor positions")
// count characters as QString does, with every line break as one position.

#include "stylesheet-editor/syntaxmemo/MemoBookmarks.h"
#include "stylesheet-editor/syntaxmemo/MemoEditing.h"
#include "stylesheet-editor/syntaxmemo/MemoKeyDispatch.h"
#include "stylesheet-editor/syntaxmemo/MemoOptions.h"
#include "stylesheet-editor/syntaxmemo/MemoPositions.h"
#include "stylesheet-editor/syntaxmemo/MemoScheme.h"
#include "stylesheet-editor/syntaxmemo/UndoRecorder.h"

#include "stylesheet-editor/highlighting/Scheme.h"

#include <Qsci/qsciscintilla.h>

#include <QString>

#include <memory>
#include <optional>
#include <utility>

class QMenu;

namespace ostinel {

class MemoKeyMap;
class SchemeLexer;

class TSyntaxMemo : public QsciScintilla
{
    Q_OBJECT
public:
    explicit TSyntaxMemo(QWidget* parent = nullptr);
    ~TSyntaxMemo() override;

    // --- Text -----------------------------------------------------------------------
    // Replaces the selection (or inserts at the caret) as one undo step of `kind`; line
    // breaks of any kind go in as CR LF and the caret ends behind the text.
    void replaceSelection(const QString& text, UndoKind kind = UndoKind::Unnamed)
    {
        editing_.replaceSelection(text, kind);
    }
    // The bytes of `range` (UTF-8 offsets) replaced by `utf8CrLf` as one undo step of
    // `kind`, only the stretch that differs changed; the caret at the start of the range.
    // False, with no step, when nothing differs.
    bool replaceBytes(Selection range, const QByteArray& utf8CrLf, UndoKind kind)
    {
        return editing_.replaceRange(range, utf8CrLf, kind);
    }
    // The whole text, lines joined with CR LF, nothing added after the last line. Unlike
    // QsciScintilla::text() it does not stop at a NUL character.
    QString text() const;
    // The same as the document holds it: UTF-8.
    QByteArray documentBytes() const { return editing_.bytes(); }
    // Replaces the whole text as loading does: caret at the start, history emptied.
    void setText(const QString& text) override;
    // Empties the text and the undo history.
    void clear() override { setWholeText(QByteArray()); }
    // Empties the text as one deletion step that undo brings back whole (its selection
    // before the step is the whole text). An empty editor still counts as changed.
    void deleteAll() { editing_.deleteAll(); }
    void replaceSelectedText(const QString& text) override { replaceSelection(text); }

    // Replaces the whole text as setText does with UTF-8 whose line breaks are all CR LF
    // already (a file's text, see platform::EditorFile), without converting it again.
    void setDocumentBytes(const QByteArray& utf8CrLf) { setWholeText(utf8CrLf); }

    // --- Clipboard ------------------------------------------------------------------
    void cut() override;
    void copy() override;
    void paste() override;
    void selectAll(bool select = true) override;

    // --- Undo -----------------------------------------------------------------------
    void undo() override { replaySteps(1, true); }
    void redo() override { replaySteps(1, false); }
    // Undoes (redoes) up to `count` steps with a single repaint at the end.
    void undoSteps(std::size_t count) { replaySteps(count, true); }
    void redoSteps(std::size_t count) { replaySteps(count, false); }
    std::optional<UndoKind> nextUndoKind() const { return editing_.nextUndoKind(); }
    std::optional<UndoKind> nextRedoKind() const { return editing_.nextRedoKind(); }
    // The history while attached (null while taken out): its steps with their kinds and
    // selections (editor positions).
    const UndoHistory* undoHistory() const { return editing_.history(); }
    // An editor without a history records nothing; putting the same history back
    // restores undo and redo. A history put back after the text changed without it no
    // longer matches the text and is emptied.
    std::unique_ptr<UndoHistory> takeUndoHistory() { return editing_.takeHistory(); }
    void putUndoHistory(std::unique_ptr<UndoHistory> history)
    {
        editing_.putHistory(std::move(history));
    }
    // Empties the attached history (a document saved without keeping undo).
    void clearUndoHistory() { editing_.clearHistory(); }

    // Repainting is held from the outermost beginUpdate to its endUpdate.
    void beginUpdate();
    void endUpdate();

    // --- Caret and selection (editor positions) -------------------------------------
    int selStart() const { return editing_.selectionStart(); }
    int selEnd() const { return editing_.selectionEnd(); }
    int selLength() const { return editing_.selectionLength(); }
    int caretPosition() const { return editing_.caret(); }
    // The selection in byte offsets of documentBytes().
    Selection byteSelection() const { return editing_.byteSelection(); }
    void setCaretPosition(int position) { editing_.setCaret(position); }
    void setSelection(int start, int end) { editing_.select(start, end); }
    // Takes the keyboard focus; false when the editor is hidden or disabled.
    bool takeFocus();

    // --- Block operations -----------------------------------------------------------
    int indentStep() const { return scheme_.indentStep(); }
    void setIndentStep(int columns) { scheme_.setIndentStep(columns); }
    // Inserts indentStep spaces at the start of every line the selection covers, or
    // removes up to that many blanks (space, tab, no-break space); one step each,
    // nothing at all when the selection is empty.
    void blockIndent();
    void blockUnindent();

    // --- Options --------------------------------------------------------------------
    MemoOptions options() const { return scheme_.options(); }
    void setOptions(MemoOptions options) { scheme_.setOptions(options); }
    bool showFocusLine() const { return scheme_.showFocusLine(); }
    void setShowFocusLine(bool show) { scheme_.setShowFocusLine(show); }
    // Line numbers in the gutter, as wide as the last line's number needs (also shown
    // while the option set has smoLineNumbers).
    bool showLineNumbers() const { return scheme_.showLineNumbers(); }
    void setShowLineNumbers(bool show) { scheme_.setShowLineNumbers(show); }

    // --- Highlighting ---------------------------------------------------------------
    // Makes a built-in scheme the active one: a lexer for it (owned by the editor), its key
    // table and its editor settings (fonts, gutter, margins, tab width, indent step,
    // selection colours, options). Returns the lexer.
    SchemeLexer* setScheme(highlighting::SchemeId scheme);
    // The lexer that colours the text while smoSyntaxHighlight is set; the editor takes
    // its font and colours. Null: plain text.
    void setSchemeLexer(SchemeLexer* lexer) { scheme_.setLexer(lexer); }
    SchemeLexer* schemeLexer() const { return editing_.lexer(); }

    // --- Key commands ---------------------------------------------------------------
    // The key table (the one both schemes carry until another is given).
    void setKeyMap(std::shared_ptr<const MemoKeyMap> keys) { keys_.setKeyMap(std::move(keys)); }
    // Runs a command of the key table; movement commands can extend the selection.
    bool runCommand(highlighting::EditorCommand command, bool extendSelection = false);
    bool overwriteMode() const { return scheme_.overwriteMode(); }
    void toggleOverwrite() { scheme_.toggleOverwrite(); }
    // Bookmarks 0-9, shown in the gutter: the line (0-based) or -1.
    void setBookmark(int number) { bookmarks_.set(number); }
    void gotoBookmark(int number) { bookmarks_.go(number); }
    int bookmarkLine(int number) const { return bookmarks_.line(number); }
    // Prints the selected lines (the whole text when nothing is selected) through the
    // print dialog.
    virtual void printSelection();

    // The context menu shown on a right click; null: the editor's own menu.
    void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }
    // The window's key table: keys it carries go to the window instead of the editor's
    // commands (a disabled command of the window still keeps its key from the editor).
    // Without one, only the keys of the context menu and of the window's own actions do.
    void setWindowKeys(WindowKeys* keys) { keys_.setWindowKeys(keys); }
    WindowKeys* windowKeys() const { return keys_.windowKeys(); }

    // Byte offsets in the document <-> editor positions.
    int editorPosition(qint64 bytePosition) const
    {
        return positions_.editorPosition(bytePosition);
    }
    qint64 bytePosition(int editorPosition) const
    {
        return positions_.bytePosition(editorPosition);
    }

signals:
    // After every change of the text: typing, deletion, paste, cut, drop, insertion by
    // the program, undo and redo, clear, load and replacing the whole text. (QScintilla's
    // own textChanged() is not emitted: the editor takes only the notices sent before a
    // change, see onModified.)
    void textChange();
    // After every change of the undo history: a step recorded, undone or redone, the
    // history emptied, taken out or put back.
    void undoHistoryChanged();
    // After the whole text was put in at once: loaded, set, restored or cleared (New).
    void textReplaced();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;

private:
    void configure();
    void onModified(int position, int type, int length);
    // Carries out what the key dispatch decided; false: the key is not the editor's.
    bool runKey(const KeyAction& action, QKeyEvent* e);
    // The text of a key typed: over the selection, or over the characters after the caret
    // in overwrite mode.
    void typeText(QKeyEvent* e);
    void typeTab();
    void setWholeText(const QByteArray& utf8CrLf);
    void replaySteps(std::size_t count, bool undoing);
    std::pair<long, long> selectedLines(Selection sel) const;
    // One undo step over the lines the selection covers; nothing without a selection.
    void changeSelectedLines(void (*change)(QsciScintillaBase&, long, long, int));

    MemoPositions positions_{*this};
    MemoEditing editing_;
    MemoScheme scheme_{*this, editing_};
    MemoBookmarks bookmarks_{*this};
    MemoKeyDispatch keys_;
    int updateDepth_ = 0;
    QMenu* popupMenu_ = nullptr;
};

} // namespace ostinel
