#pragma once
// The editing core over the editor's Scintilla document: every change the editor makes
// goes through here as bytes, inside an undo step, with the lexer kept up to date; undo
// and redo are played back from the history into the document; the selection is read and
// set in bytes or editor positions.
//
// It tells its owner through two callbacks: `edited` once a step that changed the text is
// closed (the text and the history changed), `historyChanged` when only the history did.

#include "stylesheet-editor/syntaxmemo/UndoRecorder.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QsciScintillaBase;

namespace ostinel {

class MemoPositions;
class SchemeLexer;

class MemoEditing
{
public:
    MemoEditing(QsciScintillaBase& document, MemoPositions& positions, std::function<void()> edited,
                std::function<void()> historyChanged);
    ~MemoEditing();
    MemoEditing(const MemoEditing&) = delete;
    MemoEditing& operator=(const MemoEditing&) = delete;

    // The lexer told of every change; null: plain text.
    SchemeLexer* lexer() const { return lexer_; }
    void setLexer(SchemeLexer* lexer) { lexer_ = lexer; }

    // --- Steps and changes ------------------------------------------------------------
    void beginStep(UndoKind kind);
    void endStep();
    // Just before Scintilla changes the document (SC_MOD_BEFOREINSERT/BEFOREDELETE). True
    // when the change opened a step of its own: the caller has closeImplicitStep run once
    // the command that made it is done.
    bool noteChange(int position, int type, int length);
    void closeImplicitStep();

    // --- Text -------------------------------------------------------------------------
    void replaceBytes(qint64 position, qint64 length, const QByteArray& bytes);
    // Replaces the bytes, has the lexer style what changed and moves the caret behind them.
    void insertAndShow(qint64 position, qint64 length, const QByteArray& bytes);
    // The bytes of `range` replaced by `bytes` (UTF-8 with CR LF) as one step of `kind`,
    // trimmed first to the stretch that differs; the caret at the start of the range. False
    // (and no step) when nothing differs.
    bool replaceRange(Selection range, const QByteArray& bytes, UndoKind kind);
    // The selection replaced by `text` (line breaks made CR LF) as one step of `kind`.
    void replaceSelection(const QString& text, UndoKind kind);
    // Typed text over the selection, or over the characters after the caret in overwrite
    // mode; the caller has a step open.
    void type(const QString& text, bool overwrite);
    // Delete (SCI_CLEAR) and Backspace (SCI_DELETEBACK) as Scintilla runs them; false when
    // Scintilla has to run the command itself.
    bool eraseCharacter(unsigned message);
    // The selection removed as a Cut step, the caret where it began.
    void cutSelection();
    // The whole text removed as one Deletion step that undo brings back whole (its
    // selection before the step is the whole text). An empty editor still counts as changed.
    void deleteAll();
    // The whole text replaced, unrecorded: caret at the start, history emptied.
    void setWholeText(const QByteArray& utf8CrLf);
    QByteArray bytes() const;

    // --- Selection --------------------------------------------------------------------
    Selection byteSelection() const;
    Selection editorSelection() const;
    void setByteSelection(Selection bytes);
    // The same without scrolling the caret into view (which lays out its line).
    void setByteSelectionQuietly(Selection bytes);
    // In editor positions.
    int selectionStart() const;
    int selectionEnd() const;
    int selectionLength() const;
    int caret() const;
    void setCaret(int position);
    // Selects and scrolls the caret (at `end`) into view.
    void select(int start, int end);
    // Scrolls the caret into view with its line styled to the end first, as painting would
    // style it: Scintilla lays out the caret's line to show it, and a long line with
    // megabytes unstyled is measured in pieces too long to be remembered (seconds).
    void showCaretStyled();

    // --- Undo -------------------------------------------------------------------------
    // One step back (forward) with the selection it began (ended) with; false when there
    // is none.
    bool replayOne(bool undoing);
    const UndoHistory* history() const { return recorder_.history(); }
    std::optional<UndoKind> nextUndoKind() const;
    std::optional<UndoKind> nextRedoKind() const;
    std::unique_ptr<UndoHistory> takeHistory();
    void putHistory(std::unique_ptr<UndoHistory> history);
    void clearHistory();

private:
    // Undo writes through it into the document; the recorder reads the document through it.
    class Recording;

    QsciScintillaBase& document_;
    MemoPositions& positions_;
    std::function<void()> edited_;
    std::function<void()> historyChanged_;
    std::unique_ptr<Recording> recording_;
    UndoRecorder recorder_;
    SchemeLexer* lexer_ = nullptr;
};

} // namespace ostinel
