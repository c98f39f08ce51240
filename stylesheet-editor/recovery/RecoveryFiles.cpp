#include "stylesheet-editor/recovery/RecoveryFiles.h"

#include "platform/core/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostinel::recovery {

namespace {

const QString kSuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");
constexpr int kFormat = 1;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QString encodingName(platform::TextEncoding encoding)
{
    return encoding == platform::TextEncoding::Windows1251 ? QStringLiteral("windows-1251")
                                                           : QStringLiteral("utf-8");
}

// A lock file opened and locked without waiting; -1 while another process holds it.
int takeLock(const QString& path)
{
    const int fd = ::open(native(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool makePrivateFolder(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        return false;
    }
    return ::chmod(native(folder).constData(), 0700) == 0;
}

} // namespace

QByteArray encodeRecovery(const RecoveredText& text)
{
    QJsonObject object;
    object.insert(QStringLiteral("format"), kFormat);
    object.insert(QStringLiteral("path"), text.path);
    object.insert(QStringLiteral("encoding"), encodingName(text.encoding));
    object.insert(QStringLiteral("bom"), text.hadBom);
    object.insert(QStringLiteral("bytes"), qint64(text.utf8.size()));
    QByteArray out = QJsonDocument(object).toJson(QJsonDocument::Compact);
    out += '\n';
    out += text.utf8;
    return out;
}

std::optional<RecoveredText> decodeRecovery(const QByteArray& bytes)
{
    const qsizetype headerEnd = bytes.indexOf('\n');
    if (headerEnd < 0) {
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.first(headerEnd), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    // The length guards against a copy cut short (it is written whole, but a disk can lie).
    if (object.value(QStringLiteral("format")).toInt() != kFormat ||
        object.value(QStringLiteral("bytes")).toInteger(-1) != bytes.size() - headerEnd - 1) {
        return std::nullopt;
    }
    RecoveredText text;
    text.path = object.value(QStringLiteral("path")).toString();
    text.encoding = object.value(QStringLiteral("encoding")).toString() ==
                            encodingName(platform::TextEncoding::Windows1251)
                        ? platform::TextEncoding::Windows1251
                        : platform::TextEncoding::Utf8;
    text.hadBom = object.value(QStringLiteral("bom")).toBool();
    text.utf8 = bytes.sliced(headerEnd + 1);
    return text;
}

QString defaultRecoveryFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return base + QStringLiteral("/Harvok/Ostinel");
}

RecoverySlot::RecoverySlot(QString folder)
    : folder_(std::move(folder))
    , id_(QString::number(::getpid()) + QLatin1Char('-') +
          QString::number(QRandomGenerator::global()->generate(), 36))
{}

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

platform::Result<> RecoverySlot::write(const RecoveredText& text)
{
    if (!lock()) {
        return platform::Failure{QStringLiteral("cannot lock a recovery file in %1").arg(folder_)};
    }
    platform::WriteOptions options;
    options.newFileMode = 0600;
    options.backupFolder = folder_;
    if (auto written = platform::writeWholeFile(path(), encodeRecovery(text), options); !written) {
        return platform::Failure{written.error()};
    }
    return {};
}

void RecoverySlot::remove()
{
    ::unlink(native(path()).constData());
}

Orphan::Orphan(QString path, int lockFd, RecoveredText text)
    : path_(std::move(path))
    , lockFd_(lockFd)
    , text_(std::move(text))
{}

Orphan::Orphan(Orphan&& other) noexcept
    : path_(std::move(other.path_))
    , lockFd_(std::exchange(other.lockFd_, -1))
    , text_(std::move(other.text_))
{}

Orphan::~Orphan()
{
    if (lockFd_ >= 0) {
        ::close(lockFd_);
    }
}

void Orphan::discard()
{
    ::unlink(native(path_).constData());
    QString lockPath = path_;
    lockPath.chop(kSuffix.size());
    ::unlink(native(lockPath + kLockSuffix).constData());
}

std::vector<Orphan> takeOrphans(const QString& folder)
{
    std::vector<Orphan> orphans;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : files) {
        QString lockPath = file.absoluteFilePath();
        lockPath.chop(kSuffix.size());
        const int fd = takeLock(lockPath + kLockSuffix);
        if (fd < 0) {
            continue; // its program still runs
        }
        QFile in(file.absoluteFilePath());
        std::optional<RecoveredText> text;
        if (in.open(QIODevice::ReadOnly)) {
            text = decodeRecovery(in.readAll());
        }
        if (!text) {
            ::close(fd);
            continue;
        }
        orphans.emplace_back(file.absoluteFilePath(), fd, std::move(*text));
    }
    return orphans;
}

} // namespace ostinel::recovery
