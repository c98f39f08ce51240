#pragma once
// The editor's text from a file's bytes, in one call: UTF-8 without its byte order mark,
// or Windows-1251 (byte order mark bytes included) when the bytes after the mark are not
// valid UTF-8; the result is UTF-8 with every line break (CR LF, LF, CR) as CR LF. NUL
// characters are kept.
//
// The pieces it is made of, for readers that go chunk by chunk, are in
// EditorTextStream.h: Utf8Check decides the encoding, EditorTextDecoder turns bytes into
// the text. Text that is already a string gets its line breaks from normaliseToCrLf
// (TextFile.h).

#include "platform/core/TextFile.h"

#include <QByteArray>
#include <QByteArrayView>

namespace platform {

struct EditorText
{
    QByteArray utf8; // every line break CR LF
    TextEncoding encoding = TextEncoding::Utf8;
    bool hadBom = false; // a UTF-8 byte order mark was dropped
};

EditorText editorTextFromBytes(QByteArrayView bytes);

// The encoding a file's bytes are read in; `hasBom` tells whether UTF-8 bytes start with
// a byte order mark.
TextEncoding fileEncoding(QByteArrayView bytes, bool* hasBom = nullptr);

} // namespace platform
