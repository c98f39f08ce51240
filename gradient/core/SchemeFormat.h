#pragma once
// Colour scheme files (.grd): one colour list entry per line, CR LF after every line.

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

} // namespace gradient
