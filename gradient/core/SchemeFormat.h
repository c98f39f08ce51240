#pragma once
// Colour scheme files (.grd): one colour list entry per line, CR LF after every line.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace gradient {

// The entries of a scheme file's text. A NUL character ends the text. Lines end at
// CR LF, a lone CR or a lone LF; a break at the very end gives no empty entry, an empty
// line before it does. Lines are kept as they are, colours or not.
QStringList parseScheme(QStringView text);

// The text of a scheme file: every entry followed by CR LF.
QString formatScheme(const QStringList& entries);

// The bytes a scheme file's lines were read from. Saving writes a line that is still in
// the list with exactly these bytes, so a hand-written line in whatever encoding comes
// back as it was; only the line ends become CR LF.
struct SchemeBytes
{
    bool byteOrderMark = false;           // the file started with the UTF-8 mark
    QHash<QString, QByteArray> lineBytes; // an entry's text → the bytes of its line
};

struct SchemeText
{
    QStringList entries;
    SchemeBytes source;
};

// Reads a scheme file's bytes. A NUL byte ends them; a UTF-8 byte-order mark at the
// start is no part of the first line. The lines are read as UTF-8, or as Windows-1251
// when they are not valid UTF-8.
SchemeText parseSchemeBytes(const QByteArray& bytes);

// The bytes of a scheme file for `entries`: each entry read from `source` as its line's
// bytes, any other in Windows-1251 when it reads back the same from it (every colour
// does), otherwise in UTF-8; CR LF after every line.
QByteArray formatSchemeBytes(const QStringList& entries, const SchemeBytes& source = {});

} // namespace gradient
