#pragma once
// The one save sequence of both editors, the stylesheet's and the preview's page: the
// encoding question and the write (saveEditorText, syntaxmemo/EncodingQuestion.h), then
// the undo history kept or emptied, then the document's state names the file written,
// unmodified and stamped as it now is on disk.

class QString;
class QWidget;

namespace ostinel {

class TSyntaxMemo;

namespace document {

class DocumentState;

enum class UndoAfterSave { Keep, Empty };

// Saves `editor`'s text to `path` as `state`'s file keeps it (encoding, mark, line
// break). False: nothing was written (Отмена in the encoding question, or a failure,
// shown over the text and its undo history as they were) and the state is as it was.
bool saveEditor(QWidget* parent, TSyntaxMemo& editor, DocumentState& state, const QString& path,
                UndoAfterSave undo);

} // namespace document
} // namespace ostinel
