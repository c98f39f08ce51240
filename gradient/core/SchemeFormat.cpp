#include "gradient/core/SchemeFormat.h"

#include "platform/core/EditorText.h"
#include "platform/core/TextFile.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace gradient {

namespace {

// The lines of `text` by the scheme file's rules, for text and for bytes alike: CR and
// LF are the same single unit in both, so the lines of the bytes and of their decoded
// text correspond one to one.
template <typename View>
QList<View> splitLines(View text)
{
    QList<View> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < n) {
        lines.append(text.sliced(start));
    }
    return lines;
}

QByteArray encodeEntry(const QString& entry)
{
    const QByteArray cp1251 = platform::encodeText(entry, platform::TextEncoding::Windows1251);
    if (platform::decodeText(cp1251).text == entry) {
        return cp1251;
    }
    return platform::encodeText(entry, platform::TextEncoding::Utf8);
}

// The text after the file's own byte order mark: one more mark there is a character of
// the first line, not a second mark to drop.
QString decodeBody(QByteArrayView body)
{
    if (platform::fileEncoding(body) == platform::TextEncoding::Utf8) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8.decode(body);
    }
    return platform::decodeText(body.toByteArray()).text;
}

} // namespace

QStringList parseScheme(QStringView text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) {
        text = text.left(nul);
    }
    QStringList entries;
    for (const QStringView line : splitLines(text)) {
        entries.append(line.toString());
    }
    return entries;
}

QString formatScheme(const QStringList& entries)
{
    QString out;
    for (const QString& entry : entries) {
        out += entry;
        out += QLatin1String("\r\n");
    }
    return out;
}

SchemeText parseSchemeBytes(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    const qsizetype nul = view.indexOf('\0');
    if (nul >= 0) {
        view = view.first(nul);
    }
    SchemeText scheme;
    if (view.startsWith("\xEF\xBB\xBF")) {
        scheme.source.byteOrderMark = true;
        view = view.sliced(3);
    }
    scheme.entries = parseScheme(decodeBody(view));
    const QList<QByteArrayView> lines = splitLines(view);
    // Decoding keeps CR and LF where they were, so the two agree line for line.
    if (lines.size() == scheme.entries.size()) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            scheme.source.lineBytes.insert(scheme.entries.at(i), lines.at(i).toByteArray());
        }
    }
    return scheme;
}

QByteArray formatSchemeBytes(const QStringList& entries, const SchemeBytes& source)
{
    QByteArray out;
    if (source.byteOrderMark) {
        out += "\xEF\xBB\xBF";
    }
    for (const QString& entry : entries) {
        const auto known = source.lineBytes.constFind(entry);
        out += known != source.lineBytes.constEnd() ? *known : encodeEntry(entry);
        out += "\r\n";
    }
    return out;
}

} // namespace gradient
