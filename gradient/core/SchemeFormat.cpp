#include "gradient/core/SchemeFormat.h"

namespace gradient {

QStringList parseScheme(QStringView text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) {
        text = text.left(nul);
    }
    QStringList entries;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        entries.append(text.mid(start, i - start).toString());
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < n) {
        entries.append(text.mid(start).toString());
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

} // namespace gradient
