// The texts of the rule builder: whole rules piece by piece, and single declarations.

#include "stylesheet-editor/rulebuilder/RuleText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace ostinel;

namespace {

// Builds a RuleInput from a selector and a list of property values. Each value is stored in values
// at the index given by the property's enum value. Properties not listed keep the value RuleInput
// starts with, and a property listed twice keeps its last value.
RuleInput rule(const QString& selector,
               std::initializer_list<std::pair<RuleProperty, QString>> ticked)
{
    RuleInput input;
    input.selector = selector;
    for (const auto& [property, value] : ticked) {
        input.values[static_cast<std::size_t>(property)] = value;
    }
    return input;
}

// One table row: the name shown on failure, the input, and the exact pieces rulePieces must
// return, in order.
struct RuleCase
{
    const char* name;
    RuleInput input;
    QStringList pieces;
};

} // namespace

TEST(RuleText, RulePiecesGoInOneByOneInTheOrderOfTheRows)
{
    // Every expected list has the same shape: a header piece of the selector, CRLF, brace and
    // CRLF; then one piece per set property, indented two spaces and ending in CRLF; then a
    // closing brace piece. An empty value still gives its line.
    const RuleCase cases[] = {
        {"no box ticked", rule("a", {}), {"a\r\n{\r\n", "}\r\n"}},
        {"empty selector", rule("", {}), {"\r\n{\r\n", "}\r\n"}},
        {"size and colour at start values",
         rule("a", {{RuleProperty::FontSize, fontSizeValue("10", "pt")},
                    {RuleProperty::Color, "#000000"}}),
         {"a\r\n{\r\n", "  font-size: 10pt;\r\n", "  color: #000000;\r\n", "}\r\n"}},
        {"no font chosen",
         rule("p", {{RuleProperty::FontFamily, ""}}),
         {"p\r\n{\r\n", "  font-family: ;\r\n", "}\r\n"}},
        {"border without unit",
         rule("td", {{RuleProperty::Border, "3"}}),
         {"td\r\n{\r\n", "  border: 3;\r\n", "}\r\n"}},
        {"percent unit joined to the size",
         rule("h1", {{RuleProperty::FontSize, fontSizeValue("10", "%")}}),
         {"h1\r\n{\r\n", "  font-size: 10%;\r\n", "}\r\n"}},
        {"values used untrimmed",
         rule(" a , b ", {{RuleProperty::TextAlign, " left "}}),
         {" a , b \r\n{\r\n", "  text-align:  left ;\r\n", "}\r\n"}},
        // Ticked in reverse of the screen order: the lines still follow the rows.
        {"every row ticked",
         rule("body", {{RuleProperty::BorderStyle, "solid"},
                       {RuleProperty::Border, "1"},
                       {RuleProperty::TextTransform, "none"},
                       {RuleProperty::TextAlign, "left"},
                       {RuleProperty::TextDecoration, "none"},
                       {RuleProperty::BackgroundColor, "#FFFFFF"},
                       {RuleProperty::Color, "#000000"},
                       {RuleProperty::FontWeight, "bold"},
                       {RuleProperty::FontSize, "12px"},
                       {RuleProperty::FontFamily, "Serif"}}),
         {"body\r\n{\r\n", "  font-family: Serif;\r\n", "  font-size: 12px;\r\n",
          "  font-weight: bold;\r\n", "  color: #000000;\r\n", "  background-color: #FFFFFF;\r\n",
          "  text-decoration: none;\r\n", "  text-align: left;\r\n", "  text-transform: none;\r\n",
          "  border: 1;\r\n", "  border-style: solid;\r\n", "}\r\n"}},
    };
    for (const RuleCase& c : cases) {
        // All cases run inside one test, so the trace tags each failure with the case name.
        SCOPED_TRACE(c.name);
        // Comparing whole lists checks the number of pieces and their order, not just their joined
        // text; the size-and-colour case, for example, must give exactly four pieces.
        EXPECT_EQ(rulePieces(c.input), c.pieces);
    }
}

TEST(RuleText, SingleDeclarationHasNoIndentOrLineBreak)
{
    // Each row gives one property, the value passed in, and the text declaration must return. The
    // last row checks that an empty value still yields the name, colon, space and semicolon.
    const struct
    {
        RuleProperty property;
        const char* value;
        const char* text;
    } cases[] = {
        {RuleProperty::FontFamily, "DejaVu Sans", "font-family: DejaVu Sans;"},
        {RuleProperty::FontSize, "10pt", "font-size: 10pt;"},
        {RuleProperty::FontWeight, "normal", "font-weight: normal;"},
        {RuleProperty::Color, "#000000", "color: #000000;"},
        {RuleProperty::BackgroundColor, "#FF8000", "background-color: #FF8000;"},
        {RuleProperty::TextDecoration, "none", "text-decoration: none;"},
        {RuleProperty::TextAlign, "left", "text-align: left;"},
        {RuleProperty::TextTransform, "none", "text-transform: none;"},
        {RuleProperty::Border, "3", "border: 3;"},
        {RuleProperty::BorderStyle, "none", "border-style: none;"},
        {RuleProperty::FontFamily, "", "font-family: ;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The literals are UTF-8 char strings and are converted before the call. The expected text
        // is a rule piece's line without its two leading spaces and trailing CRLF.
        EXPECT_EQ(declaration(c.property, QString::fromUtf8(c.value)), QString::fromUtf8(c.text));
    }
}
