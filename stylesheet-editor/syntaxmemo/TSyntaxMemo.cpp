#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "stylesheet-editor/syntaxmemo/BlockIndent.h"
#include "stylesheet-editor/syntaxmemo/KeyEdits.h"
#include "stylesheet-editor/syntaxmemo/MemoAccessible.h"
#include "stylesheet-editor/syntaxmemo/MemoAppearance.h"
#include "stylesheet-editor/syntaxmemo/MemoBookmarks.h"
#include "stylesheet-editor/syntaxmemo/MemoBytes.h"
#include "stylesheet-editor/syntaxmemo/MemoClipboard.h"
#include "stylesheet-editor/syntaxmemo/MemoCommands.h"
#include "stylesheet-editor/syntaxmemo/MemoFonts.h"
#include "stylesheet-editor/syntaxmemo/MemoPrinting.h"
#include "stylesheet-editor/syntaxmemo/SchemeLexer.h"
#include "stylesheet-editor/syntaxmemo/WindowKeys.h"

#include "platform/core/TextFile.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace ostinel {

class TSyntaxMemo::Recording : public EditTarget, public UndoRecorder::Document
{
public:
    explicit Recording(TSyntaxMemo& memo)
        : memo_(memo)
    {}
    void eraseBytes(std::int64_t position, std::int64_t length) override
    {
        memo_.replaceBytes(position, length, QByteArray());
    }
    void insertBytes(std::int64_t position, std::string_view bytes) override
    {
        memo_.replaceBytes(position, 0,
                           QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    }
    Selection selection() const override { return memo_.editorSelection(); }
    std::string bytes(std::int64_t start, std::int64_t end) const override
    {
        return documentRange(memo_, start, end).toStdString();
    }

private:
    TSyntaxMemo& memo_;
};

TSyntaxMemo::TSyntaxMemo(QWidget* parent)
    : QsciScintilla(parent)
    , recording_(std::make_unique<Recording>(*this))
    , recorder_(std::make_unique<UndoRecorder>(*recording_))
    , bookmarks_(std::make_unique<MemoBookmarks>(*this))
{
    configure();
}

TSyntaxMemo::~TSyntaxMemo() = default;

void TSyntaxMemo::configure()
{
    setUpScintilla(*this);

    connect(this,
            qOverload<int, int, const char*, int, int, int, int, int, int, int>(
                &QsciScintillaBase::SCN_MODIFIED),
            this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                onModified(position, type, length);
            });

    keys_.setActionsCarry([this](QKeyCombination key) { return actionsCarry(key); });

    MemoAccessible::attach(this);

    // The settings both schemes carry, until a scheme is given.
    applyEditorSettings(*settings_);
}

void TSyntaxMemo::applyEditorSettings(const highlighting::EditorSettings& settings)
{
    settings_ = &settings;
    textFont_ = schemeTextFont(settings.font);
    showEditorSettings(*this, settings, textFont_);
    setIndentStep(settings.indentStep);
    showEditorColours(*this, settings);
    setOptions(settings.options);
}

// --- Change recording ----------------------------------------------------------------

Selection TSyntaxMemo::byteSelection() const
{
    return {SendScintilla(SCI_GETSELECTIONSTART), SendScintilla(SCI_GETSELECTIONEND)};
}

Selection TSyntaxMemo::editorSelection() const
{
    const Selection bytes = byteSelection();
    const int start = editorPosition(bytes.start);
    return {start, bytes.end == bytes.start ? start : editorPosition(bytes.end)};
}

void TSyntaxMemo::setByteSelection(Selection s)
{
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(s.start), long(s.end));
}

void TSyntaxMemo::beginStep(UndoKind kind)
{
    recorder_->beginStep(kind);
}

void TSyntaxMemo::endStep()
{
    if (lexer_) {
        lexer_->catchUp();
    }
    if (recorder_->endStep()) {
        applyLineNumberMargin();
        emit textChange();
        emit undoHistoryChanged();
    }
}

