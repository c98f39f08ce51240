#include "stylesheet-editor/assist/ChromiumVersion.h"

#include <QByteArrayMatcher>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>

namespace ostinel::assist {

namespace {

const QByteArray kMarker = QByteArrayLiteral("QtWebEngine/");
const QByteArray kChrome = QByteArrayLiteral(" Chrome/");

} // namespace

std::optional<int> chromiumVersionIn(QByteArrayView bytes)
{
    const QByteArrayMatcher marker(kMarker);
    qsizetype at = 0;
    while ((at = marker.indexIn(bytes.data(), bytes.size(), at)) >= 0) {
        // "QtWebEngine/6.4.2 Chrome/102.0.5005.177": the version, a space, then Chrome's.
        qsizetype p = at + kMarker.size();
        while (p < bytes.size() && bytes[p] != ' ' && p - at < 40) {
            ++p;
        }
        if (bytes.sliced(p).startsWith(kChrome)) {
            p += kChrome.size();
            int version = 0;
            int digits = 0;
            while (p < bytes.size() && bytes[p] >= '0' && bytes[p] <= '9' && digits < 5) {
                version = version * 10 + (bytes[p] - '0');
                ++p;
                ++digits;
            }
            if (digits > 0) {
                return version;
            }
        }
        at += kMarker.size();
    }
    return std::nullopt;
}

std::optional<int> chromiumVersionOfFile(const QString& libraryFile)
{
    QFile file(libraryFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) {
        return std::nullopt;
    }
    uchar* mapped = file.map(0, file.size());
    if (!mapped) {
        return std::nullopt;
    }
    const std::optional<int> version =
        chromiumVersionIn(QByteArrayView(reinterpret_cast<const char*>(mapped), file.size()));
    file.unmap(mapped);
    return version;
}

QString webEngineLibraryFile()
{
    return QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath))
        .filePath(QStringLiteral("libQt6WebEngineCore.so.6"));
}

} // namespace ostinel::assist
