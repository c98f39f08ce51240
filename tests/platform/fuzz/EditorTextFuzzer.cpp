// Fuzzes the editor's text from a file's bytes: decoding the bytes whole and chunk by
// chunk (chunk sizes taken from the input, so cuts land inside sequences, inside CR LF
// and inside the byte order mark) gives the same text and encoding; the text is valid
// UTF-8 with every line break CR LF; it agrees with the string decoding the other
// readers use; and a UTF-8 file loses nothing.
//
// Input: byte 0 and byte 1 give the chunk sizes (1-256, alternating); the rest is the
// file.

#include "platform/core/EditorText.h"
#include "platform/core/EditorTextStream.h"
#include "platform/core/TextFile.h"

#include <QString>
#include <QStringDecoder>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace platform;

namespace {

// Reports the line of the property that failed, then stops the fuzzer.
void check(bool ok, int line = __builtin_LINE())
{
    if (!ok) {
        std::fprintf(stderr, "property at line %d failed\n", line);
        std::abort();
    }
}

std::string decodeInChunks(std::string_view bytes, std::size_t first, std::size_t second,
                           TextEncoding* encoding)
{
    Utf8Check utf8;
    bool odd = false;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t n = odd ? second : first;
        utf8.feed(bytes.substr(at, n));
        at += n;
        odd = !odd;
    }
    *encoding = utf8.finish() ? TextEncoding::Utf8 : TextEncoding::Windows1251;
    EditorTextDecoder decoder(*encoding);
    std::string text;
    std::vector<char> buffer(EditorTextDecoder::maxTextSize(std::max(first, second)));
    odd = false;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t n = odd ? second : first;
        const std::string_view piece = bytes.substr(at, n);
        text.append(buffer.data(), decoder.decode(piece, buffer.data()));
        at += n;
        odd = !odd;
    }
    text.append(buffer.data(), decoder.finish(buffer.data()));
    check(decoder.invalidBytes() == 0);
    return text;
}

bool onlyCrLfBreaks(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) {
            return false;
        }
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const std::size_t first = std::size_t(data[0]) + 1;
    const std::size_t second = std::size_t(data[1]) + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    const QByteArray file(bytes.data(), qsizetype(bytes.size()));

    const EditorText whole = editorTextFromBytes(file);
    const std::string_view text(whole.utf8.constData(), std::size_t(whole.utf8.size()));

    TextEncoding chunkedEncoding = TextEncoding::Utf8;
    check(decodeInChunks(bytes, first, second, &chunkedEncoding) == text);
    check(chunkedEncoding == whole.encoding);

    // Valid UTF-8 (read so that a leading U+FEFF stays a character).
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString asString = utf8.decode(whole.utf8);
    check(!utf8.hasError() && asString.toUtf8() == whole.utf8);
    check(onlyCrLfBreaks(text));

    const DecodedText decoded = decodeText(file);
    check(decoded.encoding == whole.encoding && decoded.hadBom == whole.hadBom);
    check(normaliseToCrLf(decoded.text) == asString);

    if (whole.encoding == TextEncoding::Utf8) {
        // Taking the line breaks back to LF gives the file without its mark, likewise.
        QByteArray expected = file.sliced(whole.hadBom ? 3 : 0);
        expected.replace("\r\n", "\n").replace('\r', '\n');
        QByteArray got = whole.utf8;
        got.replace("\r\n", "\n");
        check(got == expected);
    }
    return 0;
}
