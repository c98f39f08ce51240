/*
 * Collects the state of the two editors, the clipboard and the document into ActionInputs, lets
 * actionStates() decide, and pushes the result onto the QActions. The clipboard answer is cached
 * and refreshed only on dataChanged. The editors are held through QPointer, so a destroyed editor
 * reads as absent: no selection and no steps.
 */
#include "stylesheet-editor/actions/ActionUpdate.h"

#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ostinel {

namespace {

bool hasSelection(const TSyntaxMemo* editor)
{
    return editor && editor->hasSelectedText();
}

void setEnabled(QAction* a, bool enabled)
{
    // A setter is skipped when nothing changes, so a pass that finds the same state emits no
    // changed() signals and causes no menu or toolbar repaints.
    if (a->isEnabled() != enabled) {
        a->setEnabled(enabled);
    }
}

void setText(QAction* a, const QString& text)
{
    if (a->text() != text) {
        a->setText(text);
    }
}

} // namespace

ActionUpdate::ActionUpdate(const MainActions& actions, TSyntaxMemo* cssEditor, QObject* parent)
    : QObject(parent)
    , actions_(actions)
    , cssEditor_(cssEditor)
{
    // Read once at start so the cache is right before the first clipboard change arrives.
    readClipboard();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &ActionUpdate::readClipboard);
}

void ActionUpdate::readClipboard()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    clipboardText_ = mime && mime->hasText();
}

ActionInputs ActionUpdate::inputs() const
{
    ActionInputs in;
    // With no target function, Undo follows the CSS editor; a target that returns null leaves both
    // kinds empty, which disables Undo and Redo.
    const TSyntaxMemo* target = undoTarget_ ? undoTarget_() : cssEditor_.data();
    if (target) {
        in.nextUndo = target->nextUndoKind();
        in.nextRedo = target->nextRedoKind();
    }
    if (htmlEditor_) {
        in.htmlUndo = htmlEditor_->nextUndoKind().has_value();
        in.htmlRedo = htmlEditor_->nextRedoKind().has_value();
    }
    in.cssSelection = hasSelection(cssEditor_);
    in.htmlSelection = hasSelection(htmlEditor_);
    in.clipboardText = clipboardText_;
    // Without a modified function the document counts as unchanged, which keeps Save disabled.
    in.modified = modified_ && modified_();
    return in;
}

void ActionUpdate::run()
{
    applyActionStates(actions_, actionStates(inputs()));
}

void applyActionStates(const MainActions& a, const ActionStates& s)
{
    setText(a.UndoAction, s.undoCaption);
    setEnabled(a.UndoAction, s.undoEnabled);
    setText(a.RedoAction, s.redoCaption);
    setEnabled(a.RedoAction, s.redoEnabled);
    for (QAction* x : {a.CopyAction, a.CutAction, a.ShiftLeftAction, a.ShiftRightAction}) {
        setEnabled(x, s.cutCopyShift);
    }
    setEnabled(a.EditorCopyAction, s.editorCutCopy);
    setEnabled(a.EditorCutAction, s.editorCutCopy);
    setEnabled(a.PasteAction, s.paste);
    setEnabled(a.EditorPasteAction, s.paste);
    setEnabled(a.SaveAction, s.save);
    // The editor undo pair is set only when EditorUndoAction exists.
    if (a.EditorUndoAction) {
        setEnabled(a.EditorUndoAction, s.editorUndo);
        setEnabled(a.EditorRedoAction, s.editorRedo);
    }
}

} // namespace ostinel
