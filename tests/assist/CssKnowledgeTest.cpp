// The stylesheet checker and the grammar data as the hints see them.
#include "stylesheet-editor/assist/CssKnowledge.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ostinel::assist {
namespace {

TEST(CssKnowledge, ProblemsMarkWhatTheyAreAbout)
{
    const CheckerDiagnostics checker;
    const std::string css = "a { colr: red; color: #12345 }\r\n.b { display: flexx }";
    const std::vector<Problem> problems = checker.check(css, 102);
    ASSERT_GE(problems.size(), 3u);
    EXPECT_TRUE(
        std::is_sorted(problems.begin(), problems.end(),
                       [](const Problem& a, const Problem& b) { return a.offset < b.offset; }));
    const auto at = [&](const char* what) {
        const std::size_t offset = css.find(what);
        return std::find_if(problems.begin(), problems.end(),
                            [&](const Problem& p) { return p.offset == offset; });
    };
    ASSERT_NE(at("colr"), problems.end());
    EXPECT_EQ(at("colr")->length, 4u);
    EXPECT_FALSE(at("colr")->message.empty());
    ASSERT_NE(at("#12345"), problems.end());
    EXPECT_EQ(at("#12345")->severity, Severity::Error);
    EXPECT_EQ(at("#12345")->length, 6u);
    ASSERT_NE(at("flexx"), problems.end());
    EXPECT_TRUE(checker.check("a { color: red }", 102).empty());
}

TEST(CssKnowledge, ThePreviewsVersionDecidesWhatItCannotShow)
{
    const CheckerDiagnostics checker;
    const std::string css = "a { color: oklch(70% 0.1 200) }";
    EXPECT_GT(checker.check(css, 102).size(), checker.check(css, 130).size());
}

TEST(CssKnowledge, ProblemLengthStopsAtTheEndOfTheValue)
{
    const struct
    {
        const char* css;
        std::size_t offset;
        std::size_t length;
    } rows[] = {
        {"colr: red", 0, 4}, {"a: 10pxx;", 3, 5}, {"}", 0, 1}, {"x", 1, 1}, {"a b", 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.css);
        EXPECT_EQ(problemLength(row.css, row.offset), row.length);
    }
}

TEST(CssKnowledge, FactsComeFromTheGrammarData)
{
    const GrammarFacts facts;
    const auto names = facts.propertyNames();
    const auto has = [](const std::vector<Name>& list, const char* name) {
        return std::any_of(list.begin(), list.end(), [&](const Name& n) { return n.text == name; });
    };
    EXPECT_TRUE(has(names, "display"));
    EXPECT_TRUE(has(facts.atRules(), "media"));
    EXPECT_TRUE(has(facts.pseudoClasses(), "hover"));
    EXPECT_TRUE(has(facts.pseudoElements(), "before"));
    const auto display = facts.valuesFor("display");
    EXPECT_NE(std::find(display.begin(), display.end(), "flex"), display.end());
    const auto colour = facts.property("color");
    ASSERT_TRUE(colour);
    EXPECT_TRUE(colour->inherited);
    EXPECT_NE(colour->mdnUrl.find("developer.mozilla.org"), std::string::npos);
    EXPECT_FALSE(facts.property("colr"));
    const auto container = facts.property("container-type");
    ASSERT_TRUE(container);
    EXPECT_GT(container->firstChromium, 102);
}

} // namespace
} // namespace ostinel::assist