// The one place every change of the document passes: history, lexer, notification. Only
// the notices sent before a change are asked for (configure()): QScintilla answers each
// notice of a done change by counting the characters from the start of the document for
// its accessibility support, which makes every keystroke cost time in proportion to the
// size of the file.
void TSyntaxMemo::onModified(int position, int type, int length)
{
    const bool inserting = type & SC_MOD_BEFOREINSERT;
    const bool deleting = type & SC_MOD_BEFOREDELETE;
    if ((!inserting && !deleting) || length <= 0) {
        return;
    }
    // A change nobody announced (one of QScintilla's own commands) is a step of its own,
    // closed once the command is done.
    if (recorder_->noteChange(position, length, inserting)) {
        QMetaObject::invokeMethod(this, &TSyntaxMemo::closeImplicitStep, Qt::QueuedConnection);
    }
    if (lexer_) {
        lexer_->documentWillChange(position, deleting ? length : 0, inserting ? length : 0);
    }
    // Last: a step begun above asked for the positions of the selection.
    positions_.noteChangeAt(position);
}

void TSyntaxMemo::closeImplicitStep()
{
    if (recorder_->takeImplicitStep()) {
        endStep();
    }
}

void TSyntaxMemo::replaceBytes(qint64 position, qint64 length, const QByteArray& bytes)
{
    replaceDocumentRange(*this, position, length, bytes);
}

void TSyntaxMemo::setWholeText(const QByteArray& utf8CrLf)
{
    const UndoRecorder::Unrecorded replacing(*recorder_);
    beginStep(UndoKind::Unnamed);
    bookmarks_->clearAll();
    // The lexer tokenizes the new text whole afterwards, not the change step by step.
    SchemeLexer* lexer = std::exchange(lexer_, nullptr);
    replaceBytes(0, SendScintilla(SCI_GETLENGTH), utf8CrLf);
    lexer_ = lexer;
    recorder_->clearHistory();
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
    // The caret is at the start: shown without asking where it is, which would lay out
    // the first line before it is styled (a minified file's one line measured unstyled
    // takes seconds, in pieces too long to be remembered).
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0UL);
    SendScintilla(SCI_SETXOFFSET, 0UL);
    if (lexer_) {
        lexer_->documentReset();
    }
    // Replacing the text is a change even when the text stays the same (clearing an
    // empty editor): the document counts as edited.
    recorder_->markChanged();
    endStep();
}

// --- Text ------------------------------------------------------------------------------

void TSyntaxMemo::replaceSelection(const QString& text, UndoKind kind)
{
    const QByteArray bytes = platform::normaliseToCrLf(text).toUtf8();
    beginStep(kind);
    const Selection sel = byteSelection();
    insertAndShow(sel.start, sel.end - sel.start, bytes);
    endStep();
}

void TSyntaxMemo::insertAndShow(qint64 position, qint64 length, const QByteArray& bytes)
{
    replaceBytes(position, length, bytes);
    // Styled before the caret is shown: showing it lays out the line, and a long line laid
    // out with the new bytes unstyled would be laid out whole again once they are.
    if (lexer_) {
        lexer_->catchUp();
    }
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(position + bytes.size()));
    SendScintilla(SCI_CHOOSECARETX);
}

bool TSyntaxMemo::eraseCharacter(unsigned message)
{
    const std::optional<Selection> erased = erasedRange(*this, message);
    if (erased) {
        insertAndShow(erased->start, erased->end - erased->start, QByteArray());
    }
    return erased.has_value();
}

void TSyntaxMemo::typeText(QKeyEvent* e)
{
    beginStep(UndoKind::Typing);
    if (!editsPlainly(*this)) {
        QsciScintilla::keyPressEvent(e);
    } else {
        const QString text = e->text();
        const Selection sel = typedRange(*this, text.toUcs4().size(), overwriteMode());
        insertAndShow(sel.start, sel.end - sel.start, platform::normaliseToCrLf(text).toUtf8());
    }
    endStep();
}

