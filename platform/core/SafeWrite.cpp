/*
 * Put together, writeWholeFile resolves a symbolic link to its target, checks with stat and access
 * that the target is a writable regular file or does not exist yet, and then picks a path. A file
 * with several links goes straight to writeInPlace. Otherwise createSibling makes a hidden file
 * beside the target, which takes the old file's mode and goes to replaceFile to be written, synced
 * and renamed over it. If the folder refuses the sibling for want of permission, or the sibling
 * would change owner or group, the in-place path runs instead, guarded by writeBackup. Descriptors
 * live in Fd, so every early return closes them.
 */
#include "platform/core/SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString systemError(int error)
{
    // std::strerror gives the system's text for the error number in the locale's 8-bit encoding;
    // that text is the message of every Failure built here.
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray nativePath(const QString& path)
{
    // The POSIX calls below take paths as bytes, and QFile::encodeName gives a QString path in
    // that form.
    return QFile::encodeName(path);
}

// Closes a descriptor on every way out.
class Fd
{
public:
    explicit Fd(int fd = -1)
        : fd_(fd)
    {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and says whether the close reported an error (NFS reports late ones there).
    bool close()
    {
        // The object is emptied before the descriptor is closed, so a later reset() or the
        // destructor never closes the same number twice. By then that number may belong to another
        // file.
        const int fd = std::exchange(fd_, -1);
        // An Fd that holds nothing counts as a successful close.
        return fd < 0 || ::close(fd) == 0;
    }
    void reset(int fd = -1)
    {
        // The old descriptor's close result is dropped here; callers that care call close()
        // themselves.
        close();
        fd_ = fd;
    }

private:
    int fd_;
};

// pwrite may write fewer bytes than asked, so each pass moves data and offset on by n. For
// example, 100 000 bytes might go as 65 536 and then 34 464. Writing at explicit offsets that
// start at 0 ignores the file position, which readAll has left at the end in writeInPlace.
bool writeAllAt(int fd, const QByteArray& bytes, off_t offset = 0)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(left), offset);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write of zero bytes would loop for ever; it is reported as ENOSPC instead.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        left -= n;
        offset += n;
    }
    return true;
}

// Reads from the current position to end of file in 64 KiB pieces. An empty file gives true and an
// empty `out`.
bool readAll(int fd, QByteArray& out)
{
    out.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            return true;
        }
        out.append(buffer, n);
    }
}

// Where the file's bytes really live: a symbolic link is followed (also one whose target
// does not exist yet), so saving through it changes the target and keeps the link.
QString resolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink()) {
        return path;
    }
    // canonicalFilePath is empty when the last target in the chain does not exist, so the chain is
    // then followed by hand.
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty()) {
        return canonical;
    }
    QString target = info.symLinkTarget();
    // The cap of 40 hops ends a chain that loops; the last target reached is used.
    for (int hops = 0; hops < 40 && QFileInfo(target).isSymLink(); ++hops) {
        target = QFileInfo(target).symLinkTarget();
    }
    return target.isEmpty() ? path : target;
}

QString randomSuffix()
{
    // 64 random bits written in base 36 take at most 13 characters. O_EXCL still catches the rare
    // name that is already taken.
    return QString::number(QRandomGenerator::global()->generate64(), 36);
}

void syncFolder(const QString& folder)
{
    // Failing to open or sync the folder is ignored. The rename has already happened; only its
    // durability after a crash is less certain.
    Fd dir(::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) {
        ::fsync(dir.get());
    }
}

