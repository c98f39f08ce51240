// The editor's text from a file's bytes, over the shared table of files: the whole-file
// call, the encoding decision and the string decoding that files read as QString use.

#include "platform/core/EditorText.h"
#include "platform/core/TextFile.h"

#include "tests/support/EditorTextFixtures.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

QByteArray bytesOf(const std::string& s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

} // namespace

TEST(EditorText, EveryFileOfTheTableGivesItsText)
{
    for (const fixtures::EditorTextCase& c : fixtures::editorTextCases()) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = bytesOf(c.bytes);
        const TextEncoding encoding = c.utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1251;

        const EditorText text = editorTextFromBytes(bytes);
        EXPECT_EQ(text.utf8, bytesOf(c.text));
        EXPECT_EQ(text.encoding, encoding);
        EXPECT_EQ(text.hadBom, c.hadBom);

        bool bom = !c.hadBom;
        EXPECT_EQ(fileEncoding(bytes, &bom), encoding);
        EXPECT_EQ(bom, c.hadBom);

        // Decoding to a string makes the same choices; only the line breaks stay as they
        // were until the string is normalised.
        const DecodedText decoded = decodeText(bytes);
        EXPECT_EQ(decoded.encoding, encoding);
        EXPECT_EQ(decoded.hadBom, c.hadBom);
        EXPECT_EQ(normaliseToCrLf(decoded.text).toUtf8(), bytesOf(c.text));
    }
}

TEST(EditorText, AFileLargerThanOneReadIsDecodedWhole)
{
    // More than a megabyte goes through the decoder in several pieces; letters and line
    // breaks fall across every kind of boundary between them.
    std::string bytes;
    std::string expected;
    for (int i = 0; i < 60000; ++i) {
        bytes += "abcdefg\n\xd0\x96"
                 "12345678\r";
        expected += "abcdefg\r\n\xd0\x96"
                    "12345678\r\n";
    }
    const EditorText text = editorTextFromBytes(bytesOf(bytes));
    EXPECT_EQ(text.encoding, TextEncoding::Utf8);
    EXPECT_EQ(text.utf8, bytesOf(expected));

    // Windows-1251 grows: one byte becomes two, a lone CR becomes CR LF.
    const std::string legacy(1 << 21, '\xf6');
    const EditorText cyrillic = editorTextFromBytes(bytesOf(legacy + "\r"));
    EXPECT_EQ(cyrillic.encoding, TextEncoding::Windows1251);
    ASSERT_EQ(cyrillic.utf8.size(), qsizetype(2 * legacy.size() + 2));
    EXPECT_TRUE(cyrillic.utf8.startsWith("\xd1\x86\xd1\x86"));
    EXPECT_TRUE(cyrillic.utf8.endsWith("\xd1\x86\r\n"));
}
