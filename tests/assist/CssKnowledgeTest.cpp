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
    // The second argument is the preview's Chromium version, as the next test shows. At least
    // three problems are expected: one each for "colr", "#12345" and "flexx".
    const std::vector<Problem> problems = checker.check(css, 102);
    ASSERT_GE(problems.size(), 3u);
    EXPECT_TRUE(
        std::is_sorted(problems.begin(), problems.end(),
                       [](const Problem& a, const Problem& b) { return a.offset < b.offset; }));
    // Finds the problem starting where the given text first occurs. A missing problem yields
    // problems.end(), which the ASSERT_NE calls stop on.
    const auto at = [&](const char* what) {
        const std::size_t offset = css.find(what);
        return std::find_if(problems.begin(), problems.end(),
                            [&](const Problem& p) { return p.offset == offset; });
    };
    ASSERT_NE(at("colr"), problems.end());
    // The mark covers the unknown name "colr" alone, 4 bytes, not the rest of the declaration.
    EXPECT_EQ(at("colr")->length, 4u);
    EXPECT_FALSE(at("colr")->message.empty());
    ASSERT_NE(at("#12345"), problems.end());
    EXPECT_EQ(at("#12345")->severity, Severity::Error);
    // A hex colour with five digits is an error spanning all 6 bytes, including the '#'.
    EXPECT_EQ(at("#12345")->length, 6u);
    ASSERT_NE(at("flexx"), problems.end());
    EXPECT_TRUE(checker.check("a { color: red }", 102).empty());
}

TEST(CssKnowledge, ThePreviewsVersionDecidesWhatItCannotShow)
{
    const CheckerDiagnostics checker;
    const std::string css = "a { color: oklch(70% 0.1 200) }";
    // oklch() yields more problems at version 102 than at 130, so an older preview adds problems
    // about what it cannot show.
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
    // Reads the real grammar data. "container-type" first appearing after Chromium 102 is what the
    // editor test's hover warning at version 102 depends on.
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

TEST(CssKnowledge, ColoursAreFoundInValuesOnly)
{
    // Colours are reported only inside declaration values. The ".red" class, the "#fff" selector,
    // "currentColor", "red" inside a string and "auto" are not colours here. A colour function is
    // taken whole, commas included. Gradient arguments, a var() fallback and rules nested in a
    // rule or in @media are searched too.
    const LibraryColours colours;
    const struct
    {
        const char* css;
        std::vector<const char*> found; // the text of each colour, in order
    } rows[] = {
        {"a { color: #336699; background: oklch(70% 0.1 200) }", {"#336699", "oklch(70% 0.1 200)"}},
        {".red:hover, #fff { color: red }", {"red"}},
        {"a { background: linear-gradient(to right, red, #00f8) }", {"red", "#00f8"}},
        {"color: rgb(0 0 0 / 50%); border: 1px solid currentColor", {"rgb(0 0 0 / 50%)"}},
        {"a { b { color: color-mix(in oklch, red 40%, blue) } }",
         {"color-mix(in oklch, red 40%, blue)"}},
        {"a { color: var(--x, tomato); width: calc(100% - 2px) }", {"tomato"}},
        {"@media (min-width: 10px) { a { color: blue } }", {"blue"}},
        {"a { content: \"red\"; grid-area: auto }", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.css);
        const std::string css = row.css;
        const std::vector<ColourSpan> spans = colours.find(css);
        std::vector<std::string> texts;
        for (const ColourSpan& s : spans) {
            texts.push_back(css.substr(s.offset, s.length));
        }
        EXPECT_EQ(texts, std::vector<std::string>(row.found.begin(), row.found.end()));
    }
}

TEST(CssKnowledge, ColoursShowMappedAndAreWrittenBackAsTheUserWroteThem)
{
    const LibraryColours colours;
    const std::vector<ColourSpan> spans =
        colours.find("a { color: #336699; background: oklch(70% 0.3 150); border-color: #0008 }");
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].colour, (Rgba{0x33, 0x66, 0x99, 1.0}));
    EXPECT_FALSE(spans[0].outOfGamut);
    EXPECT_TRUE(spans[1].outOfGamut) << "a chroma of 0.3 at that hue lies outside sRGB";
    EXPECT_NEAR(spans[2].colour.alpha, 0x88 / 255.0, 1e-9);

    // Rewriting keeps the notation the user wrote. 0x11, 0x22, 0x33 fit three-digit hex as "#123".
    // Eight-digit hex keeps its own alpha "80". Comma rgb() gets the decimal 17, 34, 51. oklch
    // stays oklch. Text that is not a colour gives nothing.
    const Rgba chosen{0x11, 0x22, 0x33, 1.0};
    EXPECT_EQ(colours.rewrite("#ABC", chosen), "#123");
    EXPECT_EQ(colours.rewrite("#336699", chosen), "#112233");
    EXPECT_EQ(colours.rewrite("#33669980", chosen), "#11223380") << "the alpha stays";
    EXPECT_EQ(colours.rewrite("rgb(1, 2, 3)", chosen), "rgb(17, 34, 51)");
    EXPECT_EQ(colours.rewrite("oklch(70% 0.1 200)", chosen)->rfind("oklch(", 0), 0u);
    EXPECT_EQ(colours.rewrite("not a colour", chosen), std::nullopt);

    // The written form comes first, then space-separated rgb (0x33, 0x66, 0x99 as 51, 102, 153),
    // hsl and oklch.
    const std::vector<std::string> forms = colours.notations("#336699");
    ASSERT_EQ(forms.size(), 4u);
    EXPECT_EQ(forms[0], "#336699");
    EXPECT_EQ(forms[1], "rgb(51 102 153)");
    EXPECT_EQ(forms[2].rfind("hsl(", 0), 0u);
    EXPECT_EQ(forms[3].rfind("oklch(", 0), 0u);
}

} // namespace
} // namespace ostinel::assist