void TSyntaxMemo::typeTab()
{
    QString insert = QStringLiteral("\t");
    if (!(options_ & smoUseTAB)) {
        const long column = SendScintilla(SCI_GETCOLUMN, SendScintilla(SCI_GETCURRENTPOS));
        insert = QString(tabWidth() - column % tabWidth(), QLatin1Char(' '));
    }
    replaceSelection(insert, UndoKind::Typing);
}

void TSyntaxMemo::replaceSelectedText(const QString& text)
{
    replaceSelection(text);
}

void TSyntaxMemo::setText(const QString& text)
{
    setWholeText(platform::normaliseToCrLf(text).toUtf8());
}

void TSyntaxMemo::clear()
{
    setWholeText(QByteArray());
}

void TSyntaxMemo::deleteAll()
{
    const long length = SendScintilla(SCI_GETLENGTH);
    // Selected first, so the step begins with the whole text selected: undo shows what
    // came back, and a grouped undo never joins it to the deletions typed before it.
    setByteSelection({0, length});
    beginStep(UndoKind::Deletion);
    if (length > 0) {
        replaceBytes(0, length, QByteArray());
    }
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
    recorder_->markChanged();
    endStep();
}

void TSyntaxMemo::setDocumentBytes(const QByteArray& utf8CrLf)
{
    setWholeText(utf8CrLf);
}

QByteArray TSyntaxMemo::documentBytes() const
{
    return documentRange(*this, 0, SendScintilla(SCI_GETLENGTH));
}

QString TSyntaxMemo::text() const
{
    return QString::fromUtf8(documentBytes());
}

// --- Clipboard -------------------------------------------------------------------------

QMimeData* TSyntaxMemo::toMimeData(const QByteArray& text, bool rectangular) const
{
    QMimeData* mime = QsciScintilla::toMimeData(text, rectangular);
    const Selection sel = byteSelection();
    if (lexer_ && sel.start != sel.end) {
        addRtf(*mime, lexer_->rtf(sel.start, sel.end));
    }
    return mime;
}

QByteArray TSyntaxMemo::fromMimeData(const QMimeData* source, bool& rectangular) const
{
    return incomingBytes(QsciScintilla::fromMimeData(source, rectangular));
}

void TSyntaxMemo::copy()
{
    if (selLength() == 0) {
        return;
    }
    const Selection sel = byteSelection();
    QApplication::clipboard()->setMimeData(
        toMimeData(documentRange(*this, sel.start, sel.end), false));
}

void TSyntaxMemo::cut()
{
    if (selLength() == 0) {
        return;
    }
    copy();
    beginStep(UndoKind::Cut);
    const Selection sel = byteSelection();
    replaceBytes(sel.start, sel.end - sel.start, QByteArray());
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(sel.start));
    endStep();
}

void TSyntaxMemo::paste()
{
    const std::optional<QString> text = clipboardText();
    if (!text) {
        return;
    }
    replaceSelection(*text, UndoKind::Paste);
    SendScintilla(SCI_SCROLLCARET);
}

void TSyntaxMemo::selectAll(bool select)
{
    if (select) {
        SendScintilla(SCI_SELECTALL);
    } else {
        SendScintilla(SCI_SETEMPTYSELECTION,
                      static_cast<unsigned long>(SendScintilla(SCI_GETCURRENTPOS)));
    }
}

// --- Undo ------------------------------------------------------------------------------

// One step back (forward) with the selection it began (ended) with.
bool TSyntaxMemo::replayOne(bool undoing)
{
    UndoHistory* history = recorder_->history();
    if (!history || !(undoing ? history->canUndo() : history->canRedo())) {
        return false;
    }
    const UndoRecorder::Unrecorded replaying(*recorder_);
    beginStep(UndoKind::Unnamed);
    const UndoStep* step = undoing ? history->undo(*recording_) : history->redo(*recording_);
    const Selection sel = undoing ? step->before : step->after;
    setByteSelection({bytePosition(int(sel.start)), bytePosition(int(sel.end))});
    endStep();
    return true;
}

void TSyntaxMemo::replaySteps(std::size_t count, bool undoing)
{
    beginUpdate();
    for (std::size_t i = 0; i < count && replayOne(undoing); ++i) {
    }
    endUpdate();
    SendScintilla(SCI_SCROLLCARET);
}

