// Colour scheme files: the reading rules, the CR LF writing, and files on disk.

#include "gradient/io/SchemeFile.h"
#include "gradient/core/SchemeFormat.h"
#include "platform/core/LimitedFile.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <thread>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

using namespace gradient;

namespace {

// Whether a read or write succeeded; its message (empty on success) goes to `error`.
template <typename Result>
bool succeeded(const Result& result, QString& error)
{
    // The message is copied whether or not the operation failed. Callers check `error` only after
    // a failure, and on success it is empty.
    error = result.error();
    return bool(result);
}

using testsupport::readAll;
using testsupport::writeAll;

// A failed read becomes nullopt, so comparing with an expected list fails visibly instead of
// dereferencing an empty result.
std::optional<QStringList> entriesOf(const QString& path)
{
    const auto scheme = readSchemeFile(path);
    return scheme ? std::optional<QStringList>(scheme->entries) : std::nullopt;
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
    // CR LF, LF and a lone CR each end a line, and the final line needs no break. A break at the
    // very end adds no empty entry, but "\n\r" is two breaks because LF followed by CR is not a
    // pair. A NUL ends the text, dropping everything from it on, so a leading NUL gives an empty
    // list. Spaces and non-ASCII letters are kept untouched.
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
        // The case text is printed on failure to tell the cases apart.
        EXPECT_EQ(parseScheme(c.text), c.entries) << c.text.toStdString();
    }
}

TEST(SchemeFormat, EndsEveryLineWithCrLf)
{
    // Every entry, the last included, is followed by CR LF. An empty list gives an empty string,
    // while one empty entry gives "\r\n" alone; this matches parseScheme reading "" as {} and
    // "\r\n" as {""}.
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
    // Three entries of six characters plus CR LF each make 3 × 8 = 24 bytes.
    EXPECT_EQ(readAll(path).size(), 24);
    EXPECT_EQ(entriesOf(path), QStringList({"0000ff", "00ff00", "ff0000"}));

    // LF-only lines load the same and come back with CR LF; case is kept.
    writeAll(path, "FF0000\n0000ff");
    const auto mixed = entriesOf(path);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(*mixed, QStringList({"FF0000", "0000ff"}));
    // The LF-only file, loaded and saved again, comes back with CR LF after each line, including
    // the last line, which had no break.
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
    // Bytes that are not valid UTF-8 are read as Windows-1251, valid UTF-8 is read as UTF-8, and a
    // NUL ends the file. Each list must survive a save and a reload.
    const Case cases[] = {
        {"ff0000\r\n\xEA\xF0\xE0\xF1\xED\xFB\xE9\r\n", {"ff0000", "красный"}}, // Windows-1251
        {"ff0000\r\n\xD0\xBA\xD1\x80\r\n", {"ff0000", "кр"}},                  // UTF-8
        {QByteArray("ff0000\r\n\x00\xFF\xFE junk", 16), {"ff0000"}},           // NUL ends it
    };
    for (const Case& c : cases) {
        writeAll(path, c.bytes);
        const auto entries = entriesOf(path);
        ASSERT_TRUE(entries);
        EXPECT_EQ(*entries, c.entries);
        ASSERT_TRUE(writeSchemeFile(path, *entries));
        EXPECT_EQ(entriesOf(path), c.entries) << "the saved file reads back the same";
    }
    writeAll(path, "\xEA\xF0\r\n");
    // The save passes no source, yet the expected output is the original two bytes, not the
    // letters' UTF-8 form.
    ASSERT_TRUE(writeSchemeFile(path, *entriesOf(path)));
    EXPECT_EQ(readAll(path), QByteArray("\xEA\xF0\r\n")) << "Windows-1251 stays Windows-1251";
}

