// The Value Definition Syntax itself: each combinator and multiplier against values that
// fit and values that do not, and long values that must not make matching blow up.
#include "stylesheet-editor/css/syntax/Parser.h"
#include "stylesheet-editor/css/values/ValueCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ostinel::css::values {
namespace {

// Each case pairs a grammar written in the Value Definition Syntax with a value text and the
// verdict matching must give.
struct Case
{
    const char* grammar;
    const char* value;
    Verdict verdict;
};

// The short aliases keep each table row on one line.
constexpr Verdict ok = Verdict::Matches;
constexpr Verdict bad = Verdict::Mismatch;

// "a || b" against "a a" is bad because each option may appear at most once. "[ a? b? ]!" against
// "" is bad because "!" requires the group to produce at least one value. "a#" against "a," is bad
// because a trailing comma leaves an empty item.
const Case kCases[] = {
    // Juxtaposition and alternatives.
    {"a b", "a b", ok},
    {"a b", "b a", bad},
    {"a | b", "b", ok},
    {"a | b", "c", bad},
    {"a || b", "b a", ok},
    {"a || b", "a", ok},
    {"a || b", "a a", bad},
    {"a && b", "b a", ok},
    {"a && b", "a", bad},
    {"a && b? && c", "c a", ok},
    // Precedence: juxtaposition binds tighter than &&, && than ||, || than |.
    {"a b | c d", "c d", ok},
    {"a b | c d", "a d", bad},
    {"a | b || c", "c b", ok},
    {"a && b || c", "c b a", ok},
    // Multipliers.
    {"a?", "", ok},
    {"a*", "a a a", ok},
    {"a+", "", bad},
    {"a{2}", "a a", ok},
    {"a{2}", "a", bad},
    {"a{1,3}", "a a a a", bad},
    {"a{2,}", "a a a a a", ok},
    {"a#", "a, a, a", ok},
    {"a#", "a a", bad},
    {"a#", "a,", bad},
    {"a#{2}", "a, a", ok},
    {"a#{2}", "a, a, a", bad},
    {"a+#", "a a, a", ok},
    {"[ a b ]+", "a b a b", ok},
    {"[ a b ]+", "a b a", bad},
    {"[ a? b? ]!", "", bad},
    {"[ a? b? ]!", "b", ok},
    // Types with ranges, property references, functions, blocks and literals.
    {"<integer [1,∞]>", "3", ok},
    {"<integer [1,∞]>", "0", bad},
    {"<number [0,1]>", "1.5", bad},
    {"<length [0,∞]>", "-1px", bad},
    {"<'width'>", "auto", ok},
    {"f( <number>#{3} )", "f(1, 2, 3)", ok},
    {"f( <number>#{3} )", "g(1, 2, 3)", bad},
    {"f( <number> , <number>? )", "f(1)", ok},
    {"f( <number> , <number>? )", "f(1,)", bad},
    {"<length> / <length>", "1px / 2px", ok},
    {"<length> / <length>", "1px 2px", bad},
    {"'[' <custom-ident>* ']'", "[a b]", ok},
    {"( <ident> )", "(a)", ok},
    // Built-in types.
    {"<custom-ident>", "default", bad},
    {"<custom-ident>", "my-name", ok},
    {"<dashed-ident>", "--x", ok},
    {"<dashed-ident>", "x", bad},
    {"<string>", "'x'", ok},
    {"<url>", "url(a.png)", ok},
    {"<url>", "url('a.png')", ok},
    {"<time>", "2s", ok},
    {"<time>", "2px", bad},
    {"<resolution>", "2x", ok},
    {"<flex>", "1fr", ok},
    {"<angle>", "calc(1turn - 10deg)", ok},
    {"<number>", "calc(2 * 3)", ok},
    {"<number>", "calc(2px * 3)", bad},
    {"<length>", "calc(10px / 2)", ok},
    {"<length>", "calc(50%)", bad},
    {"<length-percentage>", "calc(50% + 1px)", ok},
    {"<percentage>", "calc(50% * 2)", ok},
    {"<number>", "sin(45deg)", ok},
    {"<angle>", "atan2(1, 2)", ok},
    {"<length>", "round(up, 10.5px, 1px)", ok},
    {"<length>", "calc(pi * 1px)", ok},
};

TEST(ValueGrammar, EachFormMatchesWhatItDescribes)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.grammar) + " ← " + c.value);
        const ComponentValueList value = parseComponentValues(c.value);
        // Both verdicts are compared as ints, so a failure prints plain numbers.
        EXPECT_EQ(int(matchGrammar(c.grammar, value.values()).verdict), int(c.verdict));
    }
}

// Each grammar text here is cut off (an open bracket, angle, brace or function, or a dangling
// "|"). The test requires NotChecked rather than Mismatch, so a malformed grammar does not mark a
// value wrong.
TEST(ValueGrammar, TextThatIsNoGrammarLeavesValuesUnchecked)
{
    const ComponentValueList value = parseComponentValues("a");
    for (const char* grammar : {"a |", "[ a", "<length", "a{2", "f( a"}) {
        SCOPED_TRACE(grammar);
        EXPECT_EQ(matchGrammar(grammar, value.values()).verdict, Verdict::NotChecked);
    }
}