void TSyntaxMemo::undo()
{
    replaySteps(1, true);
}

void TSyntaxMemo::redo()
{
    replaySteps(1, false);
}

void TSyntaxMemo::undoSteps(std::size_t count)
{
    replaySteps(count, true);
}

void TSyntaxMemo::redoSteps(std::size_t count)
{
    replaySteps(count, false);
}

std::optional<UndoKind> TSyntaxMemo::nextUndoKind() const
{
    return undoHistory() ? undoHistory()->nextUndoKind() : std::nullopt;
}

std::optional<UndoKind> TSyntaxMemo::nextRedoKind() const
{
    return undoHistory() ? undoHistory()->nextRedoKind() : std::nullopt;
}

const UndoHistory* TSyntaxMemo::undoHistory() const
{
    return recorder_->history();
}

std::unique_ptr<UndoHistory> TSyntaxMemo::takeUndoHistory()
{
    auto taken = recorder_->take();
    emit undoHistoryChanged();
    return taken;
}

void TSyntaxMemo::putUndoHistory(std::unique_ptr<UndoHistory> history)
{
    recorder_->put(std::move(history));
    emit undoHistoryChanged();
}

void TSyntaxMemo::clearUndoHistory()
{
    if (recorder_->clearHistory()) {
        emit undoHistoryChanged();
    }
}

void TSyntaxMemo::beginUpdate()
{
    if (updateDepth_++ == 0) {
        viewport()->setUpdatesEnabled(false);
    }
}

void TSyntaxMemo::endUpdate()
{
    if (updateDepth_ > 0 && --updateDepth_ == 0) {
        viewport()->setUpdatesEnabled(true);
        viewport()->update();
    }
}

// --- Keys and events -------------------------------------------------------------------

void TSyntaxMemo::setKeyMap(std::shared_ptr<const MemoKeyMap> keys)
{
    keys_.setKeyMap(std::move(keys));
}

bool TSyntaxMemo::runCommand(EditorCommand which, bool extendSelection)
{
    const MemoCommand* c = memoCommand(which);
    if (!c) {
        return false;
    }
    switch (c->kind) {
    case MemoCommand::Move:
        SendScintilla(extendSelection ? c->extendMessage : c->message);
        break;
    case MemoCommand::Delete:
        beginStep(UndoKind::Deletion);
        if (!eraseCharacter(c->message)) {
            SendScintilla(c->message);
        }
        endStep();
        break;
    case MemoCommand::Other:
        c->run(*this);
        break;
    }
    return true;
}

// Without a window key table: the context menu's actions and the window's own.
bool TSyntaxMemo::actionsCarry(QKeyCombination key) const
{
    const QKeySequence wanted(key);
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
    const QWidget* w = window();
    return w != this && carries(w->actions());
}

bool TSyntaxMemo::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        auto* ke = static_cast<QKeyEvent*>(e);
        e->setAccepted(keys_.takesShortcut(ke->key(), ke->keyCombination()));
        return true;
    }
    return QsciScintilla::event(e);
}

void TSyntaxMemo::keyPressEvent(QKeyEvent* e)
{
    if (!runKey(keys_.keyPressed(e->key(), e->keyCombination(), e->text()), e)) {
        e->ignore();
        return;
    }
    e->accept();
    SendScintilla(SCI_SCROLLCARET);
}

bool TSyntaxMemo::runKey(const KeyAction& action, QKeyEvent* e)
{
    switch (action.kind) {
    case KeyAction::Ignore:
        return false;
    case KeyAction::HandToWindow:
        keys_.windowKeys()->runKey(action.key, this);
        break;
    case KeyAction::Swallow:
        break;
    case KeyAction::Command:
        runCommand(action.command, action.extend);
        break;
    case KeyAction::NewLine:
        beginStep(UndoKind::Typing);
        SendScintilla(SCI_NEWLINE);
        endStep();
        break;
    case KeyAction::Tab:
        typeTab();
        break;
    case KeyAction::Type:
        typeText(e);
        break;
    }
    return true;
}

