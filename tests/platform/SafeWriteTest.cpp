// Saving keeps the file what it was, checked on real files: another user's file, hard
// links, symbolic links, a folder the writer may not create files in, and a disk that
// fills part-way through a write. Not a Qt test binary: one thread, so a child process
// can take another user's identity safely after fork().

#include "platform/core/SafeWrite.h"

#include "tests/support/FullDisk.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using testsupport::FullDisk;
using testsupport::readAll;
using testsupport::writeAll;

namespace {

struct stat statOf(const QString& path)
{
    struct stat st
    {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

const passwd* nobody()
{
    return ::getpwnam("nobody");
}

// A folder of its own for the backups, so a test sees what was left there.
class Writer : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QTemporaryDir backups;
    WriteOptions options{backups.path()};

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QStringList leftBackups() const { return QDir(backups.path()).entryList(QDir::Files); }
    QStringList filesInDir() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    }
};

} // namespace

TEST_F(Writer, AFileOfItsOwnIsReplacedWithItsModeKept)
{
    const QString file = path("site.css");
    writeAll(file, "old");
    ASSERT_EQ(::chmod(native(file).constData(), 0604), 0);
    const ino_t before = statOf(file).st_ino;

    const auto written = writeWholeFile(file, "new", options);
    ASSERT_TRUE(written) << written.error().toStdString();
    EXPECT_EQ(*written, WriteMethod::Replace);
    EXPECT_EQ(readAll(file), QByteArray("new"));
    EXPECT_EQ(statOf(file).st_mode & 07777, 0604u);
    EXPECT_NE(statOf(file).st_ino, before) << "a replace makes a new file";
    EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("site.css")}) << "a temporary file was left";

    // A new file gets the mode any new file gets.
    const QString fresh = path("fresh.css");
    ASSERT_TRUE(writeWholeFile(fresh, "x", options));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(statOf(fresh).st_mode & 0777, 0666u & ~mask);
}

TEST_F(Writer, HardLinksAndSymbolicLinksStayLinked)
{
    const QString file = path("site.css");
    const QString other = path("other-name.css");
    writeAll(file, "old old old");
    ASSERT_EQ(::link(native(file).constData(), native(other).constData()), 0);

    const auto written = writeWholeFile(file, "new", options);
    ASSERT_TRUE(written) << written.error().toStdString();
    EXPECT_EQ(*written, WriteMethod::InPlace);
    EXPECT_EQ(readAll(other), QByteArray("new")) << "the other name kept the old text";
    EXPECT_EQ(statOf(file).st_nlink, 2u);
    EXPECT_TRUE(leftBackups().isEmpty()) << "the backup of a good write stays behind";

    // Through a symbolic link: the target changes and the link stays a link.
    const QString target = path("target.css");
    const QString link = path("link.css");
    writeAll(target, "old");
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(writeWholeFile(link, "through the link", options));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(target), QByteArray("through the link"));

    // A link whose target does not exist yet: the target is made, the link kept.
    const QString missing = path("made-later.css");
    const QString dangling = path("dangling.css");
    ASSERT_TRUE(QFile::link(missing, dangling));
    ASSERT_TRUE(writeWholeFile(dangling, "made", options));
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(readAll(missing), QByteArray("made"));
}

TEST_F(Writer, AnotherUsersFileKeepsItsOwnerGroupAndMode)
{
    const passwd* user = nobody();
    if (::geteuid() != 0 || !user) {
        GTEST_SKIP() << "giving a file to the user nobody needs root and that user";
    }
    const QString file = path("theirs.css");
    writeAll(file, "their old text, longer than the new one");
    ASSERT_EQ(::chown(native(file).constData(), user->pw_uid, user->pw_gid), 0);
    ASSERT_EQ(::chmod(native(file).constData(), 0640), 0);

    const auto written = writeWholeFile(file, "new", options);
    ASSERT_TRUE(written) << written.error().toStdString();
    EXPECT_EQ(*written, WriteMethod::InPlace);
    const struct stat st = statOf(file);
    EXPECT_EQ(st.st_uid, user->pw_uid);
    EXPECT_EQ(st.st_gid, user->pw_gid);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readAll(file), QByteArray("new"));
}

TEST_F(Writer, AWritableFileInAFolderThatTakesNoNewFilesIsWrittenInPlace)
{
    const passwd* user = nobody();
    if (::geteuid() != 0 || !user) {
        GTEST_SKIP() << "root may create files in any folder: the writer must run as the "
                        "user nobody, which needs root to switch to";
    }
    // The folder is root's and closed to others; the file in it is nobody's.
    const QString folder = path("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/site.css");
    writeAll(file, "old");
    ASSERT_EQ(::chown(native(file).constData(), user->pw_uid, user->pw_gid), 0);
    ASSERT_EQ(::chmod(native(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(native(folder).constData(), 0755), 0);
    ASSERT_EQ(::chown(native(backups.path()).constData(), user->pw_uid, user->pw_gid), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(user->pw_gid) != 0 ||
            ::setuid(user->pw_uid) != 0) {
            ::_exit(3);
        }
        if (::access(native(folder).constData(), W_OK) == 0) {
            ::_exit(4); // the folder would take a new file: nothing is tested
        }
        const auto written = writeWholeFile(file, "new", options);
        ::_exit(!written ? 1 : *written == WriteMethod::InPlace ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not written, 2: not in place, 3: no switch to "
                                         "nobody, 4: the folder is writable";
    EXPECT_EQ(readAll(file), QByteArray("new"));
    EXPECT_EQ(statOf(file).st_uid, user->pw_uid);
}

TEST_F(Writer, AReadOnlyFileIsRefusedAndKept)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write any file";
    }
    const QString file = path("read-only.css");
    writeAll(file, "old");
    ASSERT_EQ(::chmod(native(file).constData(), 0444), 0);
    EXPECT_FALSE(writeWholeFile(file, "new", options));
    EXPECT_EQ(readAll(file), QByteArray("old"));
}

TEST_F(Writer, AFullDiskPartWayThroughAnInPlaceWriteLeavesTheOldBytes)
{
    FullDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root or CAP_SYS_ADMIN)";
    }
    // A second name makes the write go in place; the new text is longer than the room
    // left, so the first blocks are overwritten before the disk is full.
    const QString file = disk.path("site.css");
    const QString other = disk.path("other.css");
    const QByteArray old = QByteArray("a { color: red }\r\n").repeated(400);
    writeAll(file, old);
    ASSERT_EQ(::link(native(file).constData(), native(other).constData()), 0);
    disk.fill();

    const auto written = writeWholeFile(file, QByteArray(48 * 1024, 'n'), options);
    ASSERT_FALSE(written);
    EXPECT_FALSE(written.error().isEmpty());
    EXPECT_EQ(readAll(file), old);
    EXPECT_EQ(readAll(other), old);
    EXPECT_TRUE(leftBackups().isEmpty()) << "the old bytes went back, the backup goes";

    // Without room for the backup the file is not touched at all.
    const auto noBackup = writeWholeFile(file, "new", WriteOptions{disk.path("backups")});
    ASSERT_FALSE(noBackup);
    EXPECT_EQ(readAll(file), old);
}
