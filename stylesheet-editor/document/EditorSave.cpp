#include "stylesheet-editor/document/EditorSave.h"

#include "stylesheet-editor/document/DocumentState.h"
#include "stylesheet-editor/syntaxmemo/EncodingQuestion.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/EditorFile.h"

namespace ostinel::document {

bool saveEditor(QWidget* parent, TSyntaxMemo& editor, DocumentState& state, const QString& path,
                UndoAfterSave undo)
{
    // A copy: the state takes the encoding written only once the file is whole.
    platform::EditorFile file = state.file();
    if (!saveEditorText(parent, file, path, editor.documentBytes())) {
        return false;
    }
    if (undo == UndoAfterSave::Empty) {
        editor.clearUndoHistory();
    }
    state.setCurrent(path, file);
    return true;
}

} // namespace ostinel::document
