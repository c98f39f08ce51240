#include "stylesheet-editor/rulebuilder/FontFamilies.h"

#include <QCollator>
#include <QFontDatabase>
#include <QSet>

#include <algorithm>

namespace ostinel {

namespace {

// Names the font configuration answers with whatever font it prefers: a stylesheet that
// wants one of these writes the generic family (sans-serif, monospace) instead.
bool isGenericAlias(const QString& family)
{
    static const QSet<QString> aliases = {
        QStringLiteral("serif"),   QStringLiteral("sans serif"), QStringLiteral("sans-serif"),
        QStringLiteral("sans"),    QStringLiteral("monospace"),  QStringLiteral("mono"),
        QStringLiteral("cursive"), QStringLiteral("fantasy"),    QStringLiteral("system-ui"),
        QStringLiteral("emoji"),   QStringLiteral("math"),       QStringLiteral("fangsong"),
    };
    return aliases.contains(family.toLower());
}

// "C059 [urw]" → "C059": the database names the foundry only to tell two sources apart.
QString bareFamily(const QString& name)
{
    QString family = name.trimmed();
    if (family.endsWith(QLatin1Char(']'))) {
        const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
        if (open > 0) {
            family.truncate(open);
        }
    }
    return family.trimmed();
}

} // namespace

QStringList cssFontFamilies(const QList<InstalledFamily>& installed)
{
    QStringList families;
    QSet<QString> seen;
    for (const InstalledFamily& entry : installed) {
        const QString family = bareFamily(entry.name);
        if (!entry.scalable || family.isEmpty() || isGenericAlias(family)) {
            continue;
        }
        const QString key = family.toCaseFolded();
        if (!seen.contains(key)) {
            seen.insert(key);
            families.append(family);
        }
    }
    QCollator collator; // the user's locale
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(
        families.begin(), families.end(),
        [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return families;
}

QStringList installedCssFontFamilies()
{
    QList<InstalledFamily> installed;
    for (const QString& name : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(name)) {
            installed.append({name, QFontDatabase::isSmoothlyScalable(name)});
        }
    }
    return cssFontFamilies(installed);
}

} // namespace ostinel