// Long values: a comma list of thousands of layers and a deep run of nested optional
// groups must be decided, not given up on or left to run for long.
TEST(ValueGrammar, LongCommaListsAreDecided)
{
    std::string shadows;
    // The layers read "0px 1px 2px rgb(0 0 0 / 10%)", "1px …" and so on, with the first offset
    // cycling through 0 to 6 across 2000 layers.
    for (int i = 0; i < 2000; ++i)
        shadows += (i ? ", " : "") + std::to_string(i % 7) + "px 1px 2px rgb(0 0 0 / 10%)";
    const ComponentValueList list = parseComponentValues(shadows);
    EXPECT_EQ(matchProperty("box-shadow", list.values()).verdict, Verdict::Matches);

    // Only the last of 2001 layers is wrong, with five lengths. It must still be found, so the
    // whole list is walked to its end rather than judged early.
    const ComponentValueList broken = parseComponentValues(shadows + ", 1px 1px 1px 1px 1px");
    const MatchResult r = matchProperty("box-shadow", broken.values());
    EXPECT_EQ(r.verdict, Verdict::Mismatch);
}

// Repetitions nested so that a backtracking matcher would try exponentially many splits:
// the matcher gives up (not checked) rather than run away, and never calls it valid.
TEST(ValueGrammar, NestedRepetitionsStayBounded)
{
    // Builds 400 "a " values. Ending them with "b" can never fit the grammar, while ending them
    // with "c" does.
    std::string as;
    for (int i = 0; i < 400; ++i)
        as += "a ";
    const ComponentValueList many = parseComponentValues(as + "b");
    // For the "b" ending, Matches is the only wrong answer and NotChecked is accepted. For the "c"
    // ending below, Mismatch is the only wrong answer.
    EXPECT_NE(matchGrammar("[ [ a? ]* [ a? ]* ]* c", many.values()).verdict, Verdict::Matches);
    const ComponentValueList fits = parseComponentValues(as + "c");
    EXPECT_NE(matchGrammar("[ [ a? ]* [ a? ]* ]* c", fits.values()).verdict, Verdict::Mismatch);
}

// Long values of real properties are decided, not given up on.
TEST(ValueGrammar, LongRealValuesAreDecided)
{
    std::string columns, families, transitions;
    for (int i = 0; i < 1000; ++i) {
        // Each of the 1000 tracks reads like "[line5] minmax(1rem, 1fr) ". Font families alternate
        // between unquoted Font0 and quoted "Font 1".
        columns += "[line" + std::to_string(i) + "] minmax(1rem, 1fr) ";
        families += (i ? ", " : "") + std::string(i % 2 ? "\"Font " : "Font") + std::to_string(i) +
                    (i % 2 ? "\"" : "");
        transitions += (i ? ", " : "") + std::string("opacity ") + std::to_string(i) + "ms ease";
    }
    const struct
    {
        const char* property;
        // This holds a reference to the strings built above, which live until the end of the test.
        const std::string& value;
    } cases[] = {
        {"grid-template-columns", columns}, {"font-family", families}, {"transition", transitions}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        const ComponentValueList value = parseComponentValues(c.value);
        EXPECT_EQ(matchProperty(c.property, value.values()).verdict, Verdict::Matches);
        // Appending a lone "!" delimiter must turn each long valid value into a Mismatch. This
        // proves the long value was actually matched, not accepted unread.
        const ComponentValueList broken = parseComponentValues(c.value + " !");
        EXPECT_EQ(matchProperty(c.property, broken.values()).verdict, Verdict::Mismatch);
    }
}

TEST(ValueGrammar, DeepNestingIsNotJudgedRatherThanOverflowing)
{
    // The value nests calc( 10000 times around 1px. The test requires only that matching returns
    // without a Matches verdict, accepting either NotChecked or Mismatch.
    std::string deep;
    for (int i = 0; i < 10000; ++i)
        deep += "calc(";
    deep += "1px";
    for (int i = 0; i < 10000; ++i)
        deep += ")";
    const ComponentValueList value = parseComponentValues(deep);
    const Verdict v = matchProperty("width", value.values()).verdict;
    EXPECT_TRUE(v == Verdict::NotChecked || v == Verdict::Mismatch);
}

// binary_search needs sorted ranges, so this test relies on vocabularyOf returning keywords and
// functions in sorted order.
TEST(ValueVocabulary, KeywordsAndFunctionsOfAProperty)
{
    const Vocabulary display = vocabularyOf("display");
    for (const char* k : {"flex", "grid", "none", "inline-block", "contents"})
        EXPECT_TRUE(
            std::binary_search(display.keywords.begin(), display.keywords.end(), std::string(k)))
            << k;
    const Vocabulary color = vocabularyOf("color");
    for (const char* f : {"rgb", "oklch", "color-mix", "light-dark"})
        EXPECT_TRUE(
            std::binary_search(color.functions.begin(), color.functions.end(), std::string(f)))
            << f;
    EXPECT_TRUE(std::binary_search(color.keywords.begin(), color.keywords.end(),
                                   std::string("rebeccapurple")));
    // Keywords inside a function's arguments are not values of the property itself.
    EXPECT_FALSE(
        std::binary_search(color.keywords.begin(), color.keywords.end(), std::string("in")));
    const Vocabulary width = vocabularyOf("width");
    EXPECT_TRUE(
        std::binary_search(width.functions.begin(), width.functions.end(), std::string("calc")));
    // An unknown property name gives an empty vocabulary rather than an error.
    EXPECT_TRUE(vocabularyOf("no-such-property").keywords.empty());
}

} // namespace
} // namespace ostinel::css::values
