/*
 * Wraps the Scintilla messages that read, replace and locate byte ranges of the document. Reading
 * allocates one byte more for Scintilla's terminator and then drops it. Replacing sets a target
 * range and replaces it with an explicit length.
 */
#include "stylesheet-editor/syntaxmemo/MemoBytes.h"

#include <Qsci/qsciscintillabase.h>

namespace ostinel {

using Sci = QsciScintillaBase;

QByteArray documentRange(const QsciScintillaBase& document, qint64 start, qint64 end)
{
    if (end <= start) {
        return {};
    }
    // Scintilla writes a terminating NUL behind the range.
    QByteArray bytes(end - start + 1, Qt::Uninitialized);
    document.SendScintilla(Sci::SCI_GETTEXTRANGE, long(start), long(end), bytes.data());
    // Drops the terminating NUL so the array holds exactly end minus start bytes.
    bytes.chop(1);
    return bytes;
}

void replaceDocumentRange(QsciScintillaBase& document, qint64 position, qint64 length,
                          const QByteArray& bytes)
{
    document.SendScintilla(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(position),
                           long(position + length));
    // The explicit length lets the bytes contain NULs. An empty replacement, which is a deletion,
    // still passes a non-null pointer.
    document.SendScintilla(Sci::SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()),
                           bytes.isEmpty() ? "" : bytes.constData());
}

std::pair<long, long> coveredLines(const QsciScintillaBase& document, qint64 start, qint64 end)
{
    const long first =
        document.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    long last = document.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end));
    if (last > first && document.SendScintilla(Sci::SCI_POSITIONFROMLINE,
                                               static_cast<unsigned long>(last)) == end) {
        --last;
    }
    return {first, last};
}

} // namespace ostinel
