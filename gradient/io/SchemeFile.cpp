#include "gradient/io/SchemeFile.h"

#include "platform/core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gradient {

namespace {

QString failure(const char* what, const QString& path, const QString& reason)
{
    QString text =
        QStringLiteral("%1 \"%2\".").arg(QLatin1String(what), QDir::toNativeSeparators(path));
    if (!reason.isEmpty()) {
        text += QLatin1Char(' ') + reason;
    }
    return text;
}

QString tooLarge()
{
    return QStringLiteral("The file is larger than %1 MB, too large for a colour scheme.")
        .arg(kMaxSchemeFileSize / (1024 * 1024));
}

// Reads at most kMaxSchemeFileSize bytes; a stream that goes on (a device such as
// /dev/zero reports no size at all) is refused once it passes the limit.
std::optional<QByteArray> readLimited(const QString& path, QString* reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes;
    constexpr qint64 kChunk = 64 * 1024;
    for (;;) {
        const qint64 room = kMaxSchemeFileSize + 1 - bytes.size();
        const QByteArray chunk = file.read(std::min(kChunk, room));
        if (chunk.isEmpty()) {
            break;
        }
        bytes += chunk;
        if (bytes.size() > kMaxSchemeFileSize) {
            *reason = tooLarge();
            return std::nullopt;
        }
    }
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<SchemeText> readSchemeFile(const QString& path, QString* error, SchemeSource source)
{
    QString reason;
    const QFileInfo info(path);
    if (info.isDir()) {
        reason = QStringLiteral("It is a folder.");
    } else if (source == SchemeSource::RegularFile && info.exists() && !info.isFile()) {
        // Opening a FIFO waits for a writer and a device never ends: neither is a scheme.
        reason = QStringLiteral("It is not a regular file (a pipe or a device, for example).");
    } else if (info.isFile() && info.size() > kMaxSchemeFileSize) {
        reason = tooLarge();
    }
    std::optional<QByteArray> bytes;
    if (reason.isEmpty()) {
        bytes = readLimited(path, &reason);
    }
    if (!bytes) {
        if (error) {
            *error = failure("Cannot open file", path, reason);
        }
        return std::nullopt;
    }
    return parseSchemeBytes(*bytes);
}

bool writeSchemeFile(const QString& path, const QStringList& entries, QString* error,
                     const SchemeBytes& source)
{
    QString reason;
    if (!platform::writeFileBytes(path, formatSchemeBytes(entries, source), &reason)) {
        if (error) {
            *error = failure("Cannot create file", path, reason);
        }
        return false;
    }
    return true;
}

} // namespace gradient
