// The page scheme: markup, script blocks, style blocks and ColdFusion tags.

#include "stylesheet-editor/highlighting/Scheme.h"
#include "tests/highlighting/support/TokenPieces.h"

#include <gtest/gtest.h>

namespace ostinel::highlighting {
namespace {

using testing::Case;
using testing::pieces;
using testing::Pieces;
using testing::piecesAfter;

constexpr const char* kMarkup = "";
constexpr const char* kScript = "<script>";
constexpr const char* kStyle = "<style>";

class HtmlCases : public ::testing::TestWithParam<Case>
{};

TEST_P(HtmlCases, Tokens)
{
    const Case& c = GetParam();
    EXPECT_EQ(piecesAfter(htmlScheme(), c.context, c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, HtmlCases,
    ::testing::Values(
        Case{kMarkup, "<p>", {{"<p>", 6}}}, Case{kMarkup, "< p", {{"<", 0}, {" ", 15}, {"p", 16}}},
        Case{kMarkup, "<1>", {{"<1>", 6}}}, Case{kMarkup, "</div >x", {{"</div >", 6}, {"x", 16}}},
        Case{kMarkup, "<!DOCTYPE html>", {{"<!DOCTYPE html>", 6}}},
        Case{kMarkup, "<abbr>", {{"<abbr>", 6}}},
        Case{kMarkup, "<a href=x>", {{"<a href=x>", 100}}}, Case{kMarkup, "</A>", {{"</A>", 100}}},
        Case{kMarkup, "<img\r\nsrc=a>", {{"<img\r\nsrc=a>", 101}}},
        Case{kMarkup, "<thead>", {{"<thead>", 102}}}, Case{kMarkup, "<th>", {{"<th>", 102}}},
        Case{kMarkup, "<TD>", {{"<TD>", 102}}}, Case{kMarkup, "<td>", {{"<td>", 102}}},
        Case{kMarkup, "<tda>", {{"<tda>", 6}}},
        Case{kMarkup, "<textarea rows=2>", {{"<textarea rows=2>", 22}}},
        Case{kMarkup, "</option>", {{"</option>", 22}}}, Case{kMarkup, "<MvIF>", {{"<MvIF>", 13}}},
        Case{kMarkup, "<% =x %>", {{"<% =x %>", 104}}},
        // The tag ends at the first ">", inside quotes too.
        Case{
            kMarkup, "<a title=\"a>b\">", {{"<a title=\"a>", 100}, {"b", 16}, {"\"", 0}, {">", 0}}},
        // Unclosed: to the end of the text.
        Case{kMarkup, "<p class=x", {{"<p class=x", 6}}}, Case{kMarkup, "<", {{"<", 0}}},
        Case{kMarkup, "<a", {{"<a", 100}}}));

INSTANTIATE_TEST_SUITE_P(
    CommentsAndEntities, HtmlCases,
    ::testing::Values(Case{kMarkup, "<!-- a -->b", {{"<!-- a -->", 12}, {"b", 16}}},
                      Case{kMarkup, "<!--->", {{"<!--->", 106}}},
                      Case{kMarkup, "<!--- note --->x", {{"<!--- note --->", 106}, {"x", 16}}},
                      // Opened with three dashes, closed only by three dashes and ">".
                      Case{kMarkup, "<!--- a --> b", {{"<!--- a --> b", 106}}},
                      Case{kMarkup, "<!-- <p> -->", {{"<!-- <p> -->", 12}}},
                      Case{kMarkup, "&nbsp;", {{"&nbsp", 17}, {";", 0}}},
                      Case{kMarkup, "& x", {{"&", 17}, {" ", 15}, {"x", 16}}},
                      Case{kMarkup, "&amp<b>\r\n", {{"&amp<b>", 17}, {"\r\n", 15}}},
                      Case{kMarkup, "\t \r\n\x01x", {{"\t \r\n\x01", 15}, {"x", 16}}},
                      Case{kMarkup, "a_1 2", {{"a_1", 16}, {" ", 15}, {"2", 0}}}));

INSTANTIATE_TEST_SUITE_P(
    Script, HtmlCases,
    ::testing::Values(
        Case{kScript, "0x1F;", {{"0x1F", 40}, {";", 0}}}, Case{kScript, "0.5", {{"0.5", 37}}},
        Case{kScript, ".5", {{".", 38}, {"5", 37}}}, Case{kScript, "0", {{"0", 37}}},
        Case{kScript, "'a b'", {{"'", 0}, {"a", 36}, {" ", 32}, {"b", 36}, {"'", 0}}},
        Case{kScript, "// text -->", {{"// text ", 43}, {"-->", 14}}},
        Case{kScript, "//a---->", {{"//a--", 43}, {"-->", 14}}},
        Case{kScript, "// a\r\nb", {{"// a", 43}, {"\r\n", 32}, {"b", 36}}},
        Case{kScript, "<!-- x\r\ny", {{"<!-- x", 151}, {"\r\n", 32}, {"y", 36}}},
        Case{kScript, "/* a\r\n*/b", {{"/* a\r\n*/", 42}, {"b", 36}}},
        Case{kScript, "IF GetDate", {{"IF", 30}, {" ", 32}, {"GetDate", 39}}},
        Case{kScript, "iffy", {{"iffy", 36}}},
        Case{kScript, "getTimezoneOffset()", {{"getTimezoneOffset", 39}, {"(", 38}, {")", 38}}},
        Case{kScript, "a>>>=b", {{"a", 36}, {">>>=", 38}, {"b", 36}}},
        Case{kScript, "a?:b", {{"a", 36}, {"?:", 38}, {"b", 36}}},
        Case{kScript, "x?y", {{"x", 36}, {"?", 0}, {"y", 36}}},
        Case{kScript, "a:{}", {{"a", 36}, {":", 150}, {"{", 150}, {"}", 150}}},
        Case{kScript, "$;", {{"$", 0}, {";", 0}}},
        Case{kScript, "\"a\\\"b\" c", {{"\"a\\\"b\"", 34}, {" ", 32}, {"c", 36}}},
        Case{kScript, "\"a\\\r\nb\"", {{"\"a\\\r\nb\"", 34}}},
        Case{kScript, "\"ab\r\n", {{"\"ab", 34}, {"\r\n", 32}}},
        Case{kScript, "</SCRIPT>x", {{"</SCRIPT>", 11}, {"x", 16}}},
        // "</style" is no keyword in a script.
        Case{kScript, "</style>", {{"<", 38}, {"/", 38}, {"style", 36}, {">", 38}}}));

INSTANTIATE_TEST_SUITE_P(
    StyleBlock, HtmlCases,
    ::testing::Values(
        Case{kStyle,
             "headline {font-size: 24pt;}",
             {{"headline", 131},
              {" ", 0},
              {"{", 135},
              {"font", 133},
              {"-", 0},
              {"size", 133},
              {":", 137},
              {" ", 0},
              {"24", 141},
              {"pt", 134},
              {";", 138},
              {"}", 136}}},
        Case{kStyle,
             "p{c:#fff}",
             {{"p", 131}, {"{", 135}, {"c", 133}, {":", 137}, {"#fff", 145}, {"}", 136}}},
        // "#" with hexadecimal digits counts in the property state too.
        Case{kStyle, "p{#ab", {{"p", 131}, {"{", 135}, {"#ab", 145}}},
        Case{kStyle,
             ".a{x:'b'\"c\"}",
             {{".", 140},
              {"a", 131},
              {"{", 135},
              {"x", 133},
              {":", 137},
              {"'b'", 143},
              {"\"c\"", 142},
              {"}", 136}}},
        Case{kStyle,
             "<!-- p /* c */ -->",
             {{"<!--", 130},
              {" ", 0},
              {"p", 131},
              {" ", 0},
              {"/* c */", 144},
              {" ", 0},
              {"-->", 130}}},
        Case{kStyle, "</STYLE >p", {{"</STYLE >", 122}, {"p", 16}}},
        Case{kStyle,
             "a{b:c}</style><p>",
             {{"a", 131},
              {"{", 135},
              {"b", 133},
              {":", 137},
              {"c", 134},
              {"}", 136},
              {"</style>", 122},
              {"<p>", 6}}}));

INSTANTIATE_TEST_SUITE_P(
    ColdFusion, HtmlCases,
    ::testing::Values(
        // Every character of the tag is its own token in the tag's style; a ">" inside a
        // double-quoted string does not close it; the apostrophe is plain text.
        Case{kMarkup,
             "<cfif a=\"b>c\" 'd'>x",
             {{"<cf", 103},
              {"i", 103},
              {"f", 103},
              {" ", 103},
              {"a", 103},
              {"=", 103},
              {"\"b>c\"", 103},
              {" ", 103},
              {"'", 0},
              {"d", 103},
              {"'", 0},
              {">", 107},
              {"x", 16}}},
        Case{kMarkup, "</CF>", {{"</CF", 103}, {">", 107}}}, Case{kMarkup, "<cf", {{"<cf", 103}}},
        Case{kMarkup, "<cfx", {{"<cf", 103}, {"x", 103}}}));

TEST(HtmlScheme, ScriptAndStyleBlocksChangeStateAndReturn)
{
    const Pieces p = pieces(htmlScheme(), "<script type=x>if</script><style>a{}</style>&x");
    EXPECT_EQ(p, (Pieces{{"<script type=x>", 10},
                         {"if", 30},
                         {"</script>", 11},
                         {"<style>", 121},
                         {"a", 131},
                         {"{", 135},
                         {"}", 136},
                         {"</style>", 122},
                         {"&x", 17}}));
}

TEST(HtmlScheme, NulBytesEndTagsAndCommentsAsFailedRules)
{
    // Tags and comments run on over codes 1 to 255 only: a NUL before their end makes
    // the rule fail, and the "<" is plain text.
    const std::string text("<p \0>", 5);
    EXPECT_EQ(pieces(htmlScheme(), text),
              (Pieces{{"<", 0}, {"p", 16}, {" ", 15}, {std::string(1, '\0'), 0}, {">", 0}}));
}

} // namespace
} // namespace ostinel::highlighting
