// The recovery files: what they keep, who may see them, and which program owns them.
// Not a Qt test binary (one thread), so a child process can play a program that dies.

#include "stylesheet-editor/recovery/RecoveryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ostinel::recovery;
using platform::TextEncoding;

namespace {

// The permission bits of a path, setuid, setgid and sticky included, without the file-type bits; a
// failed stat is reported and leaves the mode 0, so the checks that use it fail too.
mode_t modeOf(const QString& path)
{
    struct stat st
    {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

// A child that writes its recovery file and is then killed with SIGKILL, as a logout or
// the out-of-memory killer would end it.
void killedWriter(const QString& folder, const RecoveredText& text)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Only the child writes; SIGKILL ends it at once, so no destructor or exit handler runs and
    // its file stays as a dead program would leave it.
    if (child == 0) {
        RecoverySlot slot(folder);
        // A failed write exits with status 1 instead of the signal, so the parent's WIFSIGNALED
        // check fails with its message.
        if (!slot.write(text)) {
            ::_exit(1);
        }
        ::raise(SIGKILL);
    }
    int status = 0;
    // The parent reaps the child; only a death by signal counts as the file having been written.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not write its file";
}

} // namespace

TEST(RecoveryFiles, KeepTheTextItsFileAndItsEncoding)
{
    // The cases cover a non-UTF-8 encoding, text holding a line that looks like a header, an
    // embedded NUL kept by the explicit length of 10, empty text with no path, and two cases that
    // also carry a page with its own encoding and line break.
    const RecoveredText cases[] = {
        {QStringLiteral("/home/u/site.css"), TextEncoding::Utf8, false,
         QByteArray("a { color: red }\r\n/* цвет € 中 */")},
        {QStringLiteral("/home/u/старый.css"), TextEncoding::Windows1251, false,
         QByteArray("b { }\n{\"format\":1}\n")},
        {QString(), TextEncoding::Utf8, true, QByteArray("nul \0 kept", 10)},
        {QString(), TextEncoding::Utf8, false, QByteArray()},
        // With the page's unsaved text, and a copy that holds the page alone.
        {QStringLiteral("/x/lf.css"), TextEncoding::Utf8, false, QByteArray("lf"),
         platform::LineBreak::Lf, true,
         RecoveredPage{QStringLiteral("/x/Образец.htm"), TextEncoding::Windows1251, false,
                       platform::LineBreak::CrLf, QByteArray("<p>\r\n")}},
        {QString(), TextEncoding::Utf8, false, QByteArray(), platform::LineBreak::CrLf, false,
         RecoveredPage{QStringLiteral("/x/page.htm"), TextEncoding::Utf8, true,
                       platform::LineBreak::Lf, QByteArray()}},
    };
    for (const RecoveredText& text : cases) {
        // Encoding then decoding must give back an equal value, not merely one that decodes.
        const auto back = decodeRecovery(encodeRecovery(text));
        ASSERT_TRUE(back) << text.path.toStdString();
        EXPECT_EQ(*back, text) << text.path.toStdString();
    }
    // Not ours, another format, or cut short: left alone rather than offered half.
    const QByteArray whole = encodeRecovery(cases[0]);
    // The header's byte count must match exactly: whole.chopped(1) is one byte short and whole +
    // 'x' one byte long, and both are refused, as are an empty input, an unfinished header, an
    // array header and a header of format 2.
    for (const QByteArray& broken :
         {QByteArray(), QByteArray("{\n"), QByteArray("[]\nx"),
          QByteArray("{\"format\":2,\"bytes\":1}\nx"), whole.chopped(1), whole + 'x'}) {
        EXPECT_FALSE(decodeRecovery(broken)) << broken.toStdString();
    }
}

TEST(RecoveryFiles, ArePrivateAndWrittenWhole)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("state/Harvok/Ostinel"));
    // The folder is three levels below a fresh home that does not hold them yet.
    RecoverySlot slot(folder);
    EXPECT_FALSE(QFileInfo::exists(folder)) << "nothing is made before the first write";

    const RecoveredText first{QStringLiteral("/x/site.css"), TextEncoding::Utf8, false,
                              QByteArray("first")};
    ASSERT_TRUE(slot.write(first));
    // 0700 and 0600: only the owning user may enter the folder or read and write the file.
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(slot.path()), 0600u);
    const RecoveredText second{first.path, first.encoding, false, QByteArray("second")};
    // A second write to the same slot replaces the first text, and the file keeps its private mode
    // after it.
    ASSERT_TRUE(slot.write(second));
    EXPECT_EQ(modeOf(slot.path()), 0600u);
    QFile file(slot.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file reads back as the second text whole, not as a mix of the two writes.
    EXPECT_EQ(decodeRecovery(file.readAll()), second);
    // Only the file and its lock: no temporary file stays beside them.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);

    slot.remove();
    EXPECT_FALSE(QFileInfo::exists(slot.path()));
}