TEST(SchemeFile, FailuresNameTheFileAndChangeNothing)
{
    QTemporaryDir dir;
    QString error;
    const QString missing = dir.filePath(QStringLiteral("missing.grd"));
    EXPECT_FALSE(succeeded(readSchemeFile(missing), error));
    // Read failures must open with "Cannot open file" and the quoted path. Only the start is
    // checked, so the reason may follow.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot open file \"%1\"").arg(missing)))
        << error.toStdString();

    // A folder given as the file to read must fail with a message that names it.
    EXPECT_FALSE(succeeded(readSchemeFile(dir.path()), error));
    EXPECT_TRUE(error.contains(dir.path())) << error.toStdString();

    const QString huge = dir.filePath(QStringLiteral("huge.grd"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is one byte over kMaxSchemeFileSize. Only a "too large" message is accepted, so
        // the reader must refuse on size rather than fail some other way.
        ASSERT_TRUE(file.resize(kMaxSchemeFileSize + 1)); // sparse: costs no disk
    }
    EXPECT_FALSE(succeeded(readSchemeFile(huge), error));
    EXPECT_TRUE(error.contains(QStringLiteral("too large"))) << error.toStdString();

    const QString nowhere = dir.filePath(QStringLiteral("no-such-folder/x.grd"));
    // The parent folder does not exist, so creating the file fails. The check on the next lines
    // requires that no file is left behind.
    EXPECT_FALSE(succeeded(writeSchemeFile(nowhere, {"ff0000"}), error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot create file \"%1\"").arg(nowhere)))
        << error.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));

    // A name taken by a folder cannot be saved over; the folder stays as it was.
    const QString taken = dir.filePath(QStringLiteral("taken.grd"));
    // The folder gets a child so that it cannot be replaced as an empty entry. The child must
    // still exist after the failed save.
    ASSERT_TRUE(QDir().mkpath(taken + QStringLiteral("/inside")));
    EXPECT_FALSE(succeeded(writeSchemeFile(taken, {"ff0000"}), error));
    EXPECT_TRUE(QDir(taken + QStringLiteral("/inside")).exists());
}

TEST(SchemeFile, LinesComeBackByteForByteWhenTheListIsSavedUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.grd"));
    const QString saved = dir.filePath(QStringLiteral("out.grd"));
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QStringList entries;   // empty: not checked
        QByteArray savedBytes; // empty: the bytes themselves
    };
    // The source from reading lets a save restore the original bytes of unchanged lines. A leading
    // UTF-8 mark is kept. A second mark is read as U+FEFF opening the first line. For the byte
    // Windows-1251 leaves undefined, only the round trip is checked. LF or CR breaks come back as
    // CR LF, and a final line without a break gains one.
    const Case cases[] = {
        {"Windows-1251 that is also valid UTF-8",
         "ff0000\xD0\xB8\xD0\x81\r\n00ff00\r\n",
         {QStringLiteral("ff0000иЁ"), "00ff00"},
         {}},
        {"a UTF-8 mark before invalid UTF-8",
         "\xEF\xBB\xBF"
         "ff0000\r\n\xEA\xF0\r\n",
         {"ff0000", QStringLiteral("кр")},
         {}},
        {"a UTF-8 mark before UTF-8",
         "\xEF\xBB\xBF"
         "ff0000\r\n\xD0\xBA\r\n",
         {"ff0000", QStringLiteral("к")},
         {}},
        {"invalid UTF-8 among colours",
         "\xC3\x28\r\nff0000\r\n",
         {QStringLiteral("Г("), "ff0000"},
         {}},
        {"the byte Windows-1251 leaves undefined", "\x98\xEA\r\n0000ff\r\n", {}, {}},
        {"LF line ends",
         "ff0000\n\xD0\xB8\n",
         {"ff0000", QStringLiteral("и")},
         "ff0000\r\n\xD0\xB8\r\n"},
        {"CR line ends, no break at the end",
         "\xEA\xF0\r0000ff",
         {QStringLiteral("кр"), "0000ff"},
         "\xEA\xF0\r\n0000ff\r\n"},
        {"a second UTF-8 mark opens the first line",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "ff0000\r\n",
         {QString(QChar(0xFEFF)) + QStringLiteral("ff0000")},
         {}},
        {"a second UTF-8 mark alone",
         "\xEF\xBB\xBF\xEF\xBB\xBF",
         {QString(QChar(0xFEFF))},
         "\xEF\xBB\xBF\xEF\xBB\xBF\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(path, c.bytes);
        const auto scheme = readSchemeFile(path);
        ASSERT_TRUE(scheme);
        if (!c.entries.isEmpty()) {
            EXPECT_EQ(scheme->entries, c.entries);
        }
        // Passing scheme->source is what lets untouched lines be written back in their original
        // encoding.
        ASSERT_TRUE(writeSchemeFile(saved, scheme->entries, scheme->source));
        // Cases with no savedBytes must reproduce the input exactly. The others show the CR LF
        // line ends that saving imposes.
        EXPECT_EQ(readAll(saved), c.savedBytes.isEmpty() ? c.bytes : c.savedBytes);
    }

    // Moved lines keep their bytes; a new colour is plain ASCII.
    writeAll(path, "\xD0\xB8\r\n\xEA\xF0\r\n");
    const auto scheme = readSchemeFile(path);
    ASSERT_TRUE(scheme);
    QStringList entries = scheme->entries;
    std::reverse(entries.begin(), entries.end());
    entries << QStringLiteral("ff0000");
    ASSERT_TRUE(writeSchemeFile(saved, entries, scheme->source));
    // The two lines are swapped, yet each keeps its own bytes: the UTF-8 line stays UTF-8 and the
    // Windows-1251 line stays Windows-1251. The new colour is written as plain ASCII. Bytes
    // therefore follow each line, not its position.
    EXPECT_EQ(readAll(saved), QByteArray("\xEA\xF0\r\n\xD0\xB8\r\nff0000\r\n"));
}

