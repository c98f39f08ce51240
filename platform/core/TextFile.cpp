/*
 * decodeText records the encoding and byte-order mark that fileEncoding finds, and encodeText
 * turns text back into bytes from those two values. readFileBytes and writeFileBytes move the
 * bytes to and from disk, the latter through writeWholeFile. When the system lacks a Windows-1251
 * codec, decoding falls back to Latin-1 and encoding to UTF-8.
 */
#include "platform/core/TextFile.h"

#include "platform/core/EditorText.h"
#include "platform/core/SafeWrite.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

DecodedText decodeText(const QByteArray& bytes)
{
    DecodedText result;
    result.encoding = fileEncoding(bytes, &result.hadBom);
    if (result.encoding == TextEncoding::Utf8) {
        // QString::fromUtf8 would drop a second mark too: after the file's own mark, one
        // more is a character of the text.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        // Only the file's own 3-byte mark is cut off. ConvertInitialBom turns a second mark at the
        // front of the rest into U+FEFF instead of dropping it, so EF BB BF EF BB BF 41 decodes to
        // U+FEFF followed by "A".
        result.text = utf8.decode(QByteArrayView(bytes).sliced(result.hadBom ? 3 : 0));
        return result;
    }
    QStringDecoder cp1251("windows-1251");
    result.text = cp1251.isValid() ? cp1251.decode(bytes) : QString::fromLatin1(bytes);
    return result;
}

QByteArray encodeText(const QString& text, TextEncoding encoding, bool withBom)
{
    if (encoding == TextEncoding::Windows1251) {
        QStringEncoder cp1251("windows-1251");
        if (cp1251.isValid()) {
            return cp1251.encode(text);
        }
    }
    // This branch also serves a Windows-1251 request when that codec is missing, and then honours
    // withBom too.
    QByteArray out = withBom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    out += text.toUtf8();
    return out;
}

bool encodableIn(const QString& text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8) {
        return true;
    }
    QStringDecoder cp1251("windows-1251");
    // Characters with no Windows-1251 form come back changed after encoding and decoding, so the
    // comparison fails. With no codec it is true, since encodeText then writes UTF-8.
    return !cp1251.isValid() || cp1251.decode(encodeText(text, encoding)) == text;
}

Result<QByteArray> readFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Failure{file.errorString()};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return Failure{file.errorString()};
    }
    return bytes;
}

Result<> writeFileBytes(const QString& path, const QByteArray& bytes)
{
    // The WriteMethod is dropped; callers learn only success or the message.
    if (auto written = writeWholeFile(path, bytes); !written) {
        return Failure{written.error()};
    }
    return {};
}

QString normaliseToCrLf(const QString& text)
{
    QString out;
    // The extra 1/32 allows for added CRs: 3200 characters reserve 3300.
    out.reserve(text.size() + text.size() / 32);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            out += QLatin1String("\r\n");
            // A CR LF pair is taken as one break, so "a\r\nb" stays as it is, while "a\rb" and
            // "a\nb" both become "a\r\nb".
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) {
                ++i;
            }
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace platform
