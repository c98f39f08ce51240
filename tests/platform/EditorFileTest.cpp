// Reading a file into the editor's text and writing it back: encodings, byte order mark,
// line breaks, refusals with their messages, failures that must change nothing.

#include "platform/core/EditorFile.h"

#include "platform/core/LimitedFile.h"
#include "platform/core/TextFile.h"

#include "tests/support/EditorTextFixtures.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using platform::EditorFile;
using platform::TextEncoding;
using testsupport::readAll;

namespace {

QByteArray bytesOf(const std::string& s)
{
    return QByteArray::fromStdString(s);
}

} // namespace

TEST(EditorFile, EveryFileOfTheTableReadsAsItsTextAndWritesBackToTheSameText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.css"));
    // For each fixture, the file is read, its text, encoding and byte order mark are checked, it
    // is written back, and a fresh EditorFile must read the same text, encoding and mark. So
    // writing keeps what reading found.
    for (const fixtures::EditorTextCase& c : fixtures::editorTextCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::writeFileBytes(path, bytesOf(c.bytes)));
        EditorFile file;
        const auto text = file.read(path);
        ASSERT_TRUE(text) << text.error().toStdString();
        EXPECT_EQ(*text, bytesOf(c.text));
        const auto encoding = c.utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1251;
        EXPECT_EQ(file.encoding(), encoding);
        EXPECT_EQ(file.hasBom(), c.hadBom);

        ASSERT_TRUE(file.write(path, *text));
        EditorFile again;
        // value_or turns a failed read into a mismatch instead of a dereference of the error.
        EXPECT_EQ(again.read(path).value_or(QByteArray("<unreadable>")), *text);
        EXPECT_EQ(again.encoding(), encoding);
        EXPECT_EQ(again.hasBom(), c.hadBom);
    }
}

TEST(EditorFile, WritesCrLfTextAsItIsAndANewFileAsUtf8WithoutMark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("style.css"));
    // With no prior read, writing gives UTF-8 without a mark and passes CR LF text through
    // unchanged.
    EditorFile file;
    ASSERT_TRUE(file.write(path, "xa {\r\ncolor: red }\r\n/* \xD1\x91 */\r\n"));
    EXPECT_EQ(readAll(path), QByteArray("xa {\r\ncolor: red }\r\n/* \xD1\x91 */\r\n"));
    EXPECT_EQ(file.encoding(), TextEncoding::Utf8);
}

// Reading turns every line break into CR LF, and writing converts back to the break that was
// found. In "a\nb\r\nc\n", two LF against one CR LF makes Lf, so line b is written with LF too. A
// tie goes to the first break seen. With no break at all, the result is CrLf.
TEST(EditorFile, LineBreaksAreWrittenBackAsTheyWereRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("breaks.css"));
    struct Row
    {
        const char* what;
        QByteArray onDisk;
        platform::LineBreak found;
        QByteArray writtenBack; // after a line typed at the start ("x" + CR LF)
    };
    const Row rows[] = {
        {"LF", "a {\n}\n", platform::LineBreak::Lf, "x\na {\n}\n"},
        {"CR LF", "a {\r\n}\r\n", platform::LineBreak::CrLf, "x\r\na {\r\n}\r\n"},
        {"CR", "a {\r}\r", platform::LineBreak::Cr, "x\ra {\r}\r"},
        {"none at the end, LF", "a {\n}", platform::LineBreak::Lf, "x\na {\n}"},
        {"no break at all", "a { }", platform::LineBreak::CrLf, "x\r\na { }"},
        {"empty", "", platform::LineBreak::CrLf, "x\r\n"},
        // Mixed: the break most lines end with; the odd line takes it too.
        {"mostly LF", "a\nb\r\nc\n", platform::LineBreak::Lf, "x\na\nb\nc\n"},
        {"mostly CR LF", "a\r\nb\nc\r\n", platform::LineBreak::CrLf, "x\r\na\r\nb\r\nc\r\n"},
        {"a tie goes to the first", "a\nb\r\n", platform::LineBreak::Lf, "x\na\nb\n"},
        {"Windows-1251 with LF", "\xF6\n\xE2\n", platform::LineBreak::Lf, "x\n\xF6\n\xE2\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(platform::writeFileBytes(path, row.onDisk));
        EditorFile file;
        const auto text = file.read(path);
        ASSERT_TRUE(text) << text.error().toStdString();
        // In the editor's text, every LF must be part of a CR LF.
        EXPECT_FALSE(text->contains("\n") && text->count("\r\n") != text->count("\n"))
            << "the editor's text has CR LF breaks";
        EXPECT_EQ(file.lineBreak(), row.found);
        ASSERT_TRUE(file.write(path, "x\r\n" + *text));
        EXPECT_EQ(readAll(path), row.writtenBack);
    }
}

