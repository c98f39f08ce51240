/*
 * Turns the rule builder's inputs into text. propertyName maps each row to its CSS name,
 * declaration joins name, ": ", value and ";", declarationLine indents that and ends it with CR
 * LF, and rulePieces builds a rule from these.
 */
#include "stylesheet-editor/rulebuilder/RuleText.h"

namespace ostinel {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

QString propertyName(RuleProperty property)
{
    switch (property) {
    case RuleProperty::FontFamily:
        return QStringLiteral("font-family");
    case RuleProperty::FontSize:
        return QStringLiteral("font-size");
    case RuleProperty::FontWeight:
        return QStringLiteral("font-weight");
    case RuleProperty::Color:
        return QStringLiteral("color");
    case RuleProperty::BackgroundColor:
        return QStringLiteral("background-color");
    case RuleProperty::TextDecoration:
        return QStringLiteral("text-decoration");
    case RuleProperty::TextAlign:
        return QStringLiteral("text-align");
    case RuleProperty::TextTransform:
        return QStringLiteral("text-transform");
    case RuleProperty::Border:
        return QStringLiteral("border");
    case RuleProperty::BorderStyle:
        return QStringLiteral("border-style");
    }
    // Reached only for a value outside the enumerators; the empty name makes a declaration start
    // with ": ".
    return {};
}

QString fontSizeValue(const QString& size, const QString& unit)
{
    // "10" + "pt" gives "10pt"; an empty size gives the unit alone.
    return size + unit;
}

QString declaration(RuleProperty property, const QString& value)
{
    return propertyName(property) + QStringLiteral(": ") + value + QLatin1Char(';');
}

QString declarationLine(RuleProperty property, const QString& value)
{
    return QStringLiteral("  ") + declaration(property, value) + kLineBreak;
}

QStringList rulePieces(const RuleInput& input)
{
    QStringList pieces;
    // The head, up to ten declaration lines and the closing brace make at most twelve pieces.
    pieces.reserve(kRulePropertyCount + 2);
    // Selector "a" gives "a\r\n{\r\n".
    pieces << input.selector + kLineBreak + QLatin1Char('{') + kLineBreak;
    for (int i = 0; i < kRulePropertyCount; ++i) {
        // Unticked rows hold no value and are skipped, but an empty string is still written, as "
        // color: ;".
        if (const auto& value = input.values[static_cast<std::size_t>(i)]) {
            pieces << declarationLine(static_cast<RuleProperty>(i), *value);
        }
    }
    pieces << QLatin1Char('}') + kLineBreak;
    return pieces;
}

} // namespace ostinel
