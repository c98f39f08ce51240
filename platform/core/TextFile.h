#pragma once
// Text files as the programs read and write them: UTF-8, or Windows-1251 when the bytes
// are not valid UTF-8, written back in the encoding they were read in. Saving keeps the
// file what it was (owner, group, mode, hard links, symbolic links), and a failed save
// leaves the old bytes whole (SafeWrite.h).

#include "platform/core/Result.h"
#include "platform/core/TextEncoding.h"

#include <QByteArray>
#include <QString>

namespace platform {

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    bool hadBom = false;
};

// The text of a file's bytes, in the encoding fileEncoding (EditorText.h) chooses.
DecodedText decodeText(const QByteArray& bytes);
QByteArray encodeText(const QString& text, TextEncoding encoding, bool withBom = false);
// Whether `text` survives being written in `encoding` and read back in it.
bool encodableIn(const QString& text, TextEncoding encoding);

// Reads a whole file; a failure says why (the system's description).
Result<QByteArray> readFileBytes(const QString& path);

// Writes a whole file safely (writeWholeFile, SafeWrite.h); a failure says why.
Result<> writeFileBytes(const QString& path, const QByteArray& bytes);

// Line breaks of every kind (CR LF, LF, CR) as CR LF.
QString normaliseToCrLf(const QString& text);

} // namespace platform
