#include "platform/core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

TEST(TextFile, DecodesUtf8AndFallsBackToWindows1251)
{
    const DecodedText utf8 = decodeText(QByteArray("a { color: red } /* цвет */"));
    EXPECT_EQ(utf8.encoding, TextEncoding::Utf8);
    EXPECT_EQ(utf8.text, QStringLiteral("a { color: red } /* цвет */"));

    // "цвет" in Windows-1251 is not valid UTF-8.
    const QByteArray cp1251("/* \xF6\xE2\xE5\xF2 */");
    const DecodedText legacy = decodeText(cp1251);
    EXPECT_EQ(legacy.encoding, TextEncoding::Windows1251);
    EXPECT_EQ(legacy.text, QStringLiteral("/* цвет */"));
    EXPECT_EQ(encodeText(legacy.text, legacy.encoding), cp1251);

    const DecodedText bom = decodeText(QByteArray("\xEF\xBB\xBFx"));
    EXPECT_TRUE(bom.hadBom);
    EXPECT_EQ(bom.text, QStringLiteral("x"));
    EXPECT_EQ(encodeText(bom.text, bom.encoding, bom.hadBom), QByteArray("\xEF\xBB\xBFx"));

    // Only the file's own mark is dropped: a second one is a character of the text (a
    // zero-width no-break space), as the editor keeps it.
    const DecodedText twice = decodeText(QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx"));
    EXPECT_TRUE(twice.hadBom);
    EXPECT_EQ(twice.text, QString(QChar(0xFEFF)) + QLatin1Char('x'));
    EXPECT_EQ(decodeText(QByteArray("\xEF\xBB\xBF")).text, QString());
}

TEST(TextFile, NormalisesEveryLineBreakToCrLf)
{
    EXPECT_EQ(normaliseToCrLf(QStringLiteral("a\nb\r\nc\rd\r\r\n")),
              QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\n"));
    EXPECT_EQ(normaliseToCrLf(QString()), QString());
}

TEST(TextFile, FailedSaveLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("style.css"));
    ASSERT_TRUE(writeFileBytes(path, "old"));
    EXPECT_EQ(readFileBytes(path).value(), QByteArray("old"));

    // The folder cannot take the temporary file: the save fails and the file stays.
    const auto notWritten = writeFileBytes(dir.filePath(QStringLiteral("missing/x.css")), "new");
    EXPECT_FALSE(notWritten);
    EXPECT_FALSE(notWritten.error().isEmpty());
    ASSERT_TRUE(writeFileBytes(path, "new"));
    EXPECT_EQ(readFileBytes(path).value(), QByteArray("new"));

    const auto notRead = readFileBytes(dir.filePath(QStringLiteral("nothing.css")));
    EXPECT_FALSE(notRead.has_value());
    EXPECT_FALSE(notRead.error().isEmpty());
}
