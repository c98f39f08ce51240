#include "stylesheet-editor/syntaxmemo/MemoEditing.h"

#include "stylesheet-editor/syntaxmemo/KeyEdits.h"
#include "stylesheet-editor/syntaxmemo/MemoBytes.h"
#include "stylesheet-editor/syntaxmemo/MemoPositions.h"
#include "stylesheet-editor/syntaxmemo/SchemeLexer.h"

#include "platform/core/TextFile.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>

namespace ostinel {

class MemoEditing::Recording : public EditTarget, public UndoRecorder::Document
{
public:
    explicit Recording(MemoEditing& editing)
        : editing_(editing)
    {}
    void eraseBytes(std::int64_t position, std::int64_t length) override
    {
        editing_.replaceBytes(position, length, QByteArray());
    }
    void insertBytes(std::int64_t position, std::string_view bytes) override
    {
        editing_.replaceBytes(position, 0,
                              QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    }
    void replaceBytes(std::int64_t position, std::int64_t length, std::string_view bytes) override
    {
        editing_.replaceBytes(position, length,
                              QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    }
    Selection selection() const override { return editing_.editorSelection(); }
    std::string bytes(std::int64_t start, std::int64_t end) const override
    {
        return documentRange(editing_.document_, start, end).toStdString();
    }

private:
    MemoEditing& editing_;
};

MemoEditing::MemoEditing(QsciScintillaBase& document, MemoPositions& positions,
                         std::function<void()> edited, std::function<void()> historyChanged)
    : document_(document)
    , positions_(positions)
    , edited_(std::move(edited))
    , historyChanged_(std::move(historyChanged))
    , recording_(std::make_unique<Recording>(*this))
    , recorder_(*recording_)
{}

MemoEditing::~MemoEditing() = default;

// --- Steps and changes -----------------------------------------------------------------

void MemoEditing::beginStep(UndoKind kind)
{
    recorder_.beginStep(kind);
}

void MemoEditing::endStep()
{
    if (lexer_) {
        lexer_->catchUp();
    }
    if (recorder_.endStep()) {
        edited_();
    }
}

// The one place every change of the document passes: history, lexer, positions. The
// editor asks Scintilla only for the notices sent before a change: QScintilla answers each
// notice of a done change by counting the characters from the start of the document for
// its accessibility support, which makes every keystroke cost time in proportion to the
// size of the file.
bool MemoEditing::noteChange(int position, int type, int length)
{
    const bool inserting = type & QsciScintillaBase::SC_MOD_BEFOREINSERT;
    const bool deleting = type & QsciScintillaBase::SC_MOD_BEFOREDELETE;
    if ((!inserting && !deleting) || length <= 0) {
        return false;
    }
    // A change nobody announced (one of QScintilla's own commands) is a step of its own,
    // closed once the command is done.
    const bool implicitStep = recorder_.noteChange(position, length, inserting);
    if (lexer_) {
        lexer_->documentWillChange(position, deleting ? length : 0, inserting ? length : 0);
    }
    // Last: a step begun above asked for the positions of the selection.
    positions_.noteChangeAt(position);
    return implicitStep;
}

void MemoEditing::closeImplicitStep()
{
    if (recorder_.takeImplicitStep()) {
        endStep();
    }
}

// --- Text ------------------------------------------------------------------------------

void MemoEditing::replaceBytes(qint64 position, qint64 length, const QByteArray& bytes)
{
    replaceDocumentRange(document_, position, length, bytes);
}

void MemoEditing::insertAndShow(qint64 position, qint64 length, const QByteArray& bytes)
{
    replaceBytes(position, length, bytes);
    // Styled before the caret is shown: showing it lays out the line, and a long line laid
    // out with the new bytes unstyled would be laid out whole again once they are.
    if (lexer_) {
        lexer_->catchUp();
    }
    document_.SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                            static_cast<unsigned long>(position + bytes.size()));
    document_.SendScintilla(QsciScintillaBase::SCI_CHOOSECARETX);
}

bool MemoEditing::replaceRange(Selection range, const QByteArray& bytes, UndoKind kind)
{
    const QByteArray old = documentRange(document_, range.start, range.end);
    // Only what differs is replaced: the undo step keeps no more than that, and the text
    // around it keeps its tokens and styles.
    const qsizetype common = std::min(old.size(), bytes.size());
    qsizetype head = 0;
    while (head < common && old[head] == bytes[head]) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < common - head && old[old.size() - 1 - tail] == bytes[bytes.size() - 1 - tail]) {
        ++tail;
    }
    if (head == old.size() && head == bytes.size()) {
        return false;
    }
    beginStep(kind);
    replaceBytes(range.start + head, old.size() - head - tail,
                 bytes.mid(head, bytes.size() - head - tail));
    // Styled before the caret is shown, as a key is (see insertAndShow); the caret's line
    // may be a long one (Minify makes one).
    if (lexer_) {
        lexer_->catchUp();
    }
    setByteSelectionQuietly({range.start, range.start});
    showCaretStyled();
    document_.SendScintilla(QsciScintillaBase::SCI_CHOOSECARETX);
    endStep();
    return true;
}

void MemoEditing::replaceSelection(const QString& text, UndoKind kind)
{
    const QByteArray bytes = platform::normaliseToCrLf(text).toUtf8();
    beginStep(kind);
    const Selection sel = byteSelection();
    insertAndShow(sel.start, sel.end - sel.start, bytes);
    endStep();
}

void MemoEditing::type(const QString& text, bool overwrite)
{
    const Selection sel = typedRange(document_, text.toUcs4().size(), overwrite);
    insertAndShow(sel.start, sel.end - sel.start, platform::normaliseToCrLf(text).toUtf8());
}

bool MemoEditing::eraseCharacter(unsigned message)
{
    const std::optional<Selection> erased = erasedRange(document_, message);
    if (erased) {
        insertAndShow(erased->start, erased->end - erased->start, QByteArray());
    }
    return erased.has_value();
}

void MemoEditing::cutSelection()
{
    beginStep(UndoKind::Cut);
    const Selection sel = byteSelection();
    replaceBytes(sel.start, sel.end - sel.start, QByteArray());
    document_.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(sel.start));
    endStep();
}

