/*
 * Connects a QScintilla widget to the editor's helper objects and sends each user action through
 * them. Every document change reaches onModified through SCN_MODIFIED and is passed to editing_,
 * which keeps the undo history. Key, input-method, mouse and drop events open a step of a chosen
 * UndoKind with beginStep, let QScintilla or editing_ do the work, and close it with endStep, so
 * all changes in between belong to that step. Keys are turned into a KeyAction by keys_ and
 * carried out by runKey. Clipboard, printing, block indentation and schemes are handed to free
 * helpers and to scheme_; beginUpdate and endUpdate nest through a depth counter that holds
 * repainting.
 */
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "stylesheet-editor/syntaxmemo/BlockIndent.h"
#include "stylesheet-editor/syntaxmemo/KeyEdits.h"
#include "stylesheet-editor/syntaxmemo/MemoAccessible.h"
#include "stylesheet-editor/syntaxmemo/MemoAppearance.h"
#include "stylesheet-editor/syntaxmemo/MemoBookmarks.h"
#include "stylesheet-editor/syntaxmemo/MemoBytes.h"
#include "stylesheet-editor/syntaxmemo/MemoClipboard.h"
#include "stylesheet-editor/syntaxmemo/MemoCommands.h"
#include "stylesheet-editor/syntaxmemo/MemoContextMenu.h"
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

// positions_ is declared before editing_ in the class, so it already exists when editing_ receives
// it; scheme_ is declared after editing_ for the same reason.
TSyntaxMemo::TSyntaxMemo(QWidget* parent)
    : QsciScintilla(parent)
    , editing_(
          *this, positions_,
          [this] {
              // The first callback refreshes the line-number margin, because its width follows the
              // last line's number, and then emits both signals; the second callback emits only
              // undoHistoryChanged.
              scheme_.applyLineNumberMargin();
              emit textChange();
              emit undoHistoryChanged();
          },
          [this] { emit undoHistoryChanged(); })
{
    // Runs only after every member has been built, because the connections and the settings it
    // applies reach into all of them.
    configure();
}

TSyntaxMemo::~TSyntaxMemo() = default;

void TSyntaxMemo::configure()
{
    setUpScintilla(*this);

    // qOverload picks the ten-argument SCN_MODIFIED signal; of its arguments only position, type
    // and length are passed on.
    connect(this,
            qOverload<int, int, const char*, int, int, int, int, int, int, int>(
                &QsciScintillaBase::SCN_MODIFIED),
            this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                onModified(position, type, length);
            });

    // Without a window key table: the context menu's actions and the window's own.
    keys_.setActionsCarry(
        [this](QKeyCombination key) { return actionsCarry(*this, popupMenu_, key); });

    MemoAccessible::attach(this);

    // The settings both schemes carry, until a scheme is given.
    scheme_.applyEditorSettings(highlighting::standardEditorSettings());
}

// --- Change recording ----------------------------------------------------------------

// The one place every change of the document passes. Only the notices sent before a change
// are asked for (setUpScintilla); see MemoEditing::noteChange.
void TSyntaxMemo::onModified(int position, int type, int length)
{
    // When noteChange returns true, closeImplicitStep is queued, so it runs only after control
    // returns to the event loop rather than in the middle of the current notice.
    if (editing_.noteChange(position, type, length)) {
        QMetaObject::invokeMethod(
            this, [this] { editing_.closeImplicitStep(); }, Qt::QueuedConnection);
    }
}

void TSyntaxMemo::setWholeText(const QByteArray& utf8CrLf)
{
    // Bookmarks are cleared before the text is replaced, so no marker of the old text is left on a
    // line of the new one.
    bookmarks_.clearAll();
    editing_.setWholeText(utf8CrLf);
    emit textReplaced();
}

// --- Text ------------------------------------------------------------------------------

void TSyntaxMemo::typeText(QKeyEvent* e)
{
    // Everything typed by one key lands in one Typing step, whether QScintilla inserts it or
    // editing_ does.
    editing_.beginStep(UndoKind::Typing);
    if (!editsPlainly(*this)) {
        QsciScintilla::keyPressEvent(e);
    } else {
        editing_.type(e->text(), overwriteMode());
    }
    editing_.endStep();
}

void TSyntaxMemo::typeTab()
{
    QString insert = QStringLiteral("\t");
    // Without smoUseTAB, spaces are inserted up to the next tab stop: with tabWidth 4 and the
    // caret in column 6, 4 - 6 % 4 = 2 spaces, which brings the caret to column 8.
    if (!(options() & smoUseTAB)) {
        const long column = SendScintilla(SCI_GETCOLUMN, SendScintilla(SCI_GETCURRENTPOS));
        insert = QString(tabWidth() - column % tabWidth(), QLatin1Char(' '));
    }
    replaceSelection(insert, UndoKind::Typing);
}

