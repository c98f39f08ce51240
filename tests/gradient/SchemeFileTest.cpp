// Colour scheme files: the reading rules, the CR LF writing, and files on disk.

#include "gradient/io/SchemeFile.h"
#include "gradient/core/SchemeFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gradient;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(SchemeFormat, ReadsEveryKindOfLineEnd)
{
    struct Case
    {
        QString text;
        QStringList entries;
    };
    const QStringList two = {"FF0000", "0000ff"};
    const Case cases[] = {
        {"FF0000\r\n0000ff\r\n", two},
        {"FF0000\n0000ff\n", two},
        {"FF0000\r0000ff\r", two},
        {"FF0000\r\n0000ff", two},
        {"FF0000\n\r0000ff\r\n", {"FF0000", "", "0000ff"}}, // LF then CR: an empty line
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"", {}},
        {QStringLiteral("ff0000\r\n") + QChar(u'\0') + "00ff00\r\n", {"ff0000"}},
        {QString(QChar(u'\0')) + "00ff00", {}},
        {" ff0000 \r\nзелёный\r\n", {" ff0000 ", "зелёный"}}, // kept as they are
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseScheme(c.text), c.entries) << c.text.toStdString();
    }
}

TEST(SchemeFormat, EndsEveryLineWithCrLf)
{
    EXPECT_EQ(formatScheme({"0000ff", "00ff00", "ff0000"}),
              QStringLiteral("0000ff\r\n00ff00\r\nff0000\r\n"));
    EXPECT_EQ(formatScheme({}), QString());
    EXPECT_EQ(formatScheme({""}), QStringLiteral("\r\n"));
}

TEST(SchemeFile, SavesAndLoadsByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("start.grd"));
    ASSERT_TRUE(writeSchemeFile(path, {"0000ff", "00ff00", "ff0000"}));
    EXPECT_EQ(readAll(path), QByteArray("0000ff\r\n00ff00\r\nff0000\r\n"));
    EXPECT_EQ(readAll(path).size(), 24);
    EXPECT_EQ(readSchemeFile(path), QStringList({"0000ff", "00ff00", "ff0000"}));

    // LF-only lines load the same and come back with CR LF; case is kept.
    writeAll(path, "FF0000\n0000ff");
    const auto mixed = readSchemeFile(path);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(*mixed, QStringList({"FF0000", "0000ff"}));
    ASSERT_TRUE(writeSchemeFile(path, *mixed));
    EXPECT_EQ(readAll(path), QByteArray("FF0000\r\n0000ff\r\n"));
}

TEST(SchemeFile, KeepsLinesThatAreNoColoursInTheirOwnEncoding)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("words.grd"));
    struct Case
    {
        QByteArray bytes;
        QStringList entries;
    };
    const Case cases[] = {
        {"ff0000\r\n\xEA\xF0\xE0\xF1\xED\xFB\xE9\r\n", {"ff0000", "красный"}}, // Windows-1251
        {"ff0000\r\n\xD0\xBA\xD1\x80\r\n", {"ff0000", "кр"}},                  // UTF-8
        {QByteArray("ff0000\r\n\x00\xFF\xFE junk", 16), {"ff0000"}},           // NUL ends it
    };
    for (const Case& c : cases) {
        writeAll(path, c.bytes);
        const auto entries = readSchemeFile(path);
        ASSERT_TRUE(entries);
        EXPECT_EQ(*entries, c.entries);
        ASSERT_TRUE(writeSchemeFile(path, *entries));
        EXPECT_EQ(readSchemeFile(path), c.entries) << "the saved file reads back the same";
    }
    writeAll(path, "\xEA\xF0\r\n");
    ASSERT_TRUE(writeSchemeFile(path, *readSchemeFile(path)));
    EXPECT_EQ(readAll(path), QByteArray("\xEA\xF0\r\n")) << "Windows-1251 stays Windows-1251";
}

TEST(SchemeFile, FailuresNameTheFileAndChangeNothing)
{
    QTemporaryDir dir;
    QString error;
    const QString missing = dir.filePath(QStringLiteral("missing.grd"));
    EXPECT_FALSE(readSchemeFile(missing, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot open file \"%1\"").arg(missing)))
        << error.toStdString();

    EXPECT_FALSE(readSchemeFile(dir.path(), &error));
    EXPECT_TRUE(error.contains(dir.path())) << error.toStdString();

    const QString huge = dir.filePath(QStringLiteral("huge.grd"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kMaxSchemeFileSize + 1)); // sparse: costs no disk
    }
    EXPECT_FALSE(readSchemeFile(huge, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("too large"))) << error.toStdString();

    const QString nowhere = dir.filePath(QStringLiteral("no-such-folder/x.grd"));
    EXPECT_FALSE(writeSchemeFile(nowhere, {"ff0000"}, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot create file \"%1\"").arg(nowhere)))
        << error.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));

    // A name taken by a folder cannot be saved over; the folder stays as it was.
    const QString taken = dir.filePath(QStringLiteral("taken.grd"));
    ASSERT_TRUE(QDir().mkpath(taken + QStringLiteral("/inside")));
    EXPECT_FALSE(writeSchemeFile(taken, {"ff0000"}, &error));
    EXPECT_TRUE(QDir(taken + QStringLiteral("/inside")).exists());
}
