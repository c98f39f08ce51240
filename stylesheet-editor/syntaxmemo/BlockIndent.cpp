/*
 * Indents and unindents blocks of lines in a Scintilla document using byte positions. indentLines
 * inserts step spaces at each line start. unindentLines reads a bounded head of each line, asks
 * unindentBytes how many bytes of leading blanks to drop, and deletes them.
 */
#include "stylesheet-editor/syntaxmemo/BlockIndent.h"

#include "stylesheet-editor/syntaxmemo/MemoBytes.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>

namespace ostinel {

namespace {

// The width in bytes of the blank at `i`, 0 when there is none.
std::size_t blankAt(std::string_view line, std::size_t i)
{
    if (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
        return 1;
    }
    // The bound check keeps a lone lead byte at the end of a cut-off head from being read as half
    // a blank.
    if (i + 1 < line.size() && line[i] == '\xC2' && line[i + 1] == '\xA0') {
        return 2; // no-break space
    }
    return 0;
}

} // namespace

// Counts leading blanks up to step of them and returns their total width in bytes. Example: the
// head "\t  x" with step 2 gives 2; the head "x" gives 0.
std::size_t unindentBytes(std::string_view lineHead, int step)
{
    std::size_t bytes = 0;
    for (int n = 0; n < step; ++n) {
        const std::size_t width = blankAt(lineHead, bytes);
        // A line with fewer leading blanks than step loses only the ones it has.
        if (width == 0) {
            break;
        }
        bytes += width;
    }
    return bytes;
}

void indentLines(QsciScintillaBase& document, long first, long last, int step)
{
    // Indenting inserts spaces even where a line is indented with tabs.
    const QByteArray spaces(step, ' ');
    for (long line = first; line <= last; ++line) {
        // Replacing a zero-length range at the line's start is an insertion.
        replaceDocumentRange(document,
                             document.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                    static_cast<unsigned long>(line)),
                             0, spaces);
    }
}

void unindentLines(QsciScintillaBase& document, long first, long last, int step)
{
    for (long line = first; line <= last; ++line) {
        const long start = document.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                  static_cast<unsigned long>(line));
        const long end = document.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION,
                                                static_cast<unsigned long>(line));
        // A blank is at most two bytes.
        const QByteArray head = documentRange(document, start, std::min(end, start + 2L * step));
        const auto bytes =
            qint64(unindentBytes(std::string_view(head.constData(), head.size()), step));
        // Lines without leading blanks are left untouched, so no empty edit is made.
        if (bytes > 0) {
            replaceDocumentRange(document, start, bytes, QByteArray());
        }
    }
}

} // namespace ostinel