void MemoEditing::deleteAll()
{
    const auto length = qint64(document_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    // Selected first, so the step begins with the whole text selected: undo shows what
    // came back, and a grouped undo never joins it to the deletions typed before it.
    setByteSelection({0, length});
    beginStep(UndoKind::Deletion);
    if (length > 0) {
        replaceBytes(0, length, QByteArray());
    }
    document_.SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, 0UL);
    recorder_.markChanged();
    endStep();
}

void MemoEditing::setWholeText(const QByteArray& utf8CrLf)
{
    const UndoRecorder::Unrecorded replacing(recorder_);
    beginStep(UndoKind::Unnamed);
    // The lexer tokenizes the new text whole afterwards, not the change step by step.
    SchemeLexer* lexer = std::exchange(lexer_, nullptr);
    replaceBytes(0, document_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH), utf8CrLf);
    lexer_ = lexer;
    recorder_.clearHistory();
    document_.SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, 0UL);
    // The caret is at the start: shown without asking where it is, which would lay out
    // the first line before it is styled (a minified file's one line measured unstyled
    // takes seconds, in pieces too long to be remembered).
    document_.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 0UL);
    document_.SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, 0UL);
    if (lexer_) {
        lexer_->documentReset();
    }
    // Replacing the text is a change even when the text stays the same (clearing an
    // empty editor): the document counts as edited.
    recorder_.markChanged();
    endStep();
}

QByteArray MemoEditing::bytes() const
{
    return documentRange(document_, 0, document_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
}

// --- Selection -------------------------------------------------------------------------

Selection MemoEditing::byteSelection() const
{
    return {document_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART),
            document_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND)};
}