void TSyntaxMemo::inputMethodEvent(QInputMethodEvent* e)
{
    beginStep(UndoKind::Typing);
    QsciScintilla::inputMethodEvent(e);
    endStep();
}

void TSyntaxMemo::mousePressEvent(QMouseEvent* e)
{
    keys_.cancelSequence();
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
    QMenu menu(this);
    const bool selected = selLength() > 0;
    menu.addAction(tr("Undo"), this, &TSyntaxMemo::undo)->setEnabled(nextUndoKind().has_value());
    menu.addAction(tr("Redo"), this, &TSyntaxMemo::redo)->setEnabled(nextRedoKind().has_value());
    menu.addSeparator();
    menu.addAction(tr("Cut"), this, &TSyntaxMemo::cut)->setEnabled(selected);
    menu.addAction(tr("Copy"), this, &TSyntaxMemo::copy)->setEnabled(selected);
    menu.addAction(tr("Paste"), this, &TSyntaxMemo::paste)->setEnabled(clipboardText().has_value());
    menu.addSeparator();
    menu.addAction(tr("Select All"), this, [this] { selectAll(); });
    menu.exec(e->globalPos());
}

// --- Bookmarks and printing ------------------------------------------------------------

void TSyntaxMemo::setBookmark(int number)
{
    bookmarks_->set(number);
}

void TSyntaxMemo::gotoBookmark(int number)
{
    bookmarks_->go(number);
}

int TSyntaxMemo::bookmarkLine(int number) const
{
    return bookmarks_->line(number);
}

void TSyntaxMemo::printSelection()
{
    std::optional<std::pair<int, int>> lines;
    if (selLength() > 0) {
        const auto [first, last] = selectedLines(byteSelection());
        lines = std::pair{int(first), int(last)};
    }
    printLines(*this, options_, window()->windowTitle(), lines);
    // Printing borrows the numbers' margin and leaves it as the option set says.
    applyLineNumberMargin(true);
}

int TSyntaxMemo::editorPosition(qint64 bytePosition) const
{
    return positions_.editorPosition(bytePosition);
}

qint64 TSyntaxMemo::bytePosition(int editorPosition) const
{
    return positions_.bytePosition(editorPosition);
}

int TSyntaxMemo::selStart() const
{
    return editorPosition(SendScintilla(SCI_GETSELECTIONSTART));
}

int TSyntaxMemo::selEnd() const
{
    return editorPosition(SendScintilla(SCI_GETSELECTIONEND));
}

int TSyntaxMemo::selLength() const
{
    const Selection sel = byteSelection();
    return sel.start == sel.end ? 0 : editorPosition(sel.end) - editorPosition(sel.start);
}

int TSyntaxMemo::caretPosition() const
{
    return editorPosition(SendScintilla(SCI_GETCURRENTPOS));
}

void TSyntaxMemo::setCaretPosition(int position)
{
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(bytePosition(position)));
    SendScintilla(SCI_CHOOSECARETX);
}

void TSyntaxMemo::setSelection(int start, int end)
{
    setByteSelection({bytePosition(start), bytePosition(end)});
    SendScintilla(SCI_SCROLLCARET);
}

bool TSyntaxMemo::takeFocus()
{
    if (!isVisible() || !isEnabled()) {
        return false;
    }
    setFocus(Qt::OtherFocusReason);
    return true;
}

// --- Block operations ------------------------------------------------------------------

void TSyntaxMemo::setIndentStep(int columns)
{
    indentStep_ = qMax(1, columns);
}

std::pair<long, long> TSyntaxMemo::selectedLines(Selection sel) const
{
    return coveredLines(*this, sel.start, sel.end);
}

void TSyntaxMemo::blockIndent()
{
    changeSelectedLines(indentLines);
}

void TSyntaxMemo::blockUnindent()
{
    changeSelectedLines(unindentLines);
}

