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
    // Room for the worst case; only what is written is ever touched.
    result.utf8.resize(qsizetype(EditorTextDecoder::maxTextSize(std::size_t(bytes.size()))));
    char* out = result.utf8.data();
    std::size_t length = decoder.decode(viewOf(bytes), out);
    length += decoder.finish(out + length);
    result.utf8.truncate(qsizetype(length));
    result.utf8.squeeze();
    return result;
}

} // namespace platform
