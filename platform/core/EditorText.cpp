#include "platform/core/EditorText.h"

#include "platform/core/EditorTextStream.h"

#include <string_view>

namespace platform {

namespace {

constexpr QByteArrayView kBom = "\xEF\xBB\xBF";

std::string_view viewOf(QByteArrayView bytes)
{
    return std::string_view(bytes.data(), std::size_t(bytes.size()));
}

} // namespace

TextEncoding fileEncoding(QByteArrayView bytes, bool* hasBom)
{
    Utf8Check check;
    check.feed(viewOf(bytes));
    const bool utf8 = check.finish();
    if (hasBom) {
        *hasBom = utf8 && bytes.startsWith(kBom);
    }
    return utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1251;
}

EditorText editorTextFromBytes(QByteArrayView bytes)
{
    EditorText result;
    result.encoding = fileEncoding(bytes, &result.hadBom);
    EditorTextDecoder decoder(result.encoding);
    // Chunk by chunk into a buffer that grows only as far as the text does: room for the
    // worst case of the whole file at once would be three times its size, and fresh pages
    // cost more than the decoding itself.
    constexpr qsizetype kChunk = qsizetype(1) << 20;
    const std::string_view all = viewOf(bytes);
    QByteArray& out = result.utf8;
    out.reserve(bytes.size() + bytes.size() / 16 + 64);
    qsizetype written = 0;
    for (qsizetype at = 0; at < bytes.size(); at += kChunk) {
        const std::string_view piece = all.substr(std::size_t(at), std::size_t(kChunk));
        out.resize(written + qsizetype(EditorTextDecoder::maxTextSize(piece.size())));
        written += qsizetype(decoder.decode(piece, out.data() + written));
    }
    out.resize(written + qsizetype(EditorTextDecoder::maxTextSize(0)));
    written += qsizetype(decoder.finish(out.data() + written));
    out.truncate(written);
    return result;
}

} // namespace platform