void TSyntaxMemo::setText(const QString& text)
{
    // Line breaks are made CR LF before UTF-8 encoding, so the bytes match what the lexer
    // tokenizes.
    setWholeText(platform::normaliseToCrLf(text).toUtf8());
}

QString TSyntaxMemo::text() const
{
    // Decoding the stored bytes avoids QsciScintilla::text(), which stops at a NUL.
    return QString::fromUtf8(documentBytes());
}

// --- Clipboard -------------------------------------------------------------------------

QMimeData* TSyntaxMemo::toMimeData(const QByteArray& text, bool rectangular) const
{
    // The RTF comes from the current byte selection, not from `text`, and is added only when a
    // lexer exists and the selection is not empty.
    QMimeData* mime = QsciScintilla::toMimeData(text, rectangular);
    const Selection sel = editing_.byteSelection();
    if (schemeLexer() && sel.start != sel.end) {
        addRtf(*mime, schemeLexer()->rtf(sel.start, sel.end));
    }
    return mime;
}

QByteArray TSyntaxMemo::fromMimeData(const QMimeData* source, bool& rectangular) const
{
    return incomingBytes(QsciScintilla::fromMimeData(source, rectangular));
}

void TSyntaxMemo::copy()
{
    // With nothing selected the clipboard is left as it was.
    if (selLength() == 0) {
        return;
    }
    const Selection sel = editing_.byteSelection();
    QApplication::clipboard()->setMimeData(
        toMimeData(documentRange(*this, sel.start, sel.end), false));
}

void TSyntaxMemo::cut()
{
    if (selLength() == 0) {
        return;
    }
    // The text is copied before cutSelection removes it, while the selection still exists.
    copy();
    editing_.cutSelection();
}

void TSyntaxMemo::paste()
{
    // A clipboard without usable text changes nothing and records no step.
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
        // Collapses the selection onto the caret, keeping the caret where it was.
        SendScintilla(SCI_SETEMPTYSELECTION,
                      static_cast<unsigned long>(SendScintilla(SCI_GETCURRENTPOS)));
    }
}

// --- Undo ------------------------------------------------------------------------------

void TSyntaxMemo::replaySteps(std::size_t count, bool undoing)
{
    beginUpdate();
    // Stops after `count` steps or as soon as replayOne returns false, whichever comes first.
    for (std::size_t i = 0; i < count && editing_.replayOne(undoing); ++i) {
    }
    endUpdate();
    // Runs after endUpdate so the caret is shown once repainting is enabled again.
    editing_.showCaretStyled();
}

void TSyntaxMemo::beginUpdate()
{
    // Only the outermost call disables updates; nested calls just increase the depth.
    if (updateDepth_++ == 0) {
        viewport()->setUpdatesEnabled(false);
    }
}

void TSyntaxMemo::endUpdate()
{
    // An endUpdate without a matching beginUpdate, at depth 0, does nothing; only the last
    // matching one repaints.
    if (updateDepth_ > 0 && --updateDepth_ == 0) {
        viewport()->setUpdatesEnabled(true);
        viewport()->update();
    }
}

// --- Keys and events -------------------------------------------------------------------

bool TSyntaxMemo::runCommand(EditorCommand which, bool extendSelection)
{
    const MemoCommand* c = memoCommand(which);
    if (!c) {
        // Returns false for a command with no entry, so the caller learns it was not run.
        return false;
    }
    switch (c->kind) {
    case MemoCommand::Move:
        SendScintilla(extendSelection ? c->extendMessage : c->message);
        break;
    case MemoCommand::Delete:
        editing_.beginStep(UndoKind::Deletion);
        // When eraseCharacter does not handle the deletion, Scintilla's own command runs inside
        // the same Deletion step.
        if (!editing_.eraseCharacter(c->message)) {
            SendScintilla(c->message);
        }
        editing_.endStep();
        break;
    case MemoCommand::Other:
        c->run(*this);
        break;
    }
    return true;
}

bool TSyntaxMemo::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        auto* ke = static_cast<QKeyEvent*>(e);
        // Accepting the override delivers the key to keyPressEvent rather than to a shortcut;
        // returning true stops the base class from deciding again.
        e->setAccepted(keys_.takesShortcut(ke->key(), ke->keyCombination()));
        return true;
    }
    return QsciScintilla::event(e);
}

