#include "stylesheet-editor/syntaxmemo/MemoPositions.h"

#include <Qsci/qsciscintillabase.h>

namespace ostinel {

using Sci = QsciScintillaBase;

long MemoPositions::send(unsigned message, unsigned long w, long l) const
{
    return document_.SendScintilla(message, w, l);
}

int MemoPositions::editorPosition(qint64 bytePosition) const
{
    const long line = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(bytePosition));
    const long lineStart = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // Counting code units costs time in proportion to the bytes counted: from the anchor
    // when it is on the same line and nearer than the line's start.
    if (anchor_.byte >= 0 && anchor_.line == line &&
        qAbs(bytePosition - anchor_.byte) < bytePosition - lineStart) {
        const qint64 from = qMin(bytePosition, anchor_.byte);
        const qint64 to = qMax(bytePosition, anchor_.byte);
        const long units =
            send(Sci::SCI_COUNTCODEUNITS, static_cast<unsigned long>(from), long(to));
        const int position =
            int(bytePosition >= anchor_.byte ? anchor_.position + units : anchor_.position - units);
        anchor_ = {bytePosition, line, position};
        return position;
    }
    const long lineIndex = send(Sci::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                                long(Sci::SC_LINECHARACTERINDEX_UTF16));
    const long units =
        send(Sci::SCI_COUNTCODEUNITS, static_cast<unsigned long>(lineStart), long(bytePosition));
    // Every line break before this line is CR LF: two code units, one position.
    const int position = int(lineIndex + units - line);
    anchor_ = {bytePosition, line, position};
    return position;
}

// The text is about to change from `position` on. The anchor stays valid when the change
// lies behind it; a change before it on its line moves it back to the change, counting
// the bytes between while they are still there.
void MemoPositions::noteChangeAt(qint64 position)
{
    if (anchor_.byte < 0 || position >= anchor_.byte) {
        return;
    }
    constexpr qint64 kNearBytes = 64 * 1024;
    if (anchor_.byte - position > kNearBytes ||
        send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)) != anchor_.line) {
        anchor_ = {};
        return;
    }
    const long units =
        send(Sci::SCI_COUNTCODEUNITS, static_cast<unsigned long>(position), long(anchor_.byte));
    anchor_.byte = position;
    anchor_.position -= int(units);
}

qint64 MemoPositions::bytePosition(int editorPosition) const
{
    if (editorPosition <= 0) {
        return 0;
    }
    const auto lineStartPosition = [this](long line) {
        return send(Sci::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                    long(Sci::SC_LINECHARACTERINDEX_UTF16)) -
               line;
    };
    // The last line whose start is at or before the position.
    long lo = 0;
    long hi = send(Sci::SCI_GETLINECOUNT) - 1;
    while (lo < hi) {
        const long mid = lo + (hi - lo + 1) / 2;
        if (lineStartPosition(mid) <= editorPosition) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    const long lineStart = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(lo));
    const long lineEnd = send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(lo));
    // Within a line positions are code units: counted from the line's start, or from the
    // anchor when it is on this line and nearer.
    long from = lineStart;
    long offset = editorPosition - lineStartPosition(lo);
    if (anchor_.byte >= 0 && anchor_.line == lo &&
        qAbs(editorPosition - anchor_.position) < offset) {
        from = long(anchor_.byte);
        offset = editorPosition - anchor_.position;
    }
    const long byte =
        send(Sci::SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(from), offset);
    return (byte < lineStart || byte > lineEnd) ? lineEnd : byte;
}

} // namespace ostinel