void TSyntaxMemo::changeSelectedLines(void (*change)(QsciScintillaBase&, long, long, int))
{
    const Selection sel = byteSelection();
    if (sel.start == sel.end) {
        return;
    }
    const auto [first, last] = selectedLines(sel);
    beginUpdate();
    beginStep(UndoKind::Unnamed);
    change(*this, first, last, indentStep_);
    endStep();
    endUpdate();
}

// --- Options ---------------------------------------------------------------------------

void TSyntaxMemo::setOptions(MemoOptions options)
{
    options_ = options;
    showOptions(*this, options, settings_->gutterWidth);
    applyLineNumberMargin(true);
    applyCaretStyle();
    applyHighlighting();
}

void TSyntaxMemo::setShowLineNumbers(bool show)
{
    if (show == showLineNumbers_) {
        return;
    }
    showLineNumbers_ = show;
    applyLineNumberMargin(true);
}

// The line numbers' margin is as wide as the number of the last line needs: measured
// again only when that number gets or loses a digit, not at every change.
void TSyntaxMemo::applyLineNumberMargin(bool force)
{
    const bool shown = showLineNumbers_ || (options_ & smoLineNumbers);
    int digits = 0;
    if (shown) {
        digits = 1;
        for (long n = SendScintilla(SCI_GETLINECOUNT); n >= 10; n /= 10) {
            ++digits;
        }
    }
    if (!force && digits == lineNumberDigits_) {
        return;
    }
    lineNumberDigits_ = digits;
    setMarginLineNumbers(0, shown);
    if (shown) {
        // One digit to spare, so the numbers do not touch the text.
        setMarginWidth(0, QString(digits + 1, u'9'));
    } else {
        setMarginWidth(0, 0);
    }
}

void TSyntaxMemo::setShowFocusLine(bool show)
{
    if (show == showFocusLine_) {
        return;
    }
    showFocusLine_ = show;
    setCaretLineVisible(show);
}

void TSyntaxMemo::applyCaretStyle()
{
    const bool block = overwriteMode() && (options_ & smoBlockOverwriteCursor);
    SendScintilla(SCI_SETCARETSTYLE,
                  static_cast<unsigned long>(block ? CARETSTYLE_BLOCK : CARETSTYLE_LINE));
}

bool TSyntaxMemo::overwriteMode() const
{
    return SendScintilla(SCI_GETOVERTYPE) != 0;
}

void TSyntaxMemo::toggleOverwrite()
{
    SendScintilla(SCI_SETOVERTYPE, static_cast<unsigned long>(!overwriteMode()));
    applyCaretStyle();
}

// --- Highlighting ----------------------------------------------------------------------

SchemeLexer* TSyntaxMemo::setScheme(highlighting::SchemeId scheme)
{
    const highlighting::Scheme& s = highlighting::scheme(scheme);
    // The settings first: the new lexer takes its font from them.
    applyEditorSettings(s.editor ? *s.editor : highlighting::standardEditorSettings());
    setKeyMap(std::make_shared<const MemoKeyMap>(MemoKeyMap::fromScheme(s.keyBindings)));
    SchemeLexer* previous = ownLexer_;
    ownLexer_ = new SchemeLexer(scheme, this);
    setSchemeLexer(ownLexer_);
    delete previous;
    return ownLexer_;
}

void TSyntaxMemo::setSchemeLexer(SchemeLexer* lexer)
{
    lexer_ = lexer;
    if (lexer_) {
        lexer_->setBaseFont(textFont_);
    }
    setLexer(lexer_);
    if (lexer_) {
        lexer_->documentReset();
    }
    showEditorColours(*this, *settings_);
    applyHighlighting();
}

void TSyntaxMemo::applyHighlighting()
{
    if (!lexer_) {
        return;
    }
    const bool on = options_ & smoSyntaxHighlight;
    if (lexer_->highlighting() == on) {
        return;
    }
    lexer_->setHighlighting(on);
    // Restyle lazily from the start: what is on screen is styled again at once.
    SendScintilla(SCI_STARTSTYLING, 0UL, 0x1fL);
    viewport()->update();
}

} // namespace ostinel
