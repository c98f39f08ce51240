#include "gradient/io/SchemeFile.h"

#include "gradient/core/SchemeFormat.h"
#include "platform/core/TextFile.h"

#include <QDir>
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

} // namespace

std::optional<QStringList> readSchemeFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        if (error) {
            *error = failure("Cannot open file", path, QStringLiteral("It is a folder."));
        }
        return std::nullopt;
    }
    if (info.size() > kMaxSchemeFileSize) {
        if (error) {
            *error = failure("Cannot open file", path,
                             QStringLiteral("The file is larger than %1 MB, too large for a "
                                            "colour scheme.")
                                 .arg(kMaxSchemeFileSize / (1024 * 1024)));
        }
        return std::nullopt;
    }
    QString reason;
    const auto bytes = platform::readFileBytes(path, &reason);
    if (!bytes) {
        if (error) {
            *error = failure("Cannot open file", path, reason);
        }
        return std::nullopt;
    }
    // A NUL byte ends the text; what follows it (binary junk) must not sway the decoding.
    const qsizetype nul = bytes->indexOf('\0');
    const QByteArray text = nul >= 0 ? bytes->left(nul) : *bytes;
    return parseScheme(platform::decodeText(text).text);
}

bool writeSchemeFile(const QString& path, const QStringList& entries, QString* error)
{
    const QString text = formatScheme(entries);
    QByteArray bytes = platform::encodeText(text, platform::TextEncoding::Windows1251);
    if (platform::decodeText(bytes).text != text) {
        bytes = platform::encodeText(text, platform::TextEncoding::Utf8);
    }
    QString reason;
    if (!platform::writeFileBytes(path, bytes, &reason)) {
        if (error) {
            *error = failure("Cannot create file", path, reason);
        }
        return false;
    }
    return true;
}

} // namespace gradient
