// The matching rules of the rule model, each shown with a small scheme made for it.

#include "stylesheet-editor/highlighting/SchemeBuilder.h"
#include "stylesheet-editor/highlighting/Tokenizer.h"
#include "tests/highlighting/support/TokenPieces.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ostinel::highlighting {
namespace {

using testing::pieces;
using testing::Pieces;
using namespace build;

Scheme emptyScheme()
{
    Scheme s;
    s.name = "test";
    s.rules.startSet = {0};
    return s;
}

const CharClass kLetters = CharClass::letters();

TEST(RuleModel, LongestAcceptedKeywordWins)
{
    Scheme s = emptyScheme();
    keyword(s, "<", 1, {0}, FollowClass::none());
    keyword(s, "<!", 2, {0}, FollowClass::none());
    keyword(s, "<!--", 3, {0}, FollowClass::none());
    // A longer keyword whose follow class rejects leaves the field to shorter ones.
    keyword(s, "ab", 4, {0}, FollowClass::particular(CharClass::digits()));
    keyword(s, "a", 5, {0}, FollowClass::none());

    EXPECT_EQ(pieces(s, "<!--"), (Pieces{{"<!--", 3}}));
    EXPECT_EQ(pieces(s, "<!-x"), (Pieces{{"<!", 2}, {"-", 0}, {"x", 0}}));
    EXPECT_EQ(pieces(s, "<x"), (Pieces{{"<", 1}, {"x", 0}}));
    EXPECT_EQ(pieces(s, "ab1"), (Pieces{{"ab", 4}, {"1", 0}}));
    EXPECT_EQ(pieces(s, "abx"), (Pieces{{"a", 5}, {"b", 0}, {"x", 0}}));
}

TEST(RuleModel, FailedContinuationDropsTheKeywordForTheTableNotAShorterKeyword)
{
    Scheme s = emptyScheme();
    keyword(s, "<", 1, {0}, FollowClass::none());
    keyword(s, "<#", 2, {0}, FollowClass::none());
    // "<#" must go on with at least one digit.
    continuation(s, 2, Extension::run(CharClass::digits(), false, {~CharClass::digits()}, false));
    charRule(s, s.rules.globalTable, CharClass::of("<"), 7, {0},
             Extension::run(CharClass::of("#"), true, {~CharClass::of("#")}, false));

    EXPECT_EQ(pieces(s, "<#12 "), (Pieces{{"<#12", 2}, {" ", 0}}));
    // The continuation fails on "x": the character table reads "<#" as its own token.
    EXPECT_EQ(pieces(s, "<#x"), (Pieces{{"<#", 7}, {"x", 0}}));
}

TEST(RuleModel, FailedTableRuleGivesOneCharacterOfPlainText)
{
    Scheme s = emptyScheme();
    // "[" must be closed by "]" before anything but letters.
    charRule(s, s.rules.globalTable, CharClass::of("["), 3, {0},
             Extension::run(kLetters, false, {CharClass::of("]")}, true));
    EXPECT_EQ(pieces(s, "[ab]"), (Pieces{{"[ab]", 3}}));
    EXPECT_EQ(pieces(s, "[a1]"), (Pieces{{"[", 0}, {"a", 0}, {"1", 0}, {"]", 0}}));
    // The end of the text ends the token where it stands.
    EXPECT_EQ(pieces(s, "[ab"), (Pieces{{"[ab", 3}}));
}

TEST(RuleModel, LowestNumberedActiveStateWithATableChoosesTheTable)
{
    Scheme s = emptyScheme();
    s.rules.startSet = {0, 3, 7};
    charRule(s, s.rules.globalTable, kLetters, 1, {0}, Extension::scan(Scanner::Identifier));
    charRule(s, stateTable(s, 7), kLetters, 7, {7}, Extension::scan(Scanner::Identifier));
    charRule(s, stateTable(s, 3), CharClass::digits(), 3, {3}, Extension::scan(Scanner::Number));

    // State 3's table decides: it has digits but no letters, and is never combined with
    // state 7's table or the global one.
    EXPECT_EQ(pieces(s, "12ab"), (Pieces{{"12", 3}, {"a", 0}, {"b", 0}}));

    // With only 0 and 7 active, state 7's table is used, not the global table.
    s.rules.startSet = {0, 7};
    EXPECT_EQ(pieces(s, "ab"), (Pieces{{"ab", 7}}));
    s.rules.startSet = {0};
    EXPECT_EQ(pieces(s, "ab"), (Pieces{{"ab", 1}}));
}

TEST(RuleModel, StateEffectAppliesAfterTheToken)
{
    Scheme s = emptyScheme();
    s.rules.startSet = {0, 1};
    // "<" opens state 5 and leaves 1; in state 5 "<" and letters read differently.
    keyword(s, "<", 10, {1}, FollowClass::none());
    keyword(s, ">", 11, {5}, FollowClass::none());
    charRule(s, stateTable(s, 1), kLetters, 20, {1}, Extension::scan(Scanner::Identifier));
    charRule(s, stateTable(s, 5), kLetters, 21, {5}, Extension::scan(Scanner::Identifier));
    effect(s, 10, {1}, {5}, {1});
    effect(s, 11, {5}, {1}, {5});

    EXPECT_EQ(pieces(s, "a<b<c>d"),
              (Pieces{{"a", 20}, {"<", 10}, {"b", 21}, {"<", 0}, {"c", 21}, {">", 11}, {"d", 20}}));
}

TEST(RuleModel, TokenOutsideItsAcceptingStatesBecomesOneCharacterOfPlainText)
{
    Scheme s = emptyScheme();
    s.rules.startSet = {0, 1};
    keyword(s, "end", 4, {0}, FollowClass::none());
    effect(s, 4, {2}, {2}, {1}); // only accepted in state 2
    keyword(s, "go", 5, {0}, FollowClass::none());
    effect(s, 5, {0}, {2}, {1});

    // Rejected: one character of plain text, and no state change.
    EXPECT_EQ(pieces(s, "end"), (Pieces{{"e", 0}, {"n", 0}, {"d", 0}}));
    EXPECT_EQ(pieces(s, "goend"), (Pieces{{"go", 5}, {"end", 4}}));
}

TEST(RuleModel, FollowClassAtTheEndOfTheText)
{
    Scheme s = emptyScheme();
    keyword(s, "any", 1, {0}, FollowClass::anyCharacter());
    keyword(s, "word", 2, {0}, FollowClass::wordEnd());
    keyword(s, "0", 3, {0}, FollowClass::particular(CharClass::of("Xx")));
    keyword(s, "ld", 4, {0}, FollowClass::particular(CharClass(kLetters | CharClass::digits())));

    // Accepting at the end: any character, the end of a word.
    EXPECT_EQ(pieces(s, "any"), (Pieces{{"any", 1}}));
    EXPECT_EQ(pieces(s, "word"), (Pieces{{"word", 2}}));
    // Not accepting at the end: classes that name particular characters.
    EXPECT_EQ(pieces(s, "0"), (Pieces{{"0", 0}}));
    EXPECT_EQ(pieces(s, "ld"), (Pieces{{"l", 0}, {"d", 0}}));
    // And inside the text: "any character" is codes 1 to 255, so a NUL does not follow.
    EXPECT_EQ(pieces(s, std::string_view("any\0", 4)),
              (Pieces{{"a", 0}, {"n", 0}, {"y", 0}, {std::string(1, '\0'), 0}}));
    EXPECT_EQ(pieces(s, "words"), (Pieces{{"w", 0}, {"o", 0}, {"r", 0}, {"d", 0}, {"s", 0}}));
    EXPECT_EQ(pieces(s, "word-"), (Pieces{{"word", 2}, {"-", 0}}));
    EXPECT_EQ(pieces(s, "0X"), (Pieces{{"0", 3}, {"X", 0}}));
}

TEST(RuleModel, KeywordsIgnoreCaseOfAsciiLettersOnly)
{
    Scheme s = emptyScheme();
    keyword(s, "abc", 1, {0}, FollowClass::none());
    keyword(s, "\xD0\xB6", 2, {0}, FollowClass::none()); // Cyrillic small zhe
    EXPECT_EQ(pieces(s, "ABC"), (Pieces{{"ABC", 1}}));
    EXPECT_EQ(pieces(s, "aBc"), (Pieces{{"aBc", 1}}));
    EXPECT_EQ(pieces(s, "\xD0\xB6"), (Pieces{{"\xD0\xB6", 2}}));
    // Capital zhe is another byte sequence, compared exactly.
    EXPECT_EQ(pieces(s, "\xD0\x96"), (Pieces{{"\xD0", 0}, {"\x96", 0}}));

    s.rules.caseInsensitive = false;
    EXPECT_EQ(pieces(s, "ABC"), (Pieces{{"A", 0}, {"B", 0}, {"C", 0}}));
}

TEST(RuleModel, EndSequenceOfSeveralClassesMayBeLeftForTheNextToken)
{
    Scheme s = emptyScheme();
    keyword(s, "[[", 1, {0}, FollowClass::none());
    continuation(s, 1,
                 Extension::run(CharClass::everything(), true,
                                {CharClass::of("]"), CharClass::of("]")}, false));
    EXPECT_EQ(pieces(s, "[[a]b]]"), (Pieces{{"[[a]b", 1}, {"]", 0}, {"]", 0}}));
    EXPECT_EQ(pieces(s, "[[]]"), (Pieces{{"[[", 1}, {"]", 0}, {"]", 0}}));
}

TEST(RuleModel, SchemesThatCannotBeCompiledAreRefused)
{
    Scheme s = emptyScheme();
    keyword(s, std::string(300, 'k'), 1, {0}, FollowClass::none());
    EXPECT_THROW(Tokenizer{s}, std::invalid_argument);
}

} // namespace
} // namespace ostinel::highlighting
