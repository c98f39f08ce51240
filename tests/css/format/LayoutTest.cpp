// Format and Minify change whitespace and comments only: the tokens stay, Format then Minify
// gives the minified text, and both are stable when run again.

#include "stylesheet-editor/css/format/Layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace ostinel::css::format;

namespace {

// Read in binary mode so CRLF line breaks reach the formatter unchanged; a missing file gives an
// empty string, which the round trip rejects.
std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(CSS_FORMAT_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The indent is a tab and the line break "\n"; the order of the two fields is the one
// FormatOptions below relies on.
LayoutOptions tabs()
{
    return LayoutOptions{"\t", "\n"};
}

// PrintTo makes gtest print only the case name when a test fails, not the whole stylesheet.
struct Case
{
    const char* name;
    std::string css;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

// Real stylesheets (small npm packages, vendored with their licences) and the shapes that
// break naive formatters.
std::vector<Case> cases()
{
    // The first path leaves the fixture directory for the check tests' copy of normalize.css, so
    // the two suites share one file.
    return {
        {"normalize", fixture("../../check/frameworks/normalize.css/normalize.css")},
        {"milligram", fixture("milligram-1.4.1/milligram.css")},
        {"milligram_min", fixture("milligram-1.4.1/milligram.min.css")},
        {"nesting", ".card{color:red;&:hover{color:blue;.icon{fill:red}}> .title{margin:0}}"},
        {"media", "@media screen and (max-width:600px){a{color:red}@supports "
                  "(display:grid){b{display:grid}}}"},
        {"comments",
         "/* head */a{/* first */color:red;/* after */margin:0 /* inline */ auto}/* end */"},
        {"licence", "/*! keep me */a{color:red}/* drop me */b{color:blue}"},
        {"strings_with_braces",
         "a::before{content:\"{;}\";quotes:'}' '{'}b{content:\"/* not a comment */\"}"},
        {"url_without_quotes",
         "a{background:url(data:image/png;base64,iVBOR{}w0K) no-repeat;b:url( x.png )}"},
        {"important", "a{color:red!important;margin:0 auto ! important}"},
        {"selectors", "a .b,a:hover>c+d~e , f [x=\"1\"]{x:y}"},
        {"imports",
         "@charset \"utf-8\";@import url(a.css) screen;@font-face{font-family:x;src:url(x.woff)}"},
        {"functions", "a{width:calc(100% - (2 * 3px));grid-template-areas:\"a b\" \"c "
                      "d\";color:rgb( 1 , 2 , 3 )}"},
        {"custom_properties", ":root{--x: 1px  2px ;--empty:;--b:{a:b}}"},
        {"empty_and_broken", "a{}b{;;}c{color:red"},
        {"comment_between_tokens", "a{margin:1px/**/solid;b:c/* x */d}"},
        {"bad_string", "a{content:\"open\n;color:red}"},
        {"crlf", "a {\r\n  color: red;\r\n}\r\n\r\nb { x: y }\r\n"},
    };
}

// Every case runs through the round-trip test below.
class RoundTrip : public ::testing::TestWithParam<Case>
{};

TEST_P(RoundTrip, KeepsTheTokensAndComesBackToTheMinifiedText)
{
    const std::string& css = GetParam().css;
    ASSERT_FALSE(css.empty());
    // Both calls return an optional: empty means the result would not have kept the tokens, which
    // the messages below report.
    const auto formatted = formatStylesheet(css, tabs());
    const auto minified = minifyStylesheet(css);
    ASSERT_TRUE(formatted) << "Format would have changed the tokens";
    ASSERT_TRUE(minified) << "Minify would have changed the tokens";
    EXPECT_TRUE(sameTokens(css, *formatted));
    EXPECT_TRUE(sameTokens(css, *minified));
    // Minify only removes whitespace and comments, so its output is never longer than its input.
    EXPECT_LE(minified->size(), css.size());

    // Format -> Minify gives the minified text; Minify -> Format -> Minify too.
    EXPECT_EQ(minifyStylesheet(*formatted), *minified);
    // Formatting the minified text must reach the same minified text again, so a second pass does
    // not drift.
    const auto reformatted = formatStylesheet(*minified, tabs());
    ASSERT_TRUE(reformatted);
    EXPECT_EQ(minifyStylesheet(*reformatted), *minified);
    // Both are stable.
    EXPECT_EQ(formatStylesheet(*formatted, tabs()), *formatted);
    EXPECT_EQ(minifyStylesheet(*minified), *minified);
}

// gtest builds the test name from each case name, so names must be unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, RoundTrip, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The exact texts Format and Minify must produce for one input.
struct Expected
{
    const char* name;
    const char* css;
    const char* formatted;
    const char* minified;
    friend void PrintTo(const Expected& e, std::ostream* os) { *os << e.name; }
};

class Layouts : public ::testing::TestWithParam<Expected>
{};

TEST_P(Layouts, AsWritten)
{
    const Expected& e = GetParam();
    // The optional result is compared with a string, so an empty result fails as a mismatch.
    EXPECT_EQ(formatStylesheet(e.css, tabs()), std::string(e.formatted));
    EXPECT_EQ(minifyStylesheet(e.css), std::string(e.minified));
}

const Expected kLayouts[] = {
    {"declarations_one_per_line", "a,b{color:red;margin:0 auto}c{}",
     "a, b {\n\tcolor: red;\n\tmargin: 0 auto\n}\n\nc {}\n", "a,b{color:red;margin:0 auto}c{}"},
    {"nested_blocks_indented", "@media print{a{color:red;&:hover{color:blue}}}",
     "@media print {\n\ta {\n\t\tcolor: red;\n\t\t&:hover {\n\t\t\tcolor: blue\n\t\t}\n\t}\n}\n",
     "@media print{a{color:red;&:hover{color:blue}}}"},
    // Whitespace in a selector is a combinator: kept, as one space.
    {"selector_whitespace", "a   .b , a :hover{x : y}", "a .b, a :hover {\n\tx: y\n}\n",
     "a .b,a :hover{x:y}"},
    {"comments_where_they_stand", "a{color:red; /* why */\n/* own line */\nmargin:0}",
     "a {\n\tcolor: red; /* why */\n\t/* own line */\n\tmargin: 0\n}\n", "a{color:red;margin:0}"},
    {"licence_comment_kept", "/*! MIT */\na { b : c } /* gone */",
     "/*! MIT */\na {\n\tb: c\n} /* gone */\n", "/*! MIT */a{b:c}"},
    {"leading_comments_on_lines_of_their_own", "/* a *//* b */\n/* c */x{}",
     "/* a */ /* b */\n/* c */\nx {}\n", "x{}"},
    // Without the comment the two tokens would run together.
    {"comment_separating_tokens", "a{b:1px/* x */solid}", "a {\n\tb: 1px/* x */solid\n}\n",
     "a{b:1px/**/solid}"},
    {"strings_and_urls_untouched", "a{content:\"{ a ; b }\";background:url( a.png )}",
     "a {\n\tcontent: \"{ a ; b }\";\n\tbackground: url( a.png )\n}\n",
     "a{content:\"{ a ; b }\";background:url( a.png )}"},
    {"important_untouched", "a{color:red !important}", "a {\n\tcolor: red !important\n}\n",
     "a{color:red !important}"},
    // A bad string ends at the line break, which must stay.
    {"bad_string_keeps_its_line_break", "a{b:\"x\n;c:d}", "a {\n\tb: \"x\n;\n\tc: d\n}\n",
     "a{b:\"x\n;c:d}"},
    // A string or URL left open at the end takes in what follows it: no line break there.
    {"open_string_at_the_end", "a{b:\"x", "a {\n\tb: \"x", "a{b:\"x"},
    {"open_comment_at_the_end", "a{}/* x", "a {} /* x", "a{}"},
    {"open_url_at_the_end", "a{b:url( x", "a {\n\tb: url( x", "a{b:url( x"},
    {"statements_one_per_line", "@import \"a.css\";@import \"b.css\";a{b:c}",
     "@import \"a.css\";\n@import \"b.css\";\na {\n\tb: c\n}\n",
     "@import \"a.css\";@import \"b.css\";a{b:c}"},
    {"empty", "", "", ""},
    {"only_whitespace", " \n\t ", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, Layouts, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatOptions, IndentAndLineBreakAreTheDocuments)
{
    // The indent is repeated once per level, and the line break is written exactly as given, here
    // "\r\n".
    EXPECT_EQ(formatStylesheet("a{b{c:d}}", LayoutOptions{"  ", "\r\n"}),
              std::string("a {\r\n  b {\r\n    c: d\r\n  }\r\n}\r\n"));
}

TEST(FormatRules, OnlyTheRulesTheSelectionTouches)
{
    // formatRules gives a range [begin, end) of the original text and the text to put in its
    // place, which has no line break at its end.
    const std::string css = "a{x:y}\nb{x:y;z:w}  c{x:y}";
    // From inside b's block to just before its end: b alone.
    const auto r = formatRules(css, css.find("x:y;z"), css.find("z:w"), tabs());
    ASSERT_TRUE(r);
    EXPECT_EQ(css.substr(r->begin, r->end - r->begin), "b{x:y;z:w}");
    EXPECT_EQ(r->text, "b {\n\tx: y;\n\tz: w\n}");
    // Across a and b: both, with the blank line between them.
    const auto both = formatRules(css, 2, css.find("b{") + 1, tabs());
    ASSERT_TRUE(both);
    EXPECT_EQ(both->begin, 0u);
    EXPECT_EQ(both->end, css.find("  c"));
    EXPECT_EQ(both->text, "a {\n\tx: y\n}\n\nb {\n\tx: y;\n\tz: w\n}");
    // Whitespace between rules touches none: nothing to replace.
    const std::size_t gap = css.find("  c") + 1;
    const auto none = formatRules(css, gap, gap + 1, tabs());
    ASSERT_TRUE(none);
    EXPECT_EQ(none->begin, none->end);
    EXPECT_EQ(none->text, "");
}

TEST(SameTokens, WhitespaceAndCommentsAside)
{
    // Whitespace inside a block and comments do not count as tokens.
    EXPECT_TRUE(sameTokens("a{b:c}", "a {\n b : c /* x */ }"));
    // Whitespace between two identifiers is a token, since removing it merges them into one.
    EXPECT_FALSE(sameTokens("a b", "ab"));
    // A trailing ';' is a token of its own, even though it changes nothing.
    EXPECT_FALSE(sameTokens("a{b:c}", "a{b:c;}"));
    // The quote character counts, so a string may not be rewritten with other quotes.
    EXPECT_FALSE(sameTokens("a{content:\"x\"}", "a{content:'x'}"));
}

} // namespace
