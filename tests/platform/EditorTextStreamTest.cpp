// Decoding chunk by chunk gives the text of the shared table of files, wherever the chunks
// cut them: the same encoding decision, the same byte order mark rule, the same line
// breaks.

#include "platform/core/EditorTextStream.h"

#include "tests/support/EditorTextFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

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

TEST(EditorTextStream, EveryChunkSizeGivesTheWholeFilesText)
{
    for (const fixtures::EditorTextCase& c : fixtures::editorTextCases()) {
        for (std::size_t chunk = 1; chunk <= std::max<std::size_t>(c.bytes.size(), 1); ++chunk) {
            const Chunked got = decodeInChunks(c.bytes, chunk);
            EXPECT_EQ(got.utf8, c.utf8) << c.name << ", chunk " << chunk;
            EXPECT_EQ(got.text, c.text) << c.name << ", chunk " << chunk;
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
