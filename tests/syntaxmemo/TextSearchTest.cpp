// What find and replace look for: the options as a table, wrapping in both directions,
// empty matches, faulty expressions and replacements, and replacing every match.

#include "stylesheet-editor/syntaxmemo/TextSearch.h"

#include <gtest/gtest.h>

using namespace ostinel;

namespace {

// Option sets shared by the tables below; any field not named keeps its default.
constexpr SearchOptions kPlain{};
constexpr SearchOptions kCase{.matchCase = true};
constexpr SearchOptions kWord{.wholeWord = true};
constexpr SearchOptions kRegExp{.regularExpression = true};

// The tables hold UTF-8 byte strings; decoding them here lets Cyrillic patterns and text compare
// as characters.
QString q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(TextSearch, FindsForwardWithEachOption)
{
    // Each row searches forward from the selection "from". A match at the selection itself is
    // passed over, and a search that reaches the end goes on from the start.
    const struct
    {
        const char* what;
        const char* text;
        const char* pattern;
        SearchOptions options;
        TextMatch from; // the selection the search starts from
        std::optional<TextMatch> found;
    } rows[] = {
        {"ignores case by default",
         "a{color:red}\nb{Color:blue}",
         "color",
         kPlain,
         {3, 3},
         {{15, 20}}},
        {"matching case passes over Color and wraps",
         "a{color:red}\nb{Color:blue}",
         "color",
         kCase,
         {3, 3},
         {{2, 7}}},
        {"the selected match is passed over", "color color", "color", kPlain, {0, 5}, {{6, 11}}},
        {"the only match, selected, is found again", "a color", "color", kPlain, {2, 7}, {{2, 7}}},
        {"Cyrillic without case", "Цвет: ЦВЕТ", "цвет", kPlain, {1, 1}, {{6, 10}}},
        {"whole word skips a longer word", "colors; color", "color", kWord, {0, 0}, {{8, 13}}},
        {"whole word of Cyrillic letters", "цвета цвет", "цвет", kWord, {0, 0}, {{6, 10}}},
        {"a hyphen ends a word", "background-color", "color", kWord, {0, 0}, {{11, 16}}},
        {"whole word with a pattern ending in a non-letter",
         "a-top -top",
         "-top",
         kWord,
         {0, 0},
         {{1, 5}}},
        {"a plain pattern is literal", "a.b axb", ".b", kPlain, {0, 0}, {{1, 3}}},
        {"a regular expression", "#fff #A0B1C2", "#[0-9a-f]{6}", kRegExp, {0, 0}, {{5, 12}}},
        {"regular expressions anchor at lines", "ab\nba", "^b", kRegExp, {0, 0}, {{3, 4}}},
        {"an empty match at the caret moves on", "abc", "x*", kRegExp, {1, 1}, {{2, 2}}},
        {"nothing there", "abc", "d", kPlain, {0, 0}, std::nullopt},
        {"an empty pattern finds nothing", "abc", "", kPlain, {0, 0}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const TextSearch search(q(row.pattern), row.options);
        // Every pattern in the table is valid, so no row should report an error.
        EXPECT_TRUE(search.error().isEmpty()) << search.error().toStdString();
        EXPECT_EQ(search.findForward(q(row.text), row.from), row.found);
    }
}

TEST(TextSearch, FindsBackwardAndWrapsToTheEnd)
{
    const QString text = QStringLiteral("red; red; red");
    const TextSearch search(QStringLiteral("red"), kPlain);
    // In "red; red; red" the matches are 0–3, 5–8 and 10–13. From the last one, the search goes
    // back to the middle one.
    EXPECT_EQ(search.findBackward(text, {10, 13}), (TextMatch{5, 8}));
    // The caret at 7 lies inside the match 5–8, and that match is returned.
    EXPECT_EQ(search.findBackward(text, {7, 7}), (TextMatch{5, 8})); // caret inside a match
    // Nothing lies before the first match, so the search goes round to the last one.
    EXPECT_EQ(search.findBackward(text, {0, 3}), (TextMatch{10, 13}));
    EXPECT_EQ(TextSearch(QStringLiteral("blue"), kPlain).findBackward(text, {5, 5}), std::nullopt);
}

TEST(TextSearch, AFaultyExpressionSaysWhatAndWhereAndFindsNothing)
{
    // Each pattern is invalid as a regular expression, with or without whole words. The message
    // must contain "символ", and neither finding nor replacing may touch the text.
    for (const char* pattern : {"(a", "[a-", "a{2,1}", "*a", "a)"}) {
        SCOPED_TRACE(pattern);
        for (const bool wholeWord : {false, true}) {
            const TextSearch search(q(pattern),
                                    {.wholeWord = wholeWord, .regularExpression = true});
            ASSERT_FALSE(search.error().isEmpty());
            EXPECT_TRUE(search.error().contains(QStringLiteral("символ")));
            EXPECT_EQ(search.findForward(QStringLiteral("aaa (a"), {0, 0}), std::nullopt);
            EXPECT_EQ(search.replaceAll(QStringLiteral("aaa (a"), QStringLiteral("b")).count, 0);
        }
        // Taken literally, the same text is fine.
        EXPECT_TRUE(TextSearch(q(pattern), kPlain).error().isEmpty());
    }
    // The place counts in the user's pattern, not in what whole words wrap around it.
    EXPECT_EQ(TextSearch(QStringLiteral("ab)"), {.wholeWord = true, .regularExpression = true})
                  .error()
                  .section(u')', 0, 0),
              TextSearch(QStringLiteral("ab)"), kRegExp).error().section(u')', 0, 0));
}

TEST(TextSearch, AReplacementNamingAGroupTheExpressionLacksIsAnError)
{
    // The pattern has two groups. \0 is the whole match, so \1, \2 and \0 are valid, and \3 names
    // a group that does not exist.
    const TextSearch search(QStringLiteral("(\\w+):(\\w+)"), kRegExp);
    EXPECT_TRUE(search.replacementError(QStringLiteral("\\2:\\1 \\0")).isEmpty());
    EXPECT_FALSE(search.replacementError(QStringLiteral("\\3")).isEmpty());
    // Without a regular expression a backslash is only a backslash.
    EXPECT_TRUE(
        TextSearch(QStringLiteral("a"), kPlain).replacementError(QStringLiteral("\\9")).isEmpty());
}

TEST(TextSearch, ReplacesEveryMatchAsOneSpan)
{
    const struct
    {
        const char* what;
        const char* text;
        const char* pattern;
        SearchOptions options;
        const char* replacement;
        int count;
        // span is the stretch of the original text from the start of the first match to the end of
        // the last. spanText is what replaces that whole stretch.
        TextMatch span;
        const char* spanText;
    } rows[] = {
        {"the issue's example",
         "a{color:red}\nb{Color:blue}",
         "color",
         kPlain,
         "colour",
         2,
         {2, 20},
         "colour:red}\nb{colour"},
        {"matching case",
         "a{color:red}\nb{Color:blue}",
         "color",
         kCase,
         "colour",
         1,
         {2, 7},
         "colour"},
        {"captures swapped", "a:b c:d", "(\\w):(\\w)", kRegExp, "\\2=\\1", 2, {0, 7}, "b=a d=c"},
        {"whole match, escapes",
         "x",
         "x",
         kRegExp,
         "[\\0]\\t\\\\\\n\\q",
         1,
         {0, 1},
         "[x]\t\\\n\\q"},
        {"plain replacements are literal", "x", "x", kPlain, "\\1\\n", 1, {0, 1}, "\\1\\n"},
        {"empty matches at every line start", "a\nb", "^", kRegExp, "> ", 2, {0, 2}, "> a\n> "},
        {"longer than what it replaces, Cyrillic",
         "я и я",
         "я",
         kPlain,
         "мы",
         2,
         {0, 5},
         "мы и мы"},
        {"nothing found", "abc", "z", kPlain, "y", 0, {0, 0}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const TextSearch::Replaced r =
            TextSearch(q(row.pattern), row.options).replaceAll(q(row.text), q(row.replacement));
        EXPECT_EQ(r.count, row.count);
        EXPECT_EQ(r.span, row.span);
        EXPECT_EQ(r.spanText, q(row.spanText));
    }
}

TEST(TextSearch, TheSelectionIsReplacedOnlyWhenItIsExactlyAMatch)
{
    const QString text = QStringLiteral("color colors");
    const TextSearch search(QStringLiteral("colou?r"), kRegExp);
    // Only the exact stretch "color", 0–5, is a match. Part of it, such as 0–4 or 1–5, is not.
    EXPECT_TRUE(search.matchAt(text, {0, 5}).has_value());
    EXPECT_FALSE(search.matchAt(text, {0, 4}).has_value());
    EXPECT_FALSE(search.matchAt(text, {1, 5}).has_value());
    const TextSearch word(QStringLiteral("color"), kWord);
    // 6–11 spells "color", but the "s" after it means it is not a whole word.
    EXPECT_FALSE(word.matchAt(text, {6, 11}).has_value()); // inside "colors"
}
