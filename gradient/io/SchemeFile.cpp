/*
 * Reads and writes colour scheme files for the designer, turning each platform failure into one
 * message that names the file with native separators. Reading goes through a size-limited read and
 * then parseSchemeBytes. Writing formats the entries with formatSchemeBytes and hands the bytes to
 * writeFileBytes.
 */
#include "gradient/io/SchemeFile.h"

#include "platform/core/LimitedFile.h"
#include "platform/core/TextFile.h"

#include <QDir>

namespace gradient {

namespace {

// Builds `Cannot open file "path".` and adds the reason after a space. An empty reason leaves the
// sentence as it is.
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
    // With kMaxSchemeFileSize at 16 * 1024 * 1024, the division gives 16, so the message names a
    // 16 MB limit.
    return QStringLiteral("The file is larger than %1 MB, too large for a colour scheme.")
        .arg(kMaxSchemeFileSize / (1024 * 1024));
}

} // namespace

platform::Result<SchemeText> readSchemeFile(const QString& path, SchemeSource source)
{
    // A FIFO would wait for a writer and a device never ends: a window refuses both
    // before reading; the command line reads pipes, within the same limit.
    const platform::LimitedRead read = platform::readLimitedFile(
        path, kMaxSchemeFileSize,
        source == SchemeSource::RegularFile ? platform::FileSource::RegularFile
                                            : platform::FileSource::AnyFile);
    if (!read) {
        // A too-large refusal gets this program's own wording with the limit. Any other refusal
        // keeps the reason the reader gave.
        const QString reason =
            read.refusal == platform::ReadRefusal::TooLarge ? tooLarge() : read.reason;
        return platform::Failure{failure("Cannot open file", path, reason)};
    }
    // The parse result is returned as it is; no file name is added to its failure here.
    return parseSchemeBytes(read.bytes);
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
