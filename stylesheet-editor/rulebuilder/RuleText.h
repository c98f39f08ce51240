#pragma once
// The texts the rule builder writes into the CSS editor.
//
// A rule goes in as separate pieces, each its own insertion and so its own undo step:
// the selector with the opening brace, one declaration line per ticked property in the
// order of the rows on screen, and the closing brace. Values are used exactly as the
// controls show them: nothing is trimmed, checked or converted.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace ostinel {

// The property rows, top to bottom.
enum class RuleProperty {
    FontFamily,
    FontSize,
    FontWeight,
    Color,
    BackgroundColor,
    TextDecoration,
    TextAlign,
    TextTransform,
    Border,
    BorderStyle,
};
inline constexpr int kRulePropertyCount = 10;

// "font-family", "background-color", ...
QString propertyName(RuleProperty property);

// The font size value: the size and its unit joined without a space ("10" + "%" = "10%").
QString fontSizeValue(const QString& size, const QString& unit);

// One declaration as a row's insert button writes it: "font-size: 10pt;".
QString declaration(RuleProperty property, const QString& value);

// The same as a line of a rule: two spaces in front, CR LF behind.
QString declarationLine(RuleProperty property, const QString& value);

// What "Добавить" reads: the selector text and, for each ticked row, its value.
struct RuleInput
{
    QString selector;
    std::array<std::optional<QString>, kRulePropertyCount> values; // by RuleProperty
};

// The pieces of a rule, in the order they go in: "<selector>\r\n{\r\n", one line per
// ticked row, "}\r\n".
QStringList rulePieces(const RuleInput& input);

} // namespace ostinel
