#pragma once
// The editor's document as Scintilla holds it: UTF-8 bytes with CR LF line breaks, read
// and replaced by byte ranges. Every reader and writer of the document's bytes goes
// through these, so the buffer conventions of Scintilla's messages live in one place.

#include <QByteArray>

#include <utility>

class QsciScintillaBase;

namespace ostinel {

// The bytes in [start, end).
QByteArray documentRange(const QsciScintillaBase& document, qint64 start, qint64 end);
// Replaces `length` bytes at `position` with `bytes`.
void replaceDocumentRange(QsciScintillaBase& document, qint64 position, qint64 length,
                          const QByteArray& bytes);
// The first and last line (0-based) of the byte range [start, end]; a range that ends at
// the very start of a line does not cover that line.
std::pair<long, long> coveredLines(const QsciScintillaBase& document, qint64 start, qint64 end);

} // namespace ostinel
