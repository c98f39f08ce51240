/*
 * Builds the translated text for hover tips and problem messages. property and colour gather lines
 * and pass them to joined, which makes the rich tip and the plain screen-reader text from the same
 * lines. problem and problemCount return single plain strings.
 */
#include "stylesheet-editor/assist/HoverText.h"

#include <QStringList>

namespace ostinel::assist {

namespace {

QString fromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Lines joined for the tip (escaped, one per line) and for screen readers.
HoverText joined(const QStringList& lines, const QString& link = {})
{
    QStringList rich;
    for (const QString& line : lines) {
        // Escaping keeps characters such as '<' in a grammar showing as written in the rich text.
        rich << line.toHtmlEscaped();
    }
    if (!link.isEmpty()) {
        // The address is escaped both as the link target and as its shown text.
        rich << QStringLiteral("<a href=\"%1\">%2</a>")
                    .arg(link.toHtmlEscaped(), link.toHtmlEscaped());
    }
    QStringList plain = lines;
    if (!link.isEmpty()) {
        plain << link;
    }
    // Lines are separated with <br> in the rich text and with newlines in the plain text.
    return {rich.join(QStringLiteral("<br>")), plain.join(QLatin1Char('\n'))};
}

} // namespace

QString HoverTexts::statusName(Status status)
{
    switch (status) {
    case Status::Standard:
        return tr("стандартное");
    case Status::Experimental:
        return tr("экспериментальное");
    case Status::Nonstandard:
        return tr("нестандартное");
    case Status::Obsolete:
        return tr("устаревшее");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

HoverText HoverTexts::property(const QString& name, const PropertyFacts& facts,
                               std::optional<int> previewChromium)
{
    QStringList lines;
    lines << name;
    lines << tr("Синтаксис: %1").arg(fromUtf8(facts.syntax));
    lines << tr("Начальное значение: %1").arg(fromUtf8(facts.initial));
    lines << (facts.inherited ? tr("Наследуется: да") : tr("Наследуется: нет"));
    lines << tr("Статус: %1").arg(statusName(facts.status));
    // The line is added only when the preview version is known and is older. firstChromium 120
    // against a preview of 110 adds it; equal versions do not.
    if (previewChromium && facts.firstChromium > *previewChromium) {
        lines << tr("просмотр (Chromium %1) не покажет это").arg(*previewChromium);
    }
    return joined(lines, fromUtf8(facts.mdnUrl));
}

HoverText HoverTexts::colour(const std::vector<std::string>& notations, bool outOfGamut)
{
    QStringList lines;
    for (const std::string& n : notations) {
        lines << fromUtf8(n);
    }
    if (outOfGamut) {
        lines << tr("Цвет вне sRGB: показан ближайший цвет экрана");
    }
    return joined(lines);
}

QString HoverTexts::problem(const Problem& problem)
{
    // Any severity other than Error or Warning reads as a note.
    const QString kind = problem.severity == Severity::Error     ? tr("Ошибка")
                         : problem.severity == Severity::Warning ? tr("Предупреждение")
                                                                 : tr("Замечание");
    return tr("%1: %2").arg(kind, fromUtf8(problem.message));
}

QString HoverTexts::problemCount(int count)
{
    return tr("Проблемы: %1").arg(count);
}

} // namespace ostinel::assist
