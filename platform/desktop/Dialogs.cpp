#include "platform/desktop/Dialogs.h"

#include "platform/desktop/QtDialogs.h"

#include <QStringList>

namespace platform {

namespace {
Dialogs* g_replacement = nullptr;
} // namespace

QString qtFileFilter(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString& description = parts.at(i);
        // Descriptions that already show their patterns ("Файлы Css (*.css)") keep them,
        // and Qt reads the patterns from the last parenthesis.
        if (description.endsWith(QLatin1Char(')')) && description.contains(patterns)) {
            entries << description;
        } else {
            entries << QStringLiteral("%1 (%2)").arg(description, patterns);
        }
    }
    return entries.join(QStringLiteral(";;"));
}

Dialogs& dialogs()
{
    static QtDialogs real;
    return g_replacement ? *g_replacement : real;
}

void setDialogs(Dialogs* replacement)
{
    g_replacement = replacement;
}

} // namespace platform