// Text read from Windows-1251 is written back in it byte for byte. Characters outside the code
// page switch the file, and the EditorFile, to UTF-8.
TEST(EditorFile, Windows1251FileIsWrittenBackInItsEncodingUnlessCharactersWouldBeLost)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("legacy.css"));
    // "/* цвет */" and a rule, in Windows-1251 with CR LF.
    const QByteArray legacy("/* \xF6\xE2\xE5\xF2 */\r\np { color: red }");
    ASSERT_TRUE(platform::writeFileBytes(path, legacy));
    EditorFile file;
    const auto text = file.read(path);
    ASSERT_TRUE(text);
    EXPECT_EQ(QString::fromUtf8(*text), QStringLiteral("/* цвет */\r\np { color: red }"));
    EXPECT_EQ(file.encoding(), TextEncoding::Windows1251);

    ASSERT_TRUE(file.write(path, *text));
    EXPECT_EQ(readAll(path), legacy);

    // A character the code page lacks is not lost: the file is written as UTF-8 then, and
    // stays UTF-8 from there on.
    const QByteArray wider = QStringLiteral("€✓").toUtf8() + *text;
    ASSERT_TRUE(file.write(path, wider));
    EXPECT_EQ(file.encoding(), TextEncoding::Utf8);
    EditorFile again;
    EXPECT_EQ(again.read(path).value_or(QByteArray("<unreadable>")), wider);
}

// Each case first reads a Windows-1251 file successfully. The refused read must then leave that
// encoding in place. The limit of 16 makes the 17-byte file too large. The FIFO and /dev/zero are
// refused as not regular files, so the read neither waits nor runs for ever.
TEST(EditorFile, RefusedReadsSayWhyAndChangeNothing)
{
    QTemporaryDir dir;
    const QString legacy = dir.filePath(QStringLiteral("legacy.css"));
    ASSERT_TRUE(platform::writeFileBytes(legacy, "\xF6"));
    const QString fifo = dir.filePath(QStringLiteral("pipe.css"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = dir.filePath(QStringLiteral("big.css"));
    ASSERT_TRUE(platform::writeFileBytes(big, QByteArray(17, 'x')));

    const QString cannotRead = QStringLiteral("File '%1' cannot be opened for reading");
    const QString notRegular = cannotRead + QStringLiteral(". ") + platform::notRegularReason();
    const struct
    {
        QString path;
        QString message; // %1: the path
    } cases[] = {
        {dir.filePath(QStringLiteral("missing.css")), cannotRead},
        {dir.path(), cannotRead},
        // Refused without waiting for a writer, and without reading for ever.
        {fifo, notRegular},
        {QStringLiteral("/dev/zero"), notRegular},
        {big, QStringLiteral("Файл «%1» слишком велик для редактирования")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EditorFile file;
        ASSERT_TRUE(file.read(legacy));
        const auto text = file.read(c.path, 16);
        EXPECT_FALSE(text);
        // The message shows the path with native separators.
        EXPECT_EQ(text.error(), c.message.arg(QDir::toNativeSeparators(c.path)));
        EXPECT_EQ(file.encoding(), TextEncoding::Windows1251);
    }
}

TEST(EditorFile, FailedWriteLeavesTheOldFileWholeAndTheEncoding)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("style.css"));
    ASSERT_TRUE(platform::writeFileBytes(path, "old content \xF6"));
    EditorFile file;
    ASSERT_TRUE(file.read(path));

    // The file system refuses anything past 64 bytes, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Characters the code page lacks, which would make the file UTF-8 had it been written.
    const auto result = file.write(path, QByteArray(4096, 'x') + "€");
    const bool savedOk = bool(result);
    const QString error = result.error();
    // The limit is restored before any check, so nothing after this runs under 64 bytes.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(savedOk);
    EXPECT_TRUE(error.startsWith(
        QStringLiteral("Cannot create file \"%1\". ").arg(QDir::toNativeSeparators(path))))
        << error.toStdString();
    // The old bytes, the Windows-1251 encoding and a folder holding only style.css show that the
    // failed write changed nothing and left no other file behind.
    EXPECT_EQ(readAll(path), QByteArray("old content \xF6"));
    EXPECT_EQ(file.encoding(), TextEncoding::Windows1251);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("style.css")});
}

TEST(EditorFile, NulBytesSurviveAReadAndWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odd.css"));
    // The explicit length keeps the two NUL bytes, which a plain C string would cut off at the
    // first.
    const QByteArray bytes("a\0b {}\r\n\0", 9);
    ASSERT_TRUE(platform::writeFileBytes(path, bytes));
    EditorFile file;
    const auto text = file.read(path);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 9);
    ASSERT_TRUE(file.write(path, *text));
    EXPECT_EQ(readAll(path), bytes);
}
