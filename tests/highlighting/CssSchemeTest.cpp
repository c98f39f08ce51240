// The stylesheet scheme: what each state makes of the texts a stylesheet is made of.

#include "stylesheet-editor/highlighting/Scheme.h"
#include "stylesheet-editor/highlighting/SchemeNames.h"
#include "tests/highlighting/support/TokenPieces.h"

#include <gtest/gtest.h>

namespace ostinel::highlighting {
namespace {

namespace token = css::token;
using testing::Case;
using testing::pieces;
using testing::Pieces;
using testing::piecesAfter;

// Each context is text tokenized before the case, putting the scanner into a state: nothing leaves
// it in selector state, "p{" opens a block expecting a property, and "p{x:" moves past the colon
// into a value.
constexpr const char* kSelector = "";
constexpr const char* kProperty = "p{";
constexpr const char* kValue = "p{x:";

// Each Case holds a context, a text and the (text, token) pieces expected for the text alone.
class CssCases : public ::testing::TestWithParam<Case>
{};

TEST_P(CssCases, Tokens)
{
    const Case& c = GetParam();
    // For example, ".5" after "p{x:" must give "." as Plain and "5" as Number: a number needs a
    // leading digit. "1em" gives "1e" as Number and "m" as Value, so the e is taken as an exponent
    // even with no digits after it.
    EXPECT_EQ(piecesAfter(cssScheme(), c.context, c.text), c.expected);
}

// Numbers, hexadecimal colours and strings: value state only.
INSTANTIATE_TEST_SUITE_P(
    Values, CssCases,
    ::testing::Values(
        Case{kValue, ".5", {{".", token::Plain}, {"5", token::Number}}},
        Case{kValue, "1em", {{"1e", token::Number}, {"m", token::Value}}},
        Case{kValue, "24pt", {{"24", token::Number}, {"pt", token::Value}}},
        Case{kValue, "5.", {{"5", token::Number}, {".", token::Plain}}},
        Case{kValue, "1.5e+3px", {{"1.5e+3", token::Number}, {"px", token::Value}}},
        Case{kValue, "#339999;", {{"#339999", token::HexColour}, {";", token::Semicolon}}},
        Case{kValue, "#zz", {{"#", token::Plain}, {"zz", token::Value}}},
        Case{kValue, "#fFf0 ", {{"#fFf0", token::HexColour}, {" ", token::Plain}}},
        Case{kValue, "\"a;b\"c", {{"\"a;b\"", token::DoubleQuotedString}, {"c", token::Value}}},
        Case{kValue,
             "'it''s' x",
             {{"'it''s'", token::SingleQuotedString}, {" ", token::Plain}, {"x", token::Value}}},
        // Unterminated: the double-quoted string takes the carriage return with it,
        // the single-quoted one ends before it.
        Case{kValue,
             "\"ab\r\nc",
             {{"\"ab\r", token::DoubleQuotedString}, {"\n", token::Plain}, {"c", token::Value}}},
        Case{kValue,
             "'ab\r\nc",
             {{"'ab", token::SingleQuotedString},
              {"\r", token::Plain},
              {"\n", token::Plain},
              {"c", token::Value}}},
        Case{kValue,
             "red;b",
             {{"red", token::Value}, {";", token::Semicolon}, {"b", token::Property}}},
        Case{kValue,
             "url(a.png)",
             {{"url", token::Value},
              {"(", token::Plain},
              {"a", token::Value},
              {".", token::Plain},
              {"png", token::Value},
              {")", token::Plain}}},
        // A "{" inside a value opens a new declaration block.
        Case{kValue, "a{b", {{"a", token::Value}, {"{", token::OpenBrace}, {"b", token::Property}}},
        Case{kValue,
             "a}b",
             {{"a", token::Value}, {"}", token::CloseBrace}, {"b", token::Selector}}}));

// A "." starts a ClassDot only in selector state; in property state it is plain. "#", ":", ">",
// ";" and a "}" with no open block are plain, and ";" in property state leaves the state
// unchanged. A digit cannot start a selector name but may follow a letter, as in "h1". A hyphen
// splits "font-family" into two Property pieces.
INSTANTIATE_TEST_SUITE_P(
    SelectorsAndProperties, CssCases,
    ::testing::Values(
        Case{kSelector,
             "a:hover",
             {{"a", token::Selector}, {":", token::Plain}, {"hover", token::Selector}}},
        Case{kSelector,
             ".nav>li",
             {{".", token::ClassDot},
              {"nav", token::Selector},
              {">", token::Plain},
              {"li", token::Selector}}},
        Case{kSelector, "#id", {{"#", token::Plain}, {"id", token::Selector}}},
        Case{kSelector, "}a", {{"}", token::Plain}, {"a", token::Selector}}},
        Case{kSelector, "h1", {{"h1", token::Selector}}},
        Case{kSelector, "1a", {{"1", token::Plain}, {"a", token::Selector}}},
        Case{kSelector, ";", {{";", token::Plain}}},
        Case{kProperty,
             "font-family:",
             {{"font", token::Property},
              {"-", token::Plain},
              {"family", token::Property},
              {":", token::Colon}}},
        Case{kProperty, "#fff", {{"#", token::Plain}, {"fff", token::Property}}},
        Case{kProperty,
             "a;b",
             {{"a", token::Property}, {";", token::Plain}, {"b", token::Property}}},
        Case{kProperty, ".x", {{".", token::Plain}, {"x", token::Property}}},
        // Letters are ASCII: a Cyrillic letter is plain text byte by byte.
        Case{kSelector,
             "\xD0\x96x",
             {{"\xD0", token::Plain}, {"\x96", token::Plain}, {"x", token::Selector}}}));

INSTANTIATE_TEST_SUITE_P(
    Comments, CssCases,
    ::testing::Values(
        Case{kSelector, "/**/a", {{"/**/", token::Comment}, {"a", token::Selector}}},
        Case{kSelector, "/* a */b", {{"/* a */", token::Comment}, {"b", token::Selector}}},
        Case{kSelector, "/*/ a", {{"/*/ a", token::Comment}}},
        Case{kValue, "/* }; */red", {{"/* }; */", token::Comment}, {"red", token::Value}}},
        Case{kProperty, "/*x*/:", {{"/*x*/", token::Comment}, {":", token::Colon}}},
        Case{kSelector, "/* open\r\nto the end", {{"/* open\r\nto the end", token::Comment}}},
        Case{kSelector, "/ *", {{"/", token::Plain}, {" ", token::Plain}, {"*", token::Plain}}}));

// A lone "#" or "/*" as the last characters is shown as its keyword token: a comment
// being typed is coloured as a comment at once, and "#" as the start of a colour.
INSTANTIATE_TEST_SUITE_P(EndOfText, CssCases,
                         ::testing::Values(Case{kSelector, "/*", {{"/*", token::Comment}}},
                                           Case{kValue, "#", {{"#", token::HexColour}}},
                                           Case{kValue, "#a", {{"#a", token::HexColour}}},
                                           Case{kProperty, "#", {{"#", token::Plain}}},
                                           Case{kValue, "'", {{"'", token::SingleQuotedString}}},
                                           Case{
                                               kValue, "\"", {{"\"", token::DoubleQuotedString}}}));

TEST(CssScheme, StatesFollowTheRuleStructure)
{
    // The state follows the rule: selector, then "{" into property, ":" into value, ";" back to
    // property, and "}" back to selector, ready for "p". Spaces are plain in every state.
    EXPECT_EQ(pieces(cssScheme(), "h1 {color: red; } p{}"), (Pieces{{"h1", token::Selector},
                                                                    {" ", token::Plain},
                                                                    {"{", token::OpenBrace},
                                                                    {"color", token::Property},
                                                                    {":", token::Colon},
                                                                    {" ", token::Plain},
                                                                    {"red", token::Value},
                                                                    {";", token::Semicolon},
                                                                    {" ", token::Plain},
                                                                    {"}", token::CloseBrace},
                                                                    {" ", token::Plain},
                                                                    {"p", token::Selector},
                                                                    {"{", token::OpenBrace},
                                                                    {"}", token::CloseBrace}}));
}

TEST(CssScheme, BinaryBytesAreTokenizedWithoutTrouble)
{
    std::string bytes;
    // Because 73 is odd, i × 73 plus 11 covers all 256 byte values in every run of 256, so the 512
    // bytes hold each value twice, NUL included.
    for (int i = 0; i < 512; ++i) {
        bytes += static_cast<char>((i * 73 + 11) & 0xFF);
    }
    // The explicit length 7 keeps the NUL and the "c}" after it; construction from the bare
    // literal would stop at the NUL.
    bytes += std::string("a{b:\0c}", 7);
    const Pieces p = pieces(cssScheme(), bytes);
    std::string joined;
    for (const auto& [text, value] : p) {
        // Every piece must be non-empty, and the pieces joined in order must equal the input.
        // Together these mean no byte is dropped, repeated or moved.
        EXPECT_FALSE(text.empty());
        joined += text;
    }
    EXPECT_EQ(joined, bytes);
}

} // namespace
} // namespace ostinel::highlighting