void TSyntaxMemo::keyPressEvent(QKeyEvent* e)
{
    if (!runKey(keys_.keyPressed(e->key(), e->keyCombination(), e->text()), e)) {
        // Ignoring the key lets it propagate to the parent widget.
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
        // The window runs the key with this editor as the focus widget.
        keys_.windowKeys()->runKey(action.key, this);
        break;
    case KeyAction::Swallow:
        break;
    case KeyAction::Command:
        runCommand(action.command, action.extend);
        break;
    case KeyAction::NewLine:
        editing_.beginStep(UndoKind::Typing);
        SendScintilla(SCI_NEWLINE);
        editing_.endStep();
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
    editing_.beginStep(UndoKind::Typing);
    QsciScintilla::inputMethodEvent(e);
    editing_.endStep();
}

void TSyntaxMemo::mousePressEvent(QMouseEvent* e)
{
    // A click ends any key sequence that was half typed.
    keys_.cancelSequence();
    // Without dragging out, a click inside the selection only places the caret.
    if (e->button() == Qt::LeftButton && !(options() & smoOLEDragSource) &&
        !(e->modifiers() & Qt::ShiftModifier)) {
        // SCI_POSITIONFROMPOINTCLOSE gives -1 for a point away from the text, and -1 lies before
        // any selection, so such a click changes nothing here.
        const long pos =
            SendScintilla(SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(e->position().x()),
                          long(e->position().y()));
        const Selection sel = editing_.byteSelection();
        if (pos >= sel.start && pos < sel.end) {
            SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(pos));
        }
    }
    // A middle click pastes the X11 selection.
    editing_.beginStep(UndoKind::Paste);
    // A middle-click paste done by the base handler is recorded as a Paste step.
    QsciScintilla::mousePressEvent(e);
    editing_.endStep();
}

void TSyntaxMemo::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!(options() & smoWordSelect)) {
        // Accepting the event stops QScintilla from selecting the word.
        e->accept(); // the caret stays where the first click put it
        return;
    }
    QsciScintilla::mouseDoubleClickEvent(e);
}

void TSyntaxMemo::mouseMoveEvent(QMouseEvent* e)
{
    // Dragging text out starts here and, for a move, removes it here when the drop is done.
    editing_.beginStep(UndoKind::DragDrop);
    QsciScintilla::mouseMoveEvent(e);
    editing_.endStep();
}

void TSyntaxMemo::dropEvent(QDropEvent* e)
{
    editing_.beginStep(UndoKind::DragDrop);
    QsciScintilla::dropEvent(e);
    editing_.endStep();
}

void TSyntaxMemo::contextMenuEvent(QContextMenuEvent* e)
{
    // The menu set with setPopupMenu replaces the built-in one completely.
    if (popupMenu_) {
        popupMenu_->exec(e->globalPos());
        return;
    }
    MemoContextMenu::exec(*this, e->globalPos());
}

// --- Printing and focus ----------------------------------------------------------------

void TSyntaxMemo::printSelection()
{
    std::optional<std::pair<int, int>> lines;
    if (selLength() > 0) {
        // Only a non-empty selection limits printing; otherwise `lines` stays empty and the whole
        // text is printed.
        const auto [first, last] = selectedLines(editing_.byteSelection());
        lines = std::pair{int(first), int(last)};
    }
    printLines(*this, options(), window()->windowTitle(), lines);
    // Printing borrows the numbers' margin and leaves it as the option set says.
    scheme_.applyLineNumberMargin(true);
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
    const Selection sel = editing_.byteSelection();
    // An empty selection returns before any step is opened, so no empty step is recorded.
    if (sel.start == sel.end) {
        return;
    }
    const auto [first, last] = selectedLines(sel);
    // Repainting is held and a single Unnamed step is opened, so all lines change together and
    // undo restores them in one go.
    beginUpdate();
    editing_.beginStep(UndoKind::Unnamed);
    change(*this, first, last, indentStep());
    editing_.endStep();
    endUpdate();
}

// --- Highlighting ----------------------------------------------------------------------

SchemeLexer* TSyntaxMemo::setScheme(highlighting::SchemeId scheme)
{
    // The scheme's key table is installed before scheme_ switches lexer and settings.
    setKeyMap(std::make_shared<const MemoKeyMap>(
        MemoKeyMap::fromScheme(highlighting::scheme(scheme).keyBindings)));
    return scheme_.setScheme(scheme);
}

} // namespace ostinel