Selection MemoEditing::editorSelection() const
{
    const Selection bytes = byteSelection();
    const int start = positions_.editorPosition(bytes.start);
    return {start, bytes.end == bytes.start ? start : positions_.editorPosition(bytes.end)};
}

void MemoEditing::setByteSelection(Selection bytes)
{
    document_.SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(bytes.start),
                            long(bytes.end));
}

void MemoEditing::setByteSelectionQuietly(Selection bytes)
{
    document_.SendScintilla(QsciScintillaBase::SCI_SETANCHOR,
                            static_cast<unsigned long>(bytes.start));
    document_.SendScintilla(QsciScintillaBase::SCI_SETCURRENTPOS,
                            static_cast<unsigned long>(bytes.end));
}

int MemoEditing::selectionStart() const
{
    return positions_.editorPosition(
        document_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
}

int MemoEditing::selectionEnd() const
{
    return positions_.editorPosition(
        document_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
}

int MemoEditing::selectionLength() const
{
    const Selection sel = byteSelection();
    return sel.start == sel.end
               ? 0
               : positions_.editorPosition(sel.end) - positions_.editorPosition(sel.start);
}

int MemoEditing::caret() const
{
    return positions_.editorPosition(document_.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
}

void MemoEditing::setCaret(int position)
{
    document_.SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                            static_cast<unsigned long>(positions_.bytePosition(position)));
    document_.SendScintilla(QsciScintillaBase::SCI_CHOOSECARETX);
}

void MemoEditing::select(int start, int end)
{
    setByteSelection({positions_.bytePosition(start), positions_.bytePosition(end)});
    document_.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
}

void MemoEditing::showCaretStyled()
{
    using Sci = QsciScintillaBase;
    const long line = document_.SendScintilla(Sci::SCI_LINEFROMPOSITION,
                                              document_.SendScintilla(Sci::SCI_GETCURRENTPOS));
    const long end =
        document_.SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    const long styled = document_.SendScintilla(Sci::SCI_GETENDSTYLED);
    if (lexer_ && styled < end) {
        document_.SendScintilla(Sci::SCI_COLOURISE, static_cast<unsigned long>(styled), end);
    }
    document_.SendScintilla(Sci::SCI_SCROLLCARET);
}

// --- Undo ------------------------------------------------------------------------------

bool MemoEditing::replayOne(bool undoing)
{
    UndoHistory* history = recorder_.history();
    if (!history || !(undoing ? history->canUndo() : history->canRedo())) {
        return false;
    }
    const UndoRecorder::Unrecorded replaying(recorder_);
    beginStep(UndoKind::Unnamed);
    const UndoStep* step = undoing ? history->undo(*recording_) : history->redo(*recording_);
    // Styled before the selection is set, and the selection set without showing the caret
    // (the caller shows it once): a long line laid out with megabytes of unstyled bytes is
    // measured in pieces too long to be remembered, which took seconds.
    if (lexer_) {
        lexer_->catchUp();
    }
    const Selection sel = undoing ? step->before : step->after;
    setByteSelectionQuietly(
        {positions_.bytePosition(int(sel.start)), positions_.bytePosition(int(sel.end))});
    endStep();
    return true;
}

std::optional<UndoKind> MemoEditing::nextUndoKind() const
{
    return history() ? history()->nextUndoKind() : std::nullopt;
}

std::optional<UndoKind> MemoEditing::nextRedoKind() const
{
    return history() ? history()->nextRedoKind() : std::nullopt;
}

std::unique_ptr<UndoHistory> MemoEditing::takeHistory()
{
    auto taken = recorder_.take();
    historyChanged_();
    return taken;
}

void MemoEditing::putHistory(std::unique_ptr<UndoHistory> history)
{
    recorder_.put(std::move(history));
    historyChanged_();
}

void MemoEditing::clearHistory()
{
    if (recorder_.clearHistory()) {
        historyChanged_();
    }
}

} // namespace ostinel
