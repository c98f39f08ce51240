// The stylesheet scheme: what each state makes of the texts a stylesheet is made of.

#include "stylesheet-editor/highlighting/Scheme.h"
#include "tests/highlighting/support/TokenPieces.h"

#include <gtest/gtest.h>

namespace ostinel::highlighting {
namespace {

using testing::Case;
using testing::pieces;
using testing::Pieces;
using testing::piecesAfter;

constexpr const char* kSelector = "";
constexpr const char* kProperty = "p{";
constexpr const char* kValue = "p{x:";

class CssCases : public ::testing::TestWithParam<Case>
{};

TEST_P(CssCases, Tokens)
{
    const Case& c = GetParam();
    EXPECT_EQ(piecesAfter(cssScheme(), c.context, c.text), c.expected);
}

// Numbers, hexadecimal colours and strings: value state only.
INSTANTIATE_TEST_SUITE_P(
    Values, CssCases,
    ::testing::Values(Case{kValue, ".5", {{".", 0}, {"5", 3}}},
                      Case{kValue, "1em", {{"1e", 3}, {"m", 14}}},
                      Case{kValue, "24pt", {{"24", 3}, {"pt", 14}}},
                      Case{kValue, "5.", {{"5", 3}, {".", 0}}},
                      Case{kValue, "1.5e+3px", {{"1.5e+3", 3}, {"px", 14}}},
                      Case{kValue, "#339999;", {{"#339999", 21}, {";", 18}}},
                      Case{kValue, "#zz", {{"#", 0}, {"zz", 14}}},
                      Case{kValue, "#fFf0 ", {{"#fFf0", 21}, {" ", 0}}},
                      Case{kValue, "\"a;b\"c", {{"\"a;b\"", 1}, {"c", 14}}},
                      Case{kValue, "'it''s' x", {{"'it''s'", 2}, {" ", 0}, {"x", 14}}},
                      // Unterminated: the double-quoted string takes the carriage return with it,
                      // the single-quoted one ends before it.
                      Case{kValue, "\"ab\r\nc", {{"\"ab\r", 1}, {"\n", 0}, {"c", 14}}},
                      Case{kValue, "'ab\r\nc", {{"'ab", 2}, {"\r", 0}, {"\n", 0}, {"c", 14}}},
                      Case{kValue, "red;b", {{"red", 14}, {";", 18}, {"b", 13}}},
                      Case{kValue,
                           "url(a.png)",
                           {{"url", 14}, {"(", 0}, {"a", 14}, {".", 0}, {"png", 14}, {")", 0}}},
                      // A "{" inside a value opens a new declaration block.
                      Case{kValue, "a{b", {{"a", 14}, {"{", 15}, {"b", 13}}},
                      Case{kValue, "a}b", {{"a", 14}, {"}", 16}, {"b", 11}}}));

INSTANTIATE_TEST_SUITE_P(
    SelectorsAndProperties, CssCases,
    ::testing::Values(
        Case{kSelector, "a:hover", {{"a", 11}, {":", 0}, {"hover", 11}}},
        Case{kSelector, ".nav>li", {{".", 20}, {"nav", 11}, {">", 0}, {"li", 11}}},
        Case{kSelector, "#id", {{"#", 0}, {"id", 11}}},
        Case{kSelector, "}a", {{"}", 0}, {"a", 11}}}, Case{kSelector, "h1", {{"h1", 11}}},
        Case{kSelector, "1a", {{"1", 0}, {"a", 11}}}, Case{kSelector, ";", {{";", 0}}},
        Case{kProperty, "font-family:", {{"font", 13}, {"-", 0}, {"family", 13}, {":", 17}}},
        Case{kProperty, "#fff", {{"#", 0}, {"fff", 13}}},
        Case{kProperty, "a;b", {{"a", 13}, {";", 0}, {"b", 13}}},
        Case{kProperty, ".x", {{".", 0}, {"x", 13}}},
        // Letters are ASCII: a Cyrillic letter is plain text byte by byte.
        Case{kSelector, "\xD0\x96x", {{"\xD0", 0}, {"\x96", 0}, {"x", 11}}}));

INSTANTIATE_TEST_SUITE_P(
    Comments, CssCases,
    ::testing::Values(Case{kSelector, "/**/a", {{"/**/", 19}, {"a", 11}}},
                      Case{kSelector, "/* a */b", {{"/* a */", 19}, {"b", 11}}},
                      Case{kSelector, "/*/ a", {{"/*/ a", 19}}},
                      Case{kValue, "/* }; */red", {{"/* }; */", 19}, {"red", 14}}},
                      Case{kProperty, "/*x*/:", {{"/*x*/", 19}, {":", 17}}},
                      Case{kSelector, "/* open\r\nto the end", {{"/* open\r\nto the end", 19}}},
                      Case{kSelector, "/ *", {{"/", 0}, {" ", 0}, {"*", 0}}}));

// A lone "#" or "/*" as the last characters is shown as its keyword token: a comment
// being typed is coloured as a comment at once, and "#" as the start of a colour.
INSTANTIATE_TEST_SUITE_P(
    EndOfText, CssCases,
    ::testing::Values(Case{kSelector, "/*", {{"/*", 19}}}, Case{kValue, "#", {{"#", 21}}},
                      Case{kValue, "#a", {{"#a", 21}}}, Case{kProperty, "#", {{"#", 0}}},
                      Case{kValue, "'", {{"'", 2}}}, Case{kValue, "\"", {{"\"", 1}}}));

TEST(CssScheme, StatesFollowTheRuleStructure)
{
    EXPECT_EQ(pieces(cssScheme(), "h1 {color: red; } p{}"), (Pieces{{"h1", 11},
                                                                    {" ", 0},
                                                                    {"{", 15},
                                                                    {"color", 13},
                                                                    {":", 17},
                                                                    {" ", 0},
                                                                    {"red", 14},
                                                                    {";", 18},
                                                                    {" ", 0},
                                                                    {"}", 16},
                                                                    {" ", 0},
                                                                    {"p", 11},
                                                                    {"{", 15},
                                                                    {"}", 16}}));
}

TEST(CssScheme, BinaryBytesAreTokenizedWithoutTrouble)
{
    std::string bytes;
    for (int i = 0; i < 512; ++i) {
        bytes += static_cast<char>((i * 73 + 11) & 0xFF);
    }
    bytes += std::string("a{b:\0c}", 7);
    const Pieces p = pieces(cssScheme(), bytes);
    std::string joined;
    for (const auto& [text, value] : p) {
        EXPECT_FALSE(text.empty());
        joined += text;
    }
    EXPECT_EQ(joined, bytes);
}

} // namespace
} // namespace ostinel::highlighting
