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
platform::Result<QByteArray> readLimited(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return platform::Failure{file.errorString()};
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
            return platform::Failure{tooLarge()};
        }
    }
    if (file.error() != QFileDevice::NoError) {
        return platform::Failure{file.errorString()};
    }
    return bytes;
}

} // namespace

platform::Result<SchemeText> readSchemeFile(const QString& path, SchemeSource source)
{
    const QFileInfo info(path);
    const auto bytes = [&]() -> platform::Result<QByteArray> {
        if (info.isDir()) {
            return platform::Failure{QStringLiteral("It is a folder.")};
        }
        if (source == SchemeSource::RegularFile && info.exists() && !info.isFile()) {
            // Opening a FIFO waits for a writer and a device never ends: neither is a scheme.
            return platform::Failure{
                QStringLiteral("It is not a regular file (a pipe or a device, for example).")};
        }
        if (info.isFile() && info.size() > kMaxSchemeFileSize) {
            return platform::Failure{tooLarge()};
        }
        return readLimited(path);
    }();
    if (!bytes) {
        return platform::Failure{failure("Cannot open file", path, bytes.error())};
    }
    return parseSchemeBytes(*bytes);
}

platform::Result<> writeSchemeFile(const QString& path, const QStringList& entries,
                                   const SchemeBytes& source)
{
    if (const auto written = platform::writeFileBytes(path, formatSchemeBytes(entries, source));
        !written) {
        return platform::Failure{failure("Cannot create file", path, written.error())};
    }
    return {};
}

} // namespace gradient
