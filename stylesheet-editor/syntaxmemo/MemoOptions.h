#pragma once
// The editor's option set is the one the highlighting schemes carry (smoSyntaxHighlight,
// smoAutoIndent, ...): a scheme's set can be given to the editor as it is.

#include "stylesheet-editor/highlighting/EditorSettings.h"

namespace ostinel {

using MemoOptions = highlighting::EditorOptions;
using highlighting::EditorOption;
using enum highlighting::EditorOption;

// The set the editors start with: the one both schemes carry.
inline MemoOptions defaultMemoOptions()
{
    return highlighting::standardEditorSettings().options;
}

} // namespace ostinel
