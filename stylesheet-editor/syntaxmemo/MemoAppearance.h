#pragma once
// How the editor sets Scintilla up and shows a scheme's editor settings and the editor's
// options: the document's encoding and line breaks, the margins, scroll bars and caches,
// fonts and colours, and what each option turns on or off.

#include "stylesheet-editor/syntaxmemo/MemoOptions.h"

class QFont;
class QsciScintilla;

namespace ostinel {

// Once, for a new editor: UTF-8 with CR LF, Scintilla's undo and key bindings off (the
// editor records and dispatches itself), notices only before a change, the UTF-16 line
// index, the gutter and the scroll bars, and the measures for long lines.
void setUpScintilla(QsciScintilla& editor);

// The text font and colour, the left margin, the right margin's column and the tab width.
// The word-wrap column (0), the tab columns (none) and the left margin's colour (the
// text's white) need no call of their own.
void showEditorSettings(QsciScintilla& editor, const highlighting::EditorSettings& settings,
                        const QFont& textFont);
// The gutter's font and colour and the selection colours (setting a lexer resets them).
void showEditorColours(QsciScintilla& editor, const highlighting::EditorSettings& settings);
// What the options show: auto indent, right margin, gutter, line numbers, word wrap,
// blanks and line ends, tabs for indentation.
void showOptions(QsciScintilla& editor, MemoOptions options, int gutterWidth);

} // namespace ostinel
