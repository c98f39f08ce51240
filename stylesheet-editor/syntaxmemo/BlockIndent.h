#pragma once
// Block indent and unindent of the lines [first, last]: `step` spaces put at the start of
// each line, or up to `step` blanks (space, tab, the no-break space) taken from it. The
// editor opens the undo step around them.

#include <cstddef>
#include <string_view>

class QsciScintillaBase;

namespace ostinel {

void indentLines(QsciScintillaBase& document, long first, long last, int step);
void unindentLines(QsciScintillaBase& document, long first, long last, int step);

// What unindenting takes from a line's UTF-8 head: the number of bytes of up to `step`
// leading blanks.
std::size_t unindentBytes(std::string_view lineHead, int step);

} // namespace ostinel
