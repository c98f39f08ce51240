// Decoding chunk by chunk gives the text that decoding the whole file gives, wherever the
// chunks cut it: the same encoding decision, the same byte order mark rule, the same
// line breaks.

#include "platform/core/EditorTextStream.h"
#include "platform/core/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

using namespace std::string_literals;

// The whole file decoded at once, as the editor loads it, as UTF-8.
std::string wholeText(const std::string& bytes)
{
    const DecodedText decoded = decodeText(QByteArray::fromStdString(bytes));
    return normaliseToCrLf(decoded.text).toStdString();
}

struct Chunked
{
    bool utf8 = true;
    std::string text;
    std::uint64_t invalid = 0;
};

Chunked decodeInChunks(const std::string& bytes, std::size_t chunk)
{
    Utf8Check check;
    for (std::size_t at = 0; at < bytes.size(); at += chunk) {
        check.feed(std::string_view(bytes).substr(at, chunk));
    }
    Chunked out;
    out.utf8 = check.finish();
    EditorTextDecoder decoder(out.utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1251);
    std::vector<char> buffer(EditorTextDecoder::maxTextSize(chunk));
    for (std::size_t at = 0; at < bytes.size(); at += chunk) {
        const std::string_view piece = std::string_view(bytes).substr(at, chunk);
        out.text.append(buffer.data(), decoder.decode(piece, buffer.data()));
    }
    out.text.append(buffer.data(), decoder.finish(buffer.data()));
    out.invalid = decoder.invalidBytes();
    return out;
}

struct Case
{
    const char* name;
    std::string bytes;
    bool utf8;
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> c = {
        {"ascii with every kind of line break", "a\r\nb\nc\rd\n\re\r\r\n\n", true},
        {"line break at the very end", "a\r", true},
        {"utf-8 letters and an emoji", "\xd0\x96 \xe2\x82\xac \xf0\x9f\x98\x80\r\n", true},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "a\nb",
         true},
        {"byte order mark alone", "\xEF\xBB\xBF", true},
        {"part of a byte order mark", "\xEF\xBB", false},
        {"byte order mark and invalid utf-8",
         "\xEF\xBB\xBF"
         "a \xe6\n",
         false},
        {"nul bytes", "a\0b\0\r\n\0"s, true},
        {"windows-1251 text", "\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0!\r\n", false},
        {"windows-1251 that is valid utf-8 too", "\xd0\xb8\xd0\x81", true},
        {"a sequence cut by the end", "ab\xd0", false},
        {"overlong form", "\xc0\xaf", false},
        {"encoded surrogate", "\xed\xa0\x80", false},
        {"above U+10FFFF", "\xf4\x90\x80\x80", false},
        {"continuation byte alone", "a\x80z", false},
        {"windows-1251 euro and quotes", "\x88 \x93q\x94 \x80", false},
        {"empty", "", true},
    };
    return c;
}

TEST(EditorTextStream, EveryChunkSizeGivesTheWholeFilesText)
{
    for (const Case& c : cases()) {
        const std::string expected = wholeText(c.bytes);
        for (std::size_t chunk = 1; chunk <= std::max<std::size_t>(c.bytes.size(), 1); ++chunk) {
            const Chunked got = decodeInChunks(c.bytes, chunk);
            EXPECT_EQ(got.utf8, c.utf8) << c.name << ", chunk " << chunk;
            EXPECT_EQ(got.text, expected) << c.name << ", chunk " << chunk;
            EXPECT_EQ(got.invalid, 0u) << c.name << ", chunk " << chunk;
        }
    }
}

TEST(EditorTextStream, BytesThatTurnOutNotToBeUtf8AreKeptAsWindows1251)
{
    // A pipe read as UTF-8 from its first part: a later invalid byte is counted and read
    // as its Windows-1251 letter; valid sequences around it stay UTF-8.
    const std::string bytes = "\xd0\x96 \xe6 \xd0\r\n";
    for (std::size_t chunk = 1; chunk <= bytes.size(); ++chunk) {
        EditorTextDecoder decoder(TextEncoding::Utf8);
        std::string text;
        std::vector<char> buffer(EditorTextDecoder::maxTextSize(chunk));
        for (std::size_t at = 0; at < bytes.size(); at += chunk) {
            text.append(buffer.data(),
                        decoder.decode(std::string_view(bytes).substr(at, chunk), buffer.data()));
        }
        text.append(buffer.data(), decoder.finish(buffer.data()));
        EXPECT_EQ(text, "\xd0\x96 \xd0\xb6 \xd0\xa0\r\n") << "chunk " << chunk;
        EXPECT_EQ(decoder.invalidBytes(), 2u) << "chunk " << chunk;
    }
}

TEST(EditorTextStream, TheCheckKnowsEarlyWhenBytesAreNotUtf8)
{
    Utf8Check check;
    check.feed("abc \xd0");
    EXPECT_TRUE(check.validSoFar()); // the letter may still be completed
    check.feed("\x96 \xff");
    EXPECT_FALSE(check.validSoFar());
    check.feed("more");
    EXPECT_FALSE(check.finish());
}

} // namespace
} // namespace platform
