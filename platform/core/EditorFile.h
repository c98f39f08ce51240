#pragma once
// A text file as an editor holds it: read whole into UTF-8 with every line break CR LF
// (EditorText.h decides the encoding), and written back in the encoding and with the byte
// order mark it was read with. A text the code page cannot hold is written as UTF-8
// instead of losing characters. Both directions refuse or report with the message the
// user sees, so every editor says the same.
//
// One object per document: it remembers how the document's file was encoded and which
// line break it used (LineBreak.h), and writes it back the same way. A document that was
// never read is written as UTF-8 without a mark, with CR LF line breaks.

#include "platform/core/LineBreak.h"
#include "platform/core/Result.h"
#include "platform/core/TextEncoding.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace platform {

class EditorFile
{
    Q_DECLARE_TR_FUNCTIONS(platform::EditorFile)
public:
    // Beyond this a file is refused instead of exhausting memory.
    static constexpr qint64 kMaxBytes = qint64(256) * 1024 * 1024;

    // The file's text, UTF-8 with CR LF line breaks. A failure changes nothing here and
    // says why: a missing or unreadable file, a folder, a FIFO or a device (refused
    // without blocking), a file over the limit.
    Result<QByteArray> read(const QString& path, qint64 maxBytes = kMaxBytes);

    // Writes `utf8` (the editor's text) in the file's encoding through writeFileBytes, so
    // a failed write leaves the old file whole. On success the encoding written becomes
    // the file's.
    Result<> write(const QString& path, const QByteArray& utf8);

    TextEncoding encoding() const { return encoding_; }
    bool hasBom() const { return hasBom_; }
    LineBreak lineBreak() const { return lineBreak_; }
    // The encoding the next write uses, as a restored copy of an unsaved text says.
    void setEncoding(TextEncoding encoding, bool withBom);
    void setLineBreak(LineBreak lineBreak) { lineBreak_ = lineBreak; }
    // Whether every character of `utf8` has a place in the file's encoding; when not,
    // write falls back to UTF-8, which a caller asks the user about first.
    bool textFitsEncoding(const QByteArray& utf8) const;

private:
    TextEncoding encoding_ = TextEncoding::Utf8;
    bool hasBom_ = false;
    LineBreak lineBreak_ = LineBreak::CrLf;
};

} // namespace platform
