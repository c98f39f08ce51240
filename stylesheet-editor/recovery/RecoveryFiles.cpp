/*
 * Keeps each running program's unsaved text in a private recovery file: one line of compact JSON
 * naming the files and their encodings, then the stylesheet's raw bytes and, when there is one,
 * the page's. RecoverySlot owns this program's file and takes its lock before the first write; the
 * lock lives in a file named like the recovery file but ending in ".lock". takeOrphans walks the
 * folder, takes the lock of any file whose program is gone, checks its header with checkedHeader,
 * and either hands it back as an Orphan that keeps holding the lock or renames it to ".bad".
 * Orphan::readText opens the file again and checks it once more before reading the texts.
 */
#include "stylesheet-editor/recovery/RecoveryFiles.h"

#include "platform/core/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostinel::recovery {

namespace {

// Used both to name files and to turn a recovery path back into its lock path by chopping this
// many characters, so "x.recovery" becomes "x" and then "x.lock".
const QString kSuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");
// decodeRecoveryHeader rejects any other value; a header without "format" reads as 0 through toInt
// and is rejected too.
constexpr int kFormat = 1;

// POSIX calls take the file name in the local 8-bit encoding, which QFile::encodeName produces.
QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Every encoding other than Windows1251 is written as "utf-8", and encodingFromName reads any
// unknown name back as Utf8.
QString encodingName(platform::TextEncoding encoding)
{
    return encoding == platform::TextEncoding::Windows1251 ? QStringLiteral("windows-1251")
                                                           : QStringLiteral("utf-8");
}

// A lock file opened and locked without waiting; -1 while another process holds it.
int takeLock(const QString& path)
{
    // O_CREAT makes the lock file on first use. O_CLOEXEC keeps child processes from inheriting
    // the descriptor, since a flock lock lasts as long as any copy of its descriptor stays open.
    const int fd = ::open(native(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return -1;
    }
    // LOCK_NB fails at once instead of waiting. A second open of the same file in this very
    // process also fails here, because flock locks belong to each open.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// mkpath also makes the missing parents. The chmod runs even when the folder already existed, so a
// folder with wider rights is narrowed to 0700.
bool makePrivateFolder(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        return false;
    }
    return ::chmod(native(folder).constData(), 0700) == 0;
}

platform::TextEncoding encodingFromName(const QString& name)
{
    return name == encodingName(platform::TextEncoding::Windows1251)
               ? platform::TextEncoding::Windows1251
               : platform::TextEncoding::Utf8;
}

// The first line of a recovery file: at most this long, however long the file.
constexpr qint64 kMaxHeaderBytes = 64 * 1024;

// Opens a recovery file for reading without following a symbolic link or waiting on a
// FIFO; -1 unless it is a regular file. `size` gets its size.
int openRegular(const QString& path, qint64* size)
{
    // O_NOFOLLOW makes the open fail on a symbolic link, and O_NONBLOCK keeps a FIFO from blocking
    // while no writer is present. fstat then checks the descriptor actually opened, not a path
    // that could be swapped in the meantime.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat st
    {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    *size = qint64(st.st_size);
    return fd;
}

// Reads up to `count` bytes at `offset`; fewer when the file ends first.
QByteArray readAt(int fd, qint64 offset, qint64 count)
{
    // The buffer is left unfilled because the loop writes into it; truncate drops whatever was not
    // read.
    QByteArray out(qsizetype(count), Qt::Uninitialized);
    qint64 done = 0;
    while (done < count) {
        const ssize_t n =
            ::pread(fd, out.data() + done, size_t(count - done), off_t(offset + done));
        // A read cut off by a signal is retried. A return of 0 (end of file) or any other error
        // ends the loop with what was read so far.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += n;
    }
    out.truncate(qsizetype(done));
    return out;
}

// The header of the recovery file open on `fd` of `size` bytes, when the file is one that
// can be taken back whole: its lengths add up and no text passes the limit.
std::optional<RecoveryHeader> checkedHeader(int fd, qint64 size, qint64* textStart)
{
    // When the header line is longer than the bytes read, no newline is found and the file is
    // rejected.
    const QByteArray start = readAt(fd, 0, std::min(size, kMaxHeaderBytes));
    const qsizetype end = start.indexOf('\n');
    if (end < 0) {
        return std::nullopt;
    }
    std::optional<RecoveryHeader> header = decodeRecoveryHeader(QByteArrayView(start).first(end));
    // Each count is capped at 256 MiB, so the sum cannot overflow. Example: a 40-byte header, its
    // newline, cssBytes 100 and pageBytes 0 require a file of exactly 141 bytes; any extra or
    // missing byte rejects it.
    if (!header || header->cssBytes > kMaxRecoveredBytes ||
        header->pageBytes > kMaxRecoveredBytes ||
        end + 1 + header->cssBytes + header->pageBytes != size) {
        return std::nullopt;
    }
    *textStart = end + 1;
    return header;
}

// Expects `path` to end in kSuffix. Returns an empty string when the rename fails, and then leaves
// the lock file in place; otherwise it also unlinks the lock file beside the new name.
QString setAsideFile(const QString& path)
{
    const QString bad = path + QStringLiteral(".bad");
    if (::rename(native(path).constData(), native(bad).constData()) != 0) {
        return {};
    }
    QString lockPath = path;
    lockPath.chop(kSuffix.size());
    ::unlink(native(lockPath + kLockSuffix).constData());
    return bad;
}

} // namespace

// "bytes" is the stylesheet's length. The page's fields and "pageBytes" appear only when there is
// a page, and its bytes follow the stylesheet's directly with no separator.
QByteArray encodeRecovery(const RecoveredText& text)
{
    QJsonObject object;
    object.insert(QStringLiteral("format"), kFormat);
    object.insert(QStringLiteral("path"), text.path);
    object.insert(QStringLiteral("encoding"), encodingName(text.encoding));
    object.insert(QStringLiteral("bom"), text.hadBom);
    object.insert(QStringLiteral("bytes"), qint64(text.utf8.size()));
    object.insert(QStringLiteral("eol"), platform::lineBreakName(text.lineBreak));
    object.insert(QStringLiteral("css"), text.cssModified);
    if (text.page) {
        object.insert(QStringLiteral("page"), text.page->path);
        object.insert(QStringLiteral("pageEncoding"), encodingName(text.page->encoding));
        object.insert(QStringLiteral("pageBom"), text.page->hadBom);
        object.insert(QStringLiteral("pageEol"), platform::lineBreakName(text.page->lineBreak));
        object.insert(QStringLiteral("pageBytes"), qint64(text.page->utf8.size()));
    }
    // Compact output has no line breaks, and JSON escapes any newline inside a string, so the
    // first '\n' of the file always ends the header.
    QByteArray out = QJsonDocument(object).toJson(QJsonDocument::Compact);
    out += '\n';
    out += text.utf8;
    if (text.page) {
        out += text.page->utf8;
    }
    return out;
}

std::optional<RecoveryHeader> decodeRecoveryHeader(QByteArrayView line)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    RecoveryHeader header;
    // A missing or non-integer "bytes" gives -1 and rejects the header. A missing "pageBytes"
    // gives 0, so headers without a page still pass.
    header.cssBytes = object.value(QStringLiteral("bytes")).toInteger(-1);
    header.pageBytes = object.value(QStringLiteral("pageBytes")).toInteger(0);
    if (object.value(QStringLiteral("format")).toInt() != kFormat || header.cssBytes < 0 ||
        header.pageBytes < 0) {
        return std::nullopt;
    }
    RecoveredText& text = header.text;
    text.path = object.value(QStringLiteral("path")).toString();
    text.encoding = encodingFromName(object.value(QStringLiteral("encoding")).toString());
    text.hadBom = object.value(QStringLiteral("bom")).toBool();
    text.lineBreak = platform::lineBreakFromName(object.value(QStringLiteral("eol")).toString());
    // Copies written before the page was kept hold the stylesheet alone.
    text.cssModified = object.value(QStringLiteral("css")).toBool(true);
    // Only the "page" key decides whether a page exists; its text stays empty here.
    if (object.contains(QStringLiteral("page"))) {
        RecoveredPage page;
        page.path = object.value(QStringLiteral("page")).toString();
        page.encoding = encodingFromName(object.value(QStringLiteral("pageEncoding")).toString());
        page.hadBom = object.value(QStringLiteral("pageBom")).toBool();
        page.lineBreak =
            platform::lineBreakFromName(object.value(QStringLiteral("pageEol")).toString());
        text.page = std::move(page);
    }
    return header;
}

// Checks the whole file held in memory. Example: header "{…}" of 30 bytes, cssBytes 5, pageBytes 3
// requires 30 + 1 + 8 = 39 bytes in all.
std::optional<RecoveredText> decodeRecovery(const QByteArray& bytes)
{
    const qsizetype headerEnd = bytes.indexOf('\n');
    if (headerEnd < 0) {
        return std::nullopt;
    }
    std::optional<RecoveryHeader> header = decodeRecoveryHeader(bytes.first(headerEnd));
    // The lengths guard against a copy cut short (it is written whole, but a disk can lie).
    if (!header || header->cssBytes + header->pageBytes != bytes.size() - headerEnd - 1) {
        return std::nullopt;
    }
    RecoveredText text = std::move(header->text);
    text.utf8 = bytes.sliced(headerEnd + 1, header->cssBytes);
    if (text.page) {
        // The length check above makes this tail exactly pageBytes long.
        text.page->utf8 = bytes.sliced(headerEnd + 1 + header->cssBytes);
    }
    return text;
}

// An XDG_STATE_HOME that is empty or relative is ignored, as the XDG base directory rules require.
QString defaultRecoveryFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return base + QStringLiteral("/Harvok/Ostinel");
}

