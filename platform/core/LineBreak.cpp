/*
 * Detects, converts and names the line break of a text whose breaks the editors hold as CR LF.
 * detectLineBreak counts each kind, taking CR LF as one break, and withLineBreak turns CR LF pairs
 * into the chosen kind.
 */
#include "platform/core/LineBreak.h"

#include <array>

namespace platform {

LineBreak detectLineBreak(QByteArrayView bytes)
{
    // The index is the enum value: CrLf 0, Lf 1, Cr 2.
    std::array<qsizetype, 3> counts{}; // indexed by LineBreak
    int first = -1;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        LineBreak found;
        if (c == '\r') {
            const bool pair = i + 1 < n && bytes[i + 1] == '\n';
            found = pair ? LineBreak::CrLf : LineBreak::Cr;
            // Skips the LF of a pair, so it is not counted again as a lone LF.
            i += pair ? 1 : 0;
        } else if (c == '\n') {
            found = LineBreak::Lf;
        } else {
            continue;
        }
        ++counts[std::size_t(found)];
        if (first < 0) {
            first = int(found);
        }
    }
    if (first < 0) {
        return LineBreak::CrLf;
    }
    // Starting at the first kind met and switching only on a strictly larger count gives ties to
    // it: "a\nb\r\nc" counts one Lf and one CrLf and gives Lf.
    std::size_t best = std::size_t(first);
    for (std::size_t k = 0; k < counts.size(); ++k) {
        if (counts[k] > counts[best]) {
            best = k;
        }
    }
    return LineBreak(best);
}

QByteArray withLineBreak(const QByteArray& crlfText, LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::Lf:
        // Only CR LF pairs are replaced; a lone CR or LF already in the text stays as it is.
        return QByteArray(crlfText).replace("\r\n", "\n");
    case LineBreak::Cr:
        return QByteArray(crlfText).replace("\r\n", "\r");
    case LineBreak::CrLf:
        break;
    }
    return crlfText;
}

QString withLineBreak(const QString& crlfText, LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::Lf:
        return QString(crlfText).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    case LineBreak::Cr:
        return QString(crlfText).replace(QLatin1String("\r\n"), QLatin1String("\r"));
    case LineBreak::CrLf:
        break;
    }
    return crlfText;
}

QString lineBreakName(LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::Lf:
        return QStringLiteral("lf");
    case LineBreak::Cr:
        return QStringLiteral("cr");
    case LineBreak::CrLf:
        break;
    }
    return QStringLiteral("crlf");
}

LineBreak lineBreakFromName(const QString& name)
{
    if (name == QLatin1String("lf")) {
        return LineBreak::Lf;
    }
    if (name == QLatin1String("cr")) {
        return LineBreak::Cr;
    }
    // Any other name, the empty one included, reads as CR LF.
    return LineBreak::CrLf;
}

} // namespace platform