// A new file beside `target` for a replace, made with the permissions a new file gets;
// -1 with errno set when the folder does not take it.
int createSibling(const QString& target, unsigned mode, QString* siblingPath)
{
    const QFileInfo info(target);
    // Only EEXIST leads to another try. After 16 taken names the result is -1, with errno still
    // EEXIST.
    for (int attempt = 0; attempt < 16; ++attempt) {
        *siblingPath = info.absolutePath() + QLatin1String("/.") + info.fileName() +
                       QLatin1Char('.') + randomSuffix() + QLatin1String(".tmp");
        // For /home/u/notes.txt this opens /home/u/.notes.txt.<suffix>.tmp. O_EXCL refuses any
        // existing entry, and `mode` is reduced by the umask.
        const int fd = ::open(nativePath(*siblingPath).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

Result<WriteMethod> replaceFile(const QString& target, const QString& sibling, int siblingFd,
                                const QByteArray& bytes)
{
    // Takes ownership of siblingFd, so every return below closes it.
    Fd fd(siblingFd);
    const QByteArray nativeSibling = nativePath(sibling);
    // errno is passed in before reset and unlink can change it. Removing the sibling leaves the
    // folder as it was.
    auto fail = [&](int error) -> Result<WriteMethod> {
        fd.reset();
        ::unlink(nativeSibling.constData());
        return Failure{systemError(error)};
    };
    // The bytes are synced, and the close checked, before the rename. Otherwise a crash could
    // leave the target's name on a file whose data never reached the disk.
    if (!writeAllAt(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.close()) {
        return fail(errno);
    }
    if (::rename(nativeSibling.constData(), nativePath(target).constData()) != 0) {
        return fail(errno);
    }
    // The rename is durable only once the folder's entry is on disk.
    syncFolder(QFileInfo(target).absolutePath());
    return WriteMethod::Replace;
}

QString backupFolderFor(const WriteOptions& options)
{
    return options.backupFolder.isEmpty() ? userStateFolder() + QLatin1String("/backup")
                                          : options.backupFolder;
}

// Writes the old bytes to a private file (0600 in a 0700 folder); the path, or a failure.
Result<QString> writeBackup(const QString& folder, const QString& name, const QByteArray& old)
{
    // mkpath also succeeds for a folder that already exists; the chmod after it narrows that
    // folder to 0700 as well.
    if (!QDir().mkpath(folder)) {
        return Failure{QStringLiteral("cannot create the backup folder %1").arg(folder)};
    }
    ::chmod(nativePath(folder).constData(), 0700);
    // For example notes.txt.4242.<suffix>.bak. The process id and random suffix keep saves running
    // at the same time apart, and O_EXCL never overwrites an existing backup.
    const QString path = folder + QLatin1Char('/') + name + QLatin1Char('.') +
                         QString::number(::getpid()) + QLatin1Char('.') + randomSuffix() +
                         QLatin1String(".bak");
    Fd fd(::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd.valid()) {
        return Failure{systemError(errno)};
    }
    if (!writeAllAt(fd.get(), old) || ::fsync(fd.get()) != 0 || !fd.close()) {
        const int error = errno;
        ::unlink(nativePath(path).constData());
        return Failure{systemError(error)};
    }
    return path;
}

Result<WriteMethod> writeInPlace(const QString& target, const QByteArray& bytes,
                                 const WriteOptions& options)
{
    // Opens for both reading and writing, so the same inode is overwritten and every hard link
    // sees the new bytes.
    Fd fd(::open(nativePath(target).constData(), O_RDWR | O_CLOEXEC));
    if (!fd.valid()) {
        return Failure{systemError(errno)};
    }
    QByteArray old;
    if (!readAll(fd.get(), old)) {
        return Failure{systemError(errno)};
    }
    // The backup is made before any byte of the target changes; if it fails, the target is never
    // touched.
    const auto backup = writeBackup(backupFolderFor(options), QFileInfo(target).fileName(), old);
    if (!backup) {
        return Failure{
            QStringLiteral("The old content could not be kept aside (%1)").arg(backup.error())};
    }
    const QByteArray nativeBackup = nativePath(*backup);
    // Writing from offset 0 and then truncating to the new length leaves no tail of the old
    // content. With old 10 bytes and new 4, bytes 0–3 are replaced and the file is cut to 4.
    if (writeAllAt(fd.get(), bytes) && ::ftruncate(fd.get(), off_t(bytes.size())) == 0 &&
        ::fsync(fd.get()) == 0 && fd.close()) {
        ::unlink(nativeBackup.constData());
        return WriteMethod::InPlace;
    }
    // Saved before the restore attempt can overwrite errno.
    const int error = errno;
    // fd is empty here when close() itself reported the failure, so the target is reopened for the
    // restore.
    if (!fd.valid()) {
        fd.reset(::open(nativePath(target).constData(), O_WRONLY | O_CLOEXEC));
    }
    // The old bytes go back over the blocks they had, so they fit where the new ones did not.
    const bool restored = fd.valid() && writeAllAt(fd.get(), old) &&
                          ::ftruncate(fd.get(), off_t(old.size())) == 0 && ::fsync(fd.get()) == 0 &&
                          fd.close();
    if (restored) {
        ::unlink(nativeBackup.constData());
        return Failure{systemError(error)};
    }
    // The restore failed, so the backup stays and its path goes into the message.
    return Failure{QStringLiteral("%1. The old content is kept in %2")
                       .arg(systemError(error), QDir::toNativeSeparators(*backup))};
}

} // namespace

QString userStateFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        // With organisation "Org" and application "App" this yields ~/.local/state/Org/App.
        base = QDir::homePath() + QLatin1String("/.local/state");
    }
    for (const QString& part :
         {QCoreApplication::organizationName(), QCoreApplication::applicationName()}) {
        if (!part.isEmpty()) {
            base += QLatin1Char('/') + part;
        }
    }
    return base;
}

Result<WriteMethod> writeWholeFile(const QString& path, const QByteArray& bytes,
                                   const WriteOptions& options)
{
    const QString target = resolvedTarget(path);
    const QByteArray nativeTarget = nativePath(target);
    struct stat old
    {};
    const bool exists = ::stat(nativeTarget.constData(), &old) == 0;
    // A missing file goes on to be created; any other stat error, such as EACCES, stops here.
    if (!exists && errno != ENOENT) {
        return Failure{systemError(errno)};
    }
    if (exists && !S_ISREG(old.st_mode)) {
        return Failure{systemError(S_ISDIR(old.st_mode) ? EISDIR : EINVAL)};
    }
    if (exists && ::access(nativeTarget.constData(), W_OK) != 0) {
        // A replace could go round a read-only file; its owner meant it not to change.
        return Failure{systemError(errno)};
    }
    // A replace would give this name a new inode and split it from the file's other names.
    if (exists && old.st_nlink > 1) {
        return writeInPlace(target, bytes, options);
    }

    QString sibling;
    // An existing file's sibling starts at 0600, so no one else can read it before fchmod copies
    // the old mode onto it.
    const int siblingFd = createSibling(target, exists ? 0600 : options.newFileMode, &sibling);
    if (siblingFd < 0) {
        const int error = errno;
        // The folder refuses new files, but the file itself passed the W_OK check above. Errors
        // such as ENOSPC fail instead.
        if (exists && (error == EACCES || error == EPERM)) {
            return writeInPlace(target, bytes, options);
        }
        return Failure{systemError(error)};
    }
    if (exists) {
        struct stat fresh
        {};
        ::fstat(siblingFd, &fresh);
        // A new file gets the creator's owner and group, so a difference means a replace would
        // change them. `& 07777` keeps the permission, setuid, setgid and sticky bits and drops
        // the file-type bits.
        if (fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid ||
            ::fchmod(siblingFd, old.st_mode & 07777) != 0) {
            ::close(siblingFd);
            ::unlink(nativePath(sibling).constData());
            return writeInPlace(target, bytes, options);
        }
    }
    return replaceFile(target, sibling, siblingFd, bytes);
}

} // namespace platform