// The random base-36 part keeps a later process that gets the same pid from reusing a name.
RecoverySlot::RecoverySlot(QString folder)
    : folder_(std::move(folder))
    , id_(QString::number(::getpid()) + QLatin1Char('-') +
          QString::number(QRandomGenerator::global()->generate(), 36))
{}

// The lock file is removed only when no recovery file is left. Closing the descriptor drops the
// lock either way.
RecoverySlot::~RecoverySlot()
{
    if (lockFd_ >= 0) {
        // Our file, if any is left, is now an orphan for the next start to offer.
        if (!QFileInfo::exists(path())) {
            ::unlink(native(folder_ + QLatin1Char('/') + id_ + kLockSuffix).constData());
        }
        ::close(lockFd_);
    }
}

QString RecoverySlot::path() const
{
    return folder_ + QLatin1Char('/') + id_ + kSuffix;
}

// Runs only once it succeeds: the folder and lock file are made here, at the first write. A
// failure leaves lockFd_ at -1, so the next write tries again.
bool RecoverySlot::lock()
{
    if (lockFd_ >= 0) {
        return true;
    }
    if (!makePrivateFolder(folder_)) {
        return false;
    }
    lockFd_ = takeLock(folder_ + QLatin1Char('/') + id_ + kLockSuffix);
    return lockFd_ >= 0;
}

