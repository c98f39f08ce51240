// The page scheme: markup, script blocks, style blocks and ColdFusion tags.

#include "stylesheet-editor/highlighting/Scheme.h"
#include "stylesheet-editor/highlighting/SchemeNames.h"
#include "tests/highlighting/support/TokenPieces.h"

#include <gtest/gtest.h>

namespace ostinel::highlighting {
namespace {

namespace token = html::token;
using testing::Case;
using testing::pieces;
using testing::Pieces;
using testing::piecesAfter;

// The context is scanned before each case's text, so the text is read in the state it leaves. The
// empty context stays in markup. The opening tags switch to the script or style state. The
// expected pieces list only the case's own text and never the context's tag, as the Script cases
// show by starting straight at "0x1F".
constexpr const char* kMarkup = "";
// A bare "<script>" is enough to open the block; the combined test below shows that "<script
// type=x>" also becomes one ScriptOpen token, attributes included.
constexpr const char* kScript = "<script>";
constexpr const char* kStyle = "<style>";

// Each Case carries a context, a text and its expected pieces; the fixture holds no state of its
// own, so every parameter runs on its own.
class HtmlCases : public ::testing::TestWithParam<Case>
{};

// One body serves all five suites instantiated below; gtest names each run by prefix and index,
// such as Tags/HtmlCases.Tokens/3, so a failure points at one Case.
TEST_P(HtmlCases, Tokens)
{
    const Case& c = GetParam();
    // Whole vectors of text and token pairs are compared, so both the cut points and each token
    // value must match; one missing or extra piece fails the case.
    EXPECT_EQ(piecesAfter(htmlScheme(), c.context, c.text), c.expected);
}

// Tag classes go by exact name and ignore case: "td" and "TD" are TableTag but "tda" is a plain
// Tag, and "<a" and "</A>" are AnchorTag. A "<" followed by a blank opens no tag, so it is plain
// and what follows is scanned on its own, while "<1>" still counts as a tag.
INSTANTIATE_TEST_SUITE_P(
    Tags, HtmlCases,
    ::testing::Values(
        Case{kMarkup, "<p>", {{"<p>", token::Tag}}},
        Case{kMarkup, "< p", {{"<", token::Plain}, {" ", token::Blanks}, {"p", token::Word}}},
        Case{kMarkup, "<1>", {{"<1>", token::Tag}}},
        Case{kMarkup, "</div >x", {{"</div >", token::Tag}, {"x", token::Word}}},
        Case{kMarkup, "<!DOCTYPE html>", {{"<!DOCTYPE html>", token::Tag}}},
        Case{kMarkup, "<abbr>", {{"<abbr>", token::Tag}}},
        Case{kMarkup, "<a href=x>", {{"<a href=x>", token::AnchorTag}}},
        Case{kMarkup, "</A>", {{"</A>", token::AnchorTag}}},
        Case{kMarkup, "<img\r\nsrc=a>", {{"<img\r\nsrc=a>", token::ImageTag}}},
        Case{kMarkup, "<thead>", {{"<thead>", token::TableTag}}},
        Case{kMarkup, "<th>", {{"<th>", token::TableTag}}},
        Case{kMarkup, "<TD>", {{"<TD>", token::TableTag}}},
        Case{kMarkup, "<td>", {{"<td>", token::TableTag}}},
        Case{kMarkup, "<tda>", {{"<tda>", token::Tag}}},
        Case{kMarkup, "<textarea rows=2>", {{"<textarea rows=2>", token::FormTag}}},
        Case{kMarkup, "</option>", {{"</option>", token::FormTag}}},
        Case{kMarkup, "<MvIF>", {{"<MvIF>", token::MvTag}}},
        Case{kMarkup, "<% =x %>", {{"<% =x %>", token::AspTag}}},
        // The tag ends at the first ">", inside quotes too.
        Case{kMarkup,
             "<a title=\"a>b\">",
             {{"<a title=\"a>", token::AnchorTag},
              {"b", token::Word},
              {"\"", token::Plain},
              {">", token::Plain}}},
        // Unclosed: to the end of the text.
        Case{kMarkup, "<p class=x", {{"<p class=x", token::Tag}}},
        Case{kMarkup, "<", {{"<", token::Plain}}},
        Case{kMarkup, "<a", {{"<a", token::AnchorTag}}}));

// "<!--" opens an ordinary comment and "<!---" a ColdFusion one; "<!--->" shows the three-dash
// opener winning even when nothing follows. An entity stops before ";" and blanks but, in
// "&amp<b>", swallows the following tag. Code 1 counts as a blank, and a word that starts with a
// digit, like "2", is plain.
INSTANTIATE_TEST_SUITE_P(
    CommentsAndEntities, HtmlCases,
    ::testing::Values(
        Case{kMarkup, "<!-- a -->b", {{"<!-- a -->", token::Comment}, {"b", token::Word}}},
        Case{kMarkup, "<!--->", {{"<!--->", token::ColdFusionComment}}},
        Case{kMarkup,
             "<!--- note --->x",
             {{"<!--- note --->", token::ColdFusionComment}, {"x", token::Word}}},
        // Opened with three dashes, closed only by three dashes and ">".
        Case{kMarkup, "<!--- a --> b", {{"<!--- a --> b", token::ColdFusionComment}}},
        Case{kMarkup, "<!-- <p> -->", {{"<!-- <p> -->", token::Comment}}},
        Case{kMarkup, "&nbsp;", {{"&nbsp", token::SpecialCharacter}, {";", token::Plain}}},
        Case{kMarkup,
             "& x",
             {{"&", token::SpecialCharacter}, {" ", token::Blanks}, {"x", token::Word}}},
        Case{kMarkup,
             "&amp<b>\r\n",
             {{"&amp<b>", token::SpecialCharacter}, {"\r\n", token::Blanks}}},
        Case{kMarkup, "\t \r\n\x01x", {{"\t \r\n\x01", token::Blanks}, {"x", token::Word}}},
        Case{kMarkup, "a_1 2", {{"a_1", token::Word}, {" ", token::Blanks}, {"2", token::Plain}}}));

// "0x1F" is one hex token, but ".5" splits into a symbol and a number. Single quotes are plain and
// their contents scanned as code, while double-quoted strings keep escaped quotes and escaped line
// breaks and stop, unclosed, at a bare line break. A line comment ends before its line break or
// where "-->" first matches, even in "//a---->". Keywords ignore case ("IF") but need the whole
// word ("iffy"). Operators take the longest match (">>>=", "?:"), while a lone "?" or "$" is
// plain.
INSTANTIATE_TEST_SUITE_P(
    Script, HtmlCases,
    ::testing::Values(
        Case{kScript, "0x1F;", {{"0x1F", token::ScriptHexNumber}, {";", token::Plain}}},
        Case{kScript, "0.5", {{"0.5", token::ScriptNumber}}},
        Case{kScript, ".5", {{".", token::ScriptSymbol}, {"5", token::ScriptNumber}}},
        Case{kScript, "0", {{"0", token::ScriptNumber}}},
        Case{kScript,
             "'a b'",
             {{"'", token::Plain},
              {"a", token::ScriptIdentifier},
              {" ", token::ScriptBlanks},
              {"b", token::ScriptIdentifier},
              {"'", token::Plain}}},
        Case{kScript,
             "// text -->",
             {{"// text ", token::ScriptLineComment}, {"-->", token::ScriptCommentEnd}}},
        Case{kScript,
             "//a---->",
             {{"//a--", token::ScriptLineComment}, {"-->", token::ScriptCommentEnd}}},
        Case{kScript,
             "// a\r\nb",
             {{"// a", token::ScriptLineComment},
              {"\r\n", token::ScriptBlanks},
              {"b", token::ScriptIdentifier}}},
        Case{kScript,
             "<!-- x\r\ny",
             {{"<!-- x", token::ScriptHtmlComment},
              {"\r\n", token::ScriptBlanks},
              {"y", token::ScriptIdentifier}}},
        Case{kScript,
             "/* a\r\n*/b",
             {{"/* a\r\n*/", token::ScriptBlockComment}, {"b", token::ScriptIdentifier}}},
        Case{kScript,
             "IF GetDate",
             {{"IF", token::ScriptKeyword},
              {" ", token::ScriptBlanks},
              {"GetDate", token::ScriptMethod}}},
        Case{kScript, "iffy", {{"iffy", token::ScriptIdentifier}}},
        Case{kScript,
             "getTimezoneOffset()",
             {{"getTimezoneOffset", token::ScriptMethod},
              {"(", token::ScriptSymbol},
              {")", token::ScriptSymbol}}},
        Case{kScript,
             "a>>>=b",
             {{"a", token::ScriptIdentifier},
              {">>>=", token::ScriptSymbol},
              {"b", token::ScriptIdentifier}}},
        Case{kScript,
             "a?:b",
             {{"a", token::ScriptIdentifier},
              {"?:", token::ScriptSymbol},
              {"b", token::ScriptIdentifier}}},
        Case{kScript,
             "x?y",
             {{"x", token::ScriptIdentifier}, {"?", token::Plain}, {"y", token::ScriptIdentifier}}},
        Case{kScript,
             "a:{}",
             {{"a", token::ScriptIdentifier},
              {":", token::ScriptPunctuation},
              {"{", token::ScriptPunctuation},
              {"}", token::ScriptPunctuation}}},
        Case{kScript, "$;", {{"$", token::Plain}, {";", token::Plain}}},
        Case{kScript,
             "\"a\\\"b\" c",
             {{"\"a\\\"b\"", token::ScriptString},
              {" ", token::ScriptBlanks},
              {"c", token::ScriptIdentifier}}},
        Case{kScript, "\"a\\\r\nb\"", {{"\"a\\\r\nb\"", token::ScriptString}}},
        Case{kScript, "\"ab\r\n", {{"\"ab", token::ScriptString}, {"\r\n", token::ScriptBlanks}}},
        Case{kScript, "</SCRIPT>x", {{"</SCRIPT>", token::ScriptClose}, {"x", token::Word}}},
        // "</style" is no keyword in a script.
        Case{kScript,
             "</style>",
             {{"<", token::ScriptSymbol},
              {"/", token::ScriptSymbol},
              {"style", token::ScriptIdentifier},
              {">", token::ScriptSymbol}}}));

// The CSS state follows the braces and colons: a word before "{" is a selector, one after "{" a
// property, and one after ":" a value. A number is cut from its unit ("24", "pt"), and the "-" in
// "font-size" is plain, giving two property tokens. Inside a style block "<!--" and "-->" are
// single tokens around ordinary CSS. "</STYLE >" returns to markup, so a following "<p>" is a Tag
// again.
INSTANTIATE_TEST_SUITE_P(
    StyleBlock, HtmlCases,
    ::testing::Values(
        Case{kStyle,
             "headline {font-size: 24pt;}",
             {{"headline", token::CssSelector},
              {" ", token::Plain},
              {"{", token::CssOpenBrace},
              {"font", token::CssProperty},
              {"-", token::Plain},
              {"size", token::CssProperty},
              {":", token::CssColon},
              {" ", token::Plain},
              {"24", token::CssNumber},
              {"pt", token::CssValue},
              {";", token::CssSemicolon},
              {"}", token::CssCloseBrace}}},
        Case{kStyle,
             "p{c:#fff}",
             {{"p", token::CssSelector},
              {"{", token::CssOpenBrace},
              {"c", token::CssProperty},
              {":", token::CssColon},
              {"#fff", token::CssHexColour},
              {"}", token::CssCloseBrace}}},
        // "#" with hexadecimal digits counts in the property state too.
        Case{kStyle,
             "p{#ab",
             {{"p", token::CssSelector}, {"{", token::CssOpenBrace}, {"#ab", token::CssHexColour}}},
        Case{kStyle,
             ".a{x:'b'\"c\"}",
             {{".", token::CssClassDot},
              {"a", token::CssSelector},
              {"{", token::CssOpenBrace},
              {"x", token::CssProperty},
              {":", token::CssColon},
              {"'b'", token::CssSingleQuotedString},
              {"\"c\"", token::CssDoubleQuotedString},
              {"}", token::CssCloseBrace}}},
        Case{kStyle,
             "<!-- p /* c */ -->",
             {{"<!--", token::CssHtmlComment},
              {" ", token::Plain},
              {"p", token::CssSelector},
              {" ", token::Plain},
              {"/* c */", token::CssComment},
              {" ", token::Plain},
              {"-->", token::CssHtmlComment}}},
        Case{kStyle, "</STYLE >p", {{"</STYLE >", token::StyleClose}, {"p", token::Word}}},
        Case{kStyle,
             "a{b:c}</style><p>",
             {{"a", token::CssSelector},
              {"{", token::CssOpenBrace},
              {"b", token::CssProperty},
              {":", token::CssColon},
              {"c", token::CssValue},
              {"}", token::CssCloseBrace},
              {"</style>", token::StyleClose},
              {"<p>", token::Tag}}}));

// "</CF>" closes with its own end token, an unclosed "<cf" runs to the end of the text, and "<cfx"
// shows that the name after "<cf" is cut into one token per character.
INSTANTIATE_TEST_SUITE_P(
    ColdFusion, HtmlCases,
    ::testing::Values(
        // Every character of the tag is its own token in the tag's style; a ">" inside a
        // double-quoted string does not close it; the apostrophe is plain text.
        Case{kMarkup,
             "<cfif a=\"b>c\" 'd'>x",
             {{"<cf", token::ColdFusionTag},
              {"i", token::ColdFusionTag},
              {"f", token::ColdFusionTag},
              {" ", token::ColdFusionTag},
              {"a", token::ColdFusionTag},
              {"=", token::ColdFusionTag},
              {"\"b>c\"", token::ColdFusionTag},
              {" ", token::ColdFusionTag},
              {"'", token::Plain},
              {"d", token::ColdFusionTag},
              {"'", token::Plain},
              {">", token::ColdFusionTagEnd},
              {"x", token::Word}}},
        Case{kMarkup, "</CF>", {{"</CF", token::ColdFusionTag}, {">", token::ColdFusionTagEnd}}},
        Case{kMarkup, "<cf", {{"<cf", token::ColdFusionTag}}},
        Case{kMarkup, "<cfx", {{"<cf", token::ColdFusionTag}, {"x", token::ColdFusionTag}}}));

TEST(HtmlScheme, ScriptAndStyleBlocksChangeStateAndReturn)
{
    // A single scan with no context, so each block must open, be scanned in its own language and
    // close by itself; the "&x" at the end checks that "</style>" has returned to markup, where it
    // is a SpecialCharacter.
    const Pieces p = pieces(htmlScheme(), "<script type=x>if</script><style>a{}</style>&x");
    EXPECT_EQ(p, (Pieces{{"<script type=x>", token::ScriptOpen},
                         {"if", token::ScriptKeyword},
                         {"</script>", token::ScriptClose},
                         {"<style>", token::StyleOpen},
                         {"a", token::CssSelector},
                         {"{", token::CssOpenBrace},
                         {"}", token::CssCloseBrace},
                         {"</style>", token::StyleClose},
                         {"&x", token::SpecialCharacter}}));
}

TEST(HtmlScheme, NulBytesEndTagsAndCommentsAsFailedRules)
{
    // Tags and comments run on over codes 1 to 255 only: a NUL before their end makes
    // the rule fail, and the "<" is plain text.
    const std::string text("<p \0>", 5);
    // After the failed tag each byte is scanned in markup: the blank after "p" is Blanks, and the
    // NUL and ">" are plain. The NUL piece is built as std::string(1, '\0') because a "\0" literal
    // would give an empty string, just as the text needs its explicit length of 5.
    EXPECT_EQ(pieces(htmlScheme(), text), (Pieces{{"<", token::Plain},
                                                  {"p", token::Word},
                                                  {" ", token::Blanks},
                                                  {std::string(1, '\0'), token::Plain},
                                                  {">", token::Plain}}));
}

} // namespace
} // namespace ostinel::highlighting
