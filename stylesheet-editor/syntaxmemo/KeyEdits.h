#pragma once
// What a typed or erased character replaces in the document, as a byte range.
//
// Keys that type or erase a character change the text through the editor's own replace
// instead of Scintilla's commands, which show the caret before the lexer has styled the
// change (one more layout of the whole line, seconds on a minified stylesheet). Several
// selections, a rectangular one and word wrap (the line is wrapped again before the caret
// is shown) are left to Scintilla.

#include "stylesheet-editor/syntaxmemo/UndoHistory.h"

#include <QtGlobal>

#include <optional>

class QsciScintillaBase;

namespace ostinel {

// Whether the editor can make a key's change itself (see above).
bool editsPlainly(const QsciScintillaBase& document);

// Delete (SCI_CLEAR) or Backspace (SCI_DELETEBACK): the selection, else the character
// after or before the caret (CR LF is one character). Nothing when Scintilla has to run
// the command itself.
std::optional<Selection> erasedRange(const QsciScintillaBase& document, unsigned message);

// Typing `characters` characters over the selection; in overwrite mode over as many
// characters after the caret, never the line break.
Selection typedRange(const QsciScintillaBase& document, qsizetype characters, bool overwrite);

} // namespace ostinel
