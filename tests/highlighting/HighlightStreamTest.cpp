// Highlighting as a stream gives the bytes that highlighting the whole text gives, however
// the input is cut into chunks and however small the window of text is.

#include "stylesheet-editor/highlight-tool/HighlightStream.h"
#include "platform/core/EditorText.h"
#include "platform/core/EditorTextStream.h"
#include "stylesheet-editor/highlighting/HtmlWriter.h"
#include "stylesheet-editor/highlighting/RtfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ostinel::highlighting {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class ChunkedInput : public ByteInput
{
public:
    ChunkedInput(std::string_view bytes, std::size_t chunk)
        : bytes_(bytes)
        , chunk_(chunk)
    {}
    std::size_t read(char* to, std::size_t max) override
    {
        const std::size_t n = std::min({max, chunk_, bytes_.size()});
        std::copy_n(bytes_.data(), n, to);
        bytes_.remove_prefix(n);
        return n;
    }

private:
    std::string_view bytes_;
    std::size_t chunk_;
};

class CollectedOutput : public ByteOutput
{
public:
    void write(std::string_view bytes) override
    {
        text.append(bytes);
        ++writes;
        largestWrite = std::max(largestWrite, bytes.size());
    }
    std::string text;
    std::size_t writes = 0;
    std::size_t largestWrite = 0;
};

std::string streamed(SchemeId id, OutputFormat format, std::string_view bytes,
                     const StreamLimits& limits, CollectedOutput* output = nullptr)
{
    const platform::TextEncoding encoding =
        [&] {
            platform::Utf8Check check;
            check.feed(bytes);
            return check.finish();
        }()
            ? platform::TextEncoding::Utf8
            : platform::TextEncoding::Windows1251;
    platform::EditorTextDecoder decoder(encoding);
    ChunkedInput input(bytes, limits.readChunk);
    CollectedOutput own;
    CollectedOutput& out = output ? *output : own;
    highlightStream(Tokenizer::forScheme(id), format, "t", input, decoder, out, limits);
    return out.text;
}

// The three outputs of the whole text at once.
std::string whole(SchemeId id, OutputFormat format, std::string_view bytes)
{
    const std::string text =
        platform::editorTextFromBytes(QByteArray::fromStdString(std::string(bytes)))
            .utf8.toStdString();
    const Tokenizer& t = Tokenizer::forScheme(id);
    switch (format) {
    case OutputFormat::Html:
        return highlightToHtml(t.scheme(), text, "t");
    case OutputFormat::Rtf:
        return highlightToRtf(t.scheme(), text);
    case OutputFormat::Tokens:
        break;
    }
    std::string out;
    Tokenizer::Cursor c = t.begin();
    std::array<Token, 256> batch;
    while (std::size_t n = t.scan(text, c, batch)) {
        for (std::size_t i = 0; i < n; ++i) {
            out += std::to_string(batch[i].start) + ' ' + std::to_string(batch[i].length) + ' ' +
                   std::to_string(batch[i].value) + ' ' + std::to_string(batch[i].style) + '\n';
        }
    }
    return out;
}

// Empty when equal, else where the two first differ, with a little of both.
std::string difference(const std::string& actual, const std::string& expected)
{
    if (actual == expected) {
        return {};
    }
    const auto at = static_cast<std::size_t>(
        std::mismatch(actual.begin(), actual.begin() + std::min(actual.size(), expected.size()),
                      expected.begin())
            .first -
        actual.begin());
    const std::size_t from = at > 20 ? at - 20 : 0;
    return "differs at byte " + std::to_string(at) + ": \"" + actual.substr(from, 60) +
           "\" instead of \"" + expected.substr(from, 60) + "\"";
}

constexpr std::array kFormats = {OutputFormat::Tokens, OutputFormat::Html, OutputFormat::Rtf};

const char* nameOf(OutputFormat f)
{
    return f == OutputFormat::Tokens ? "tokens" : f == OutputFormat::Html ? "html" : "rtf";
}

// Small texts whose tokens reach far or whose bytes are easy to cut wrongly: comments and
// strings across chunks, CR LF cut between chunks, multi-byte characters, a byte order
// mark, Windows-1251, NUL bytes, an unclosed comment that runs to the end.
struct Sample
{
    const char* name;
    SchemeId scheme;
    std::string bytes;
};

