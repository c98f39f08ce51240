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
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Read in pieces, not mapped: the library is some 150 MB, which a mapping would show
    // as the program's memory while it is read. Each piece starts with the end of the one
    // before, so a marker cut in two is still found.
    constexpr qsizetype kPiece = 1 << 20;
    constexpr qsizetype kOverlap = 64;
    QByteArray buffer;
    while (true) {
        const QByteArray more = file.read(kPiece);
        if (more.isEmpty()) {
            return std::nullopt;
        }
        buffer += more;
        if (const std::optional<int> version = chromiumVersionIn(buffer)) {
            // A version cut off at the piece's end reads short: read on when it ends there.
            if (!buffer.endsWith(QByteArray::number(*version)) || file.atEnd()) {
                return version;
            }
            continue;
        }
        buffer = buffer.right(kOverlap);
    }
}

QString webEngineLibraryFile()
{
    return QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath))
        .filePath(QStringLiteral("libQt6WebEngineCore.so.6"));
}

} // namespace ostinel::assist
