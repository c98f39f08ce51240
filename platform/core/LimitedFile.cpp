/*
 * Reads a file a user named into memory under a byte limit, and refuses folders, non-regular files
 * and files over the limit with a sentence shared by every caller. readLimitedFile takes the
 * strict path (readRegular) for RegularFile, or a looser one that also accepts pipes; both end in
 * readOpen, which reads in 64 KiB chunks and stops one byte past the limit. On Unix the strict
 * path opens without blocking and checks the open descriptor with fstat, so the check and the read
 * see the same file. Every failure goes through refused, so a refused result holds no bytes.
 */
#include "platform/core/LimitedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

LimitedRead refused(ReadRefusal why, QString reason)
{
    LimitedRead result;
    result.refusal = why;
    result.reason = std::move(reason);
    return result;
}

// Reads an open file up to one byte past the limit, so a file that goes on is noticed
// without holding more than the limit.
LimitedRead readOpen(QFile& file, qint64 maxBytes)
{
    LimitedRead result;
    constexpr qint64 kChunk = 64 * 1024;
    for (;;) {
        // With maxBytes 10 and 8 bytes held, room is 3, so a longer file shows 11 bytes and is
        // refused without reading any further.
        const qint64 room = maxBytes + 1 - result.bytes.size();
        const QByteArray chunk = file.read(std::min(kChunk, room));
        // An empty chunk means end of file or an error; the two are told apart after the loop.
        if (chunk.isEmpty()) {
            break;
        }
        result.bytes += chunk;
        if (result.bytes.size() > maxBytes) {
            return refused(ReadRefusal::TooLarge, tooLargeReason(maxBytes));
        }
    }
    if (file.error() != QFileDevice::NoError) {
        return refused(ReadRefusal::System, file.errorString());
    }
    return result;
}

#ifdef Q_OS_UNIX
// Opens without blocking on a FIFO and checks the kind of file on the handle itself.
LimitedRead readRegular(const QString& path, qint64 maxBytes)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // When the open fails, a folder is named as such. Otherwise QFile is opened only to borrow its
    // wording of the error, and strerror(errno) is used when that text is empty.
    if (fd < 0) {
        // QFile words the failure the way every other message of the programs does.
        QFile file(path);
        if (QFileInfo(path).isDir()) {
            return refused(ReadRefusal::Folder, folderReason());
        }
        file.open(QIODevice::ReadOnly);
        return refused(ReadRefusal::System, file.errorString().isEmpty()
                                                ? QString::fromLocal8Bit(std::strerror(errno))
                                                : file.errorString());
    }
    struct stat info = {};
    // If fstat itself fails, info stays zeroed, so S_ISDIR is false and the path is refused as not
    // regular.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool folder = S_ISDIR(info.st_mode);
        ::close(fd);
        return folder ? refused(ReadRefusal::Folder, folderReason())
                      : refused(ReadRefusal::NotRegular, notRegularReason());
    }
    // The reported size only allows an early refusal; readOpen still holds the limit on the bytes
    // actually read, for files that report too little.
    if (info.st_size > maxBytes) {
        ::close(fd);
        return refused(ReadRefusal::TooLarge, tooLargeReason(maxBytes));
    }
    // Regular files never block, but reads should not see EAGAIN from the flag either.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    // AutoCloseHandle hands the descriptor to QFile, which closes it; only a failed open leaves it
    // to be closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refused(ReadRefusal::System, file.errorString());
    }
    return readOpen(file, maxBytes);
}
#else
// The kind of file is checked by path before opening. A path that does not exist passes every
// check and is reported by the failing open.
LimitedRead readRegular(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        return refused(ReadRefusal::Folder, folderReason());
    }
    if (info.exists() && !info.isFile()) {
        return refused(ReadRefusal::NotRegular, notRegularReason());
    }
    if (info.size() > maxBytes) {
        return refused(ReadRefusal::TooLarge, tooLargeReason(maxBytes));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refused(ReadRefusal::System, file.errorString());
    }
    return readOpen(file, maxBytes);
}
#endif

} // namespace

bool isSpecialFile(const QString& path)
{
    const QFileInfo info(path);
    // A missing path gives false.
    return info.exists() && !info.isFile() && !info.isDir();
}

QString notRegularReason()
{
    return QCoreApplication::translate("platform::LimitedFile",
                                       "Это не обычный файл (например, канал или устройство).");
}

QString folderReason()
{
    return QStringLiteral("It is a folder.");
}

QString tooLargeReason(qint64 maxBytes)
{
    // The limit is shown in whole MiB, rounded down: 256 * 1024 * 1024 bytes show as 256.
    return QStringLiteral("The file is larger than %1 MB, too large to read.")
        .arg(maxBytes / (1024 * 1024));
}

LimitedRead readLimitedFile(const QString& path, qint64 maxBytes, FileSource source)
{
    if (source == FileSource::RegularFile) {
        return readRegular(path, maxBytes);
    }
    const QFileInfo info(path);
    if (info.isDir()) {
        return refused(ReadRefusal::Folder, folderReason());
    }
    // Only a regular file's reported size is used for an early refusal; pipes and devices are read
    // and cut off by readOpen.
    if (info.isFile() && info.size() > maxBytes) {
        return refused(ReadRefusal::TooLarge, tooLargeReason(maxBytes));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refused(ReadRefusal::System, file.errorString());
    }
    return readOpen(file, maxBytes);
}

} // namespace platform