TEST(RecoveryFiles, OnlyTheFilesOfProgramsThatAreGoneAreTaken)
{
    QTemporaryDir folder;
    const RecoveredText lost{QStringLiteral("/x/lost.css"), TextEncoding::Windows1251, false,
                             QByteArray("typed before the kill")};
    // The killed child leaves behind a file whose writer is gone.
    killedWriter(folder.path(), lost);

    // A live program's file: this process's own slot, held by its lock.
    RecoverySlot live(folder.path());
    // This process's slot lives on while takeOrphans runs below, so its file must be passed over.
    ASSERT_TRUE(live.write({QStringLiteral("/x/live.css"), TextEncoding::Utf8, false,
                            QByteArray("still being edited")}));

    // Only the dead writer's file is taken; text() already gives its path, and readText() returns
    // the whole value the child wrote.
    std::vector<Orphan> orphans = takeOrphans(folder.path());
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].text().path, lost.path);
    EXPECT_TRUE(orphans[0].text().utf8.isEmpty()) << "the text is read only when wanted";
    EXPECT_EQ(orphans[0].readText(), lost);

    // While one start holds it, a second start does not get it too.
    EXPECT_TRUE(takeOrphans(folder.path()).empty());

    // With the orphan discarded and released, a new call finds nothing left to take, while the
    // live slot's file is still in place.
    orphans[0].discard();
    orphans.clear();
    EXPECT_TRUE(takeOrphans(folder.path()).empty());
    EXPECT_TRUE(QFileInfo::exists(live.path())) << "the live program's file was touched";
}

TEST(RecoveryFiles, BadCopiesAreSetAsideOnceAndNeverReadWhole)
{
    QTemporaryDir folder;
    // A valid copy, used as the one good file and as the target of the link.
    const QByteArray good = encodeRecovery(
        {QStringLiteral("/x/a.css"), TextEncoding::Utf8, false, QByteArray("kept text")});
    // at gives a path inside the temporary folder; write makes a regular file with exactly these
    // bytes and stops the test if it cannot.
    const auto at = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(at(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    struct Row
    {
        const char* name;
        std::function<void()> make;
    };
    // Each row makes one bad entry under its .recovery name: an empty file, twelve bytes with no
    // header, a valid copy three bytes short or four bytes long, an oversized copy, a FIFO, and a
    // symbolic link to a valid copy.
    const Row rows[] = {
        {"empty.recovery", [&] { write("empty.recovery", QByteArray()); }},
        {"junk.recovery",
         [&] {
             write("junk.recovery", QByteArray("\x7f"
                                               "ELF junk\n\x01\x02",
                                               12));
         }},
        {"truncated.recovery", [&] { write("truncated.recovery", good.chopped(3)); }},
        {"longer.recovery", [&] { write("longer.recovery", good + "more"); }},
        // 300 MB by its header and its size, sparse: nothing is written, nothing is read.
        {"oversized.recovery",
         [&] {
             // 300 × 1024 × 1024 = 314,572,800 bytes; truncate grows the file to the header plus
             // that many, so header and size agree and the copy is set aside even so.
             const qint64 size = qint64(300) * 1024 * 1024;
             QByteArray header =
                 "{\"format\":1,\"path\":\"/x/big.css\",\"bytes\":" + QByteArray::number(size) +
                 "}\n";
             write("oversized.recovery", header);
             ASSERT_EQ(::truncate(QFile::encodeName(at("oversized.recovery")).constData(),
                                  header.size() + size),
                       0);
         }},
        {"fifo.recovery",
         [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo.recovery")).constData(), 0600), 0); }},
        // A link could point anywhere, another user's file included: never followed.
        {"link.recovery",
         [&] {
             write("target.txt", good);
             ASSERT_TRUE(QFile::link(at("target.txt"), at("link.recovery")));
         }},
    };
    for (const Row& row : rows) {
        row.make();
    }
    write("good.recovery", good);

    QStringList setAside;
    // setAside collects the new path of each file moved away; the call returns here although a
    // FIFO with no writer lies among the files.
    std::vector<Orphan> orphans = takeOrphans(folder.path(), &setAside);
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].readText()->utf8, QByteArray("kept text"));
    setAside.sort();
    QStringList expected;
    for (const Row& row : rows) {
        expected << at(row.name) + QStringLiteral(".bad");
        // exists follows links, so isSymLink is asked too, to catch a link left at the old name.
        EXPECT_FALSE(QFileInfo::exists(at(row.name)) || QFileInfo(at(row.name)).isSymLink())
            << row.name;
        // The moved link is judged by isSymLink, since exists alone would judge it by its target.
        EXPECT_TRUE(QFileInfo(at(row.name) + QStringLiteral(".bad")).isSymLink() ||
                    QFileInfo::exists(at(row.name) + QStringLiteral(".bad")))
            << row.name;
    }
    expected.sort();
    EXPECT_EQ(setAside, expected);
    // Setting the link aside moved the link itself; the file it pointed to keeps its full size.
    EXPECT_EQ(QFile(at("target.txt")).size(), good.size()) << "the link's target is untouched";

    // Set aside once: the next start finds nothing more to say.
    orphans.clear();
    QStringList again;
    // With the first vector cleared, the good copy can be taken again, and the bad ones, now named
    // .bad, are not reported a second time.
    EXPECT_EQ(takeOrphans(folder.path(), &again).size(), 1u);
    EXPECT_TRUE(again.isEmpty());
}

TEST(RecoveryFiles, ACopyChangedAfterItsHeaderWasReadGivesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("x.recovery"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encodeRecovery({QString(), TextEncoding::Utf8, false, QByteArray("text")}));
    file.close();
    // takeOrphans reads the header now; the file is then cut to 5 bytes before the body is read.
    std::vector<Orphan> orphans = takeOrphans(folder.path());
    ASSERT_EQ(orphans.size(), 1u);
    ASSERT_TRUE(QFile::resize(path, 5));
    // The body no longer agrees with its header, so readText gives nothing rather than a partial
    // text.
    EXPECT_FALSE(orphans[0].readText());
    // setAside moves the orphan's file to the .bad name and returns that new path.
    const QString bad = orphans[0].setAside();
    EXPECT_EQ(bad, path + QStringLiteral(".bad"));
    EXPECT_TRUE(QFileInfo::exists(bad));
}