#if defined(Q_OS_UNIX)
TEST(SchemeFile, PipesAndDevicesAreRefusedOrReadWithinTheLimit)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.grd"));
    // mkfifo returns 0 on success. The pipe is created with owner-only read and write.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString error;
    // Nothing writes to the pipe: opening it would wait for ever.
    EXPECT_FALSE(succeeded(readSchemeFile(fifo), error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot open file \"%1\"").arg(fifo)));
    EXPECT_TRUE(error.contains(platform::notRegularReason())) << error.toStdString();
    // A device reports no size and never ends.
    EXPECT_FALSE(succeeded(readSchemeFile(QStringLiteral("/dev/zero")), error));
    EXPECT_TRUE(error.contains(platform::notRegularReason())) << error.toStdString();

    // The command line reads pipes and devices, up to the same limit.
    EXPECT_FALSE(
        succeeded(readSchemeFile(QStringLiteral("/dev/zero"), SchemeSource::AnyFile), error));
    // With SchemeSource::AnyFile, /dev/zero is read but stopped at the size limit, giving the same
    // "too large" message as a big regular file.
    EXPECT_TRUE(error.contains(QStringLiteral("too large"))) << error.toStdString();
    // Opening a pipe for writing blocks until a reader opens it, so the writer must run on its own
    // thread while readSchemeFile opens and reads. When the writer closes its end, the reader sees
    // the end of the data.
    std::thread writer([&fifo] {
        QFile pipe(fifo);
        if (pipe.open(QIODevice::WriteOnly)) {
            pipe.write("ff0000\n0000ff\n");
        }
    });
    const auto piped = readSchemeFile(fifo, SchemeSource::AnyFile);
    // The thread is joined only after the read returns; joining first would wait for a reader that
    // never comes.
    writer.join();
    ASSERT_TRUE(piped) << piped.error().toStdString();
    EXPECT_EQ(piped->entries, QStringList({"ff0000", "0000ff"}));
}
#endif