// The lock is taken before any write, so a starting Ostinel never claims a file whose program
// still runs. New files get 0600.
platform::Result<> RecoverySlot::write(const RecoveredText& text)
{
    if (!lock()) {
        // mkdir, chmod or open left the reason in errno.
        return platform::Failure{qt_error_string(errno)};
    }
    platform::WriteOptions options;
    options.newFileMode = 0600;
    options.backupFolder = folder_;
    if (auto written = platform::writeWholeFile(path(), encodeRecovery(text), options); !written) {
        return platform::Failure{written.error()};
    }
    return {};
}

// The lock and its file stay, so this slot can be written again later.
void RecoverySlot::remove()
{
    ::unlink(native(path()).constData());
}

// The Orphan takes over `lockFd` and closes it when destroyed.
Orphan::Orphan(QString path, int lockFd, RecoveryHeader header)
    : path_(std::move(path))
    , lockFd_(lockFd)
    , header_(std::move(header))
{}

// Setting the source's descriptor to -1 means only one object closes it, which matters when the
// vector moves its elements as it grows.
Orphan::Orphan(Orphan&& other) noexcept
    : path_(std::move(other.path_))
    , lockFd_(std::exchange(other.lockFd_, -1))
    , header_(std::move(other.header_))
{}

Orphan::~Orphan()
{
    if (lockFd_ >= 0) {
        ::close(lockFd_);
    }
}

// The file is opened and checked again because it may have changed since takeOrphans read it.
// Comparing the bytes read with the header's counts also catches a file cut short after fstat.
std::optional<RecoveredText> Orphan::readText() const
{
    qint64 size = 0;
    const int fd = openRegular(path_, &size);
    if (fd < 0) {
        return std::nullopt;
    }
    qint64 textStart = 0;
    std::optional<RecoveredText> text;
    if (const std::optional<RecoveryHeader> header = checkedHeader(fd, size, &textStart)) {
        text = header->text;
        text->utf8 = readAt(fd, textStart, header->cssBytes);
        if (text->page) {
            text->page->utf8 = readAt(fd, textStart + header->cssBytes, header->pageBytes);
        }
        const qint64 got = text->utf8.size() + (text->page ? text->page->utf8.size() : 0);
        if (got != header->cssBytes + header->pageBytes) {
            text.reset();
        }
    }
    ::close(fd);
    return text;
}

// The lock stays held until this Orphan is destroyed.
void Orphan::discard()
{
    ::unlink(native(path_).constData());
    QString lockPath = path_;
    lockPath.chop(kSuffix.size());
    ::unlink(native(lockPath + kLockSuffix).constData());
}

QString Orphan::setAside()
{
    return setAsideFile(path_);
}

// QDir::Time sorts newest first, and Reversed turns the list to oldest first. This program's own
// file is always skipped, because its lock is already held through another open.
std::vector<Orphan> takeOrphans(const QString& folder, QStringList* setAside)
{
    std::vector<Orphan> orphans;
    // System too: a FIFO or a link that points nowhere is set aside like any bad copy.
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QLatin1Char('*') + kSuffix}, QDir::Files | QDir::System, QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        QString lockPath = path;
        lockPath.chop(kSuffix.size());
        const int lock = takeLock(lockPath + kLockSuffix);
        if (lock < 0) {
            continue; // its program still runs
        }
        qint64 size = 0;
        std::optional<RecoveryHeader> header;
        // A symbolic link, FIFO or other non-regular file fails to open here, leaves `header`
        // empty and is set aside.
        if (const int fd = openRegular(path, &size); fd >= 0) {
            qint64 textStart = 0;
            header = checkedHeader(fd, size, &textStart);
            ::close(fd);
        }
        if (!header) {
            // Read no further at any later start.
            const QString bad = setAsideFile(path);
            ::close(lock);
            if (setAside && !bad.isEmpty()) {
                setAside->append(bad);
            }
            continue;
        }
        // The lock descriptor now belongs to the Orphan.
        orphans.emplace_back(path, lock, std::move(*header));
    }
    return orphans;
}

} // namespace ostinel::recovery
