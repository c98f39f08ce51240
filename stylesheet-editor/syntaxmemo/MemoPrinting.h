#pragma once
// Printing the editor's text through the print dialog: the selected lines (the whole text
// when nothing is selected), with a header line of title, date and page number and line
// numbers as the editor's options ask.

#include "stylesheet-editor/syntaxmemo/MemoOptions.h"

#include <optional>
#include <utility>

class QsciScintilla;
class QString;

namespace ostinel {

// `selectedLines`: the first and last line the selection covers, or nothing selected.
void printLines(QsciScintilla& editor, MemoOptions options, const QString& title,
                std::optional<std::pair<int, int>> selectedLines);

} // namespace ostinel