const std::vector<Sample>& samples()
{
    static const std::vector<Sample> s = {
        {"rules", SchemeId::Css,
         "a.b, #c > d:hover {\r\n  color: #fff; margin: 1.5em 0 -2px;\r\n"
         "  font-family: \"Courier New\", 'it''s';\n}\r/* note */\n@media x { e { f: g } }"},
        {"cyrillic", SchemeId::Css,
         "/* \xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 */ \xd0\x96 { a: \"\xd1\x91\" }\r\n"
         "\xf0\x9f\x98\x80 \xe2\x82\xac"},
        {"bom", SchemeId::Css,
         "\xEF\xBB\xBF"
         "a { b: c }\n"},
        {"windows-1251", SchemeId::Css, "/* \xcf\xf0\xe8\xe2\xe5\xf2 */\r\n\xc6 { a: '\xb8' }\n"},
        {"bom and windows-1251", SchemeId::Css,
         "\xEF\xBB\xBF"
         "a { b: \xe6 }"},
        {"nul bytes", SchemeId::Html, "<p a=\"\0\">\0&amp;\0</p>\r"s},
        {"unclosed comment", SchemeId::Css, "a { }\n/* never closed\n\n b { c: d }"},
        {"page", SchemeId::Html,
         "<!DOCTYPE html>\r\n<html><head><style>\r\np { color: red }\r\n</style>\n"
         "<script>// x\nvar s = \"a\\\"b\"; /* c */ if (a < b) {}\n</script>\r"
         "<!-- comment -- > --></head><body><a href='x'>&nbsp;\xd0\xaf</a></body></html>\n"},
        {"line breaks only", SchemeId::Css, "\r\n\r\r\n\n\n\r"},
        {"empty", SchemeId::Css, ""},
    };
    return s;
}

TEST(HighlightStream, CutAtEveryChunkBoundaryGivesTheWholeTextsOutput)
{
    for (const Sample& sample : samples()) {
        for (OutputFormat format : kFormats) {
            const std::string expected = whole(sample.scheme, format, sample.bytes);
            // Chunks of one byte cut the input at every boundary; the tiny windows make
            // every token wait for more text and the window move on and grow.
            for (std::size_t chunk : {1, 2, 3, 5, 7, 64}) {
                for (std::size_t window : {1, 4, 32}) {
                    StreamLimits limits;
                    limits.readChunk = chunk;
                    limits.window = window;
                    limits.outputBuffer = 16;
                    EXPECT_EQ(
                        difference(streamed(sample.scheme, format, sample.bytes, limits), expected),
                        "")
                        << sample.name << ", " << nameOf(format) << ", chunk " << chunk
                        << ", window " << window;
                }
            }
        }
    }
}

TEST(HighlightStream, ReferenceFilesAtSmallChunksAndWindows)
{
    int files = 0;
    for (const auto& entry : fs::directory_iterator(HIGHLIGHT_REFERENCE_DIR)) {
        const fs::path& p = entry.path();
        if (p.extension() != ".css" && p.extension() != ".html") {
            continue;
        }
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        const std::string bytes = s.str();
        const SchemeId id = p.extension() == ".html" ? SchemeId::Html : SchemeId::Css;
        ++files;
        for (OutputFormat format : kFormats) {
            const std::string expected = whole(id, format, bytes);
            for (std::size_t chunk : {1, 13, 4096}) {
                StreamLimits limits;
                limits.readChunk = chunk;
                limits.window = 256;
                limits.outputBuffer = 512;
                EXPECT_EQ(difference(streamed(id, format, bytes, limits), expected), "")
                    << p.filename() << ", " << nameOf(format) << ", chunk " << chunk;
            }
        }
    }
    EXPECT_GT(files, 0) << "no reference files in " << HIGHLIGHT_REFERENCE_DIR;
}

TEST(HighlightStream, OutputGoesOutInPiecesOfBoundedSize)
{
    std::string bytes;
    // More than the reading side hands over at once, so the text crosses several blocks.
    while (bytes.size() < 700000) {
        bytes += "a.b > c { color: #abc; content: \"\xd0\xaf & <\" } /* \0 */\n"s;
    }
    StreamLimits limits;
    limits.outputBuffer = 4096;
    for (OutputFormat format : kFormats) {
        CollectedOutput out;
        EXPECT_EQ(difference(streamed(SchemeId::Css, format, bytes, limits, &out),
                             whole(SchemeId::Css, format, bytes)),
                  "")
            << nameOf(format);
        EXPECT_GT(out.writes, 10u) << nameOf(format);
        // A buffer fills up to its size and at most one writer call beyond it.
        EXPECT_LT(out.largestWrite, 4096u + 200000u) << nameOf(format);
    }
}

TEST(HighlightStream, ATokenLongerThanTheWindowGrowsItUpToTheLimit)
{
    // A comment of 100 kB needs 100 kB of look-ahead before its token is known.
    const std::string bytes = "a { }\n/*" + std::string(100000, 'x') + "*/ b { c: d }";
    StreamLimits limits;
    limits.readChunk = 1000;
    limits.window = 4096;
    limits.maxWindow = 256 << 10;
    for (OutputFormat format : kFormats) {
        EXPECT_EQ(difference(streamed(SchemeId::Css, format, bytes, limits),
                             whole(SchemeId::Css, format, bytes)),
                  "")
            << nameOf(format);
    }

    limits.maxWindow = 64 << 10;
    try {
        streamed(SchemeId::Css, OutputFormat::Html, bytes, limits);
        FAIL() << "a token beyond the limit was highlighted";
    } catch (const StreamError& e) {
        EXPECT_NE(std::string(e.what()).find("at byte 7 "), std::string::npos) << e.what();
    }
    // A word that long is refused the same way.
    EXPECT_THROW(streamed(SchemeId::Css, OutputFormat::Tokens, std::string(100000, 'w'), limits),
                 StreamError);
}

} // namespace
} // namespace ostinel::highlighting
