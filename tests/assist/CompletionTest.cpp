// Where the caret stands in CSS and what the list offers there.
#include "stylesheet-editor/assist/CompletionContext.h"
#include "stylesheet-editor/assist/Completions.h"

#include "tests/assist/FakeSources.h"

#include <gtest/gtest.h>

namespace ostinel::assist {
namespace {

// The caret is where '|' stands.
CompletionContext contextAtBar(std::string text)
{
    // Each row must hold exactly one '|'. Erasing it makes caret the byte offset where the bar
    // stood, in a text that no longer contains the marker.
    const std::size_t caret = text.find('|');
    text.erase(caret, 1);
    return completionContext(text, caret);
}

TEST(CompletionContext, KnowsWhatIsBeingTyped)
{
    // Points the rows fix: the property is lower-cased ("Display" gives "display"), a comment
    // holding "; }" does not end the block, the prefix is empty right after ':', "var(--" makes
    // the prefix include the dashes, and "&:" inside a block is a pseudo-class. A bare word
    // outside any block gives None, and so does a word after a ".x" selector inside one.
    const struct
    {
        const char* text;
        CompletionKind kind;
        const char* prefix;
        const char* property;
    } rows[] = {
        {"a { di|", CompletionKind::PropertyName, "di", ""},
        {"a { color: red; di|", CompletionKind::PropertyName, "di", ""},
        {"a {\r\n  di|", CompletionKind::PropertyName, "di", ""},
        {"a { /* x; } */ di|", CompletionKind::PropertyName, "di", ""},
        {"a { Display: fl|", CompletionKind::Value, "fl", "display"},
        {"a { display:|", CompletionKind::Value, "", "display"},
        {"a { margin: 0 au|", CompletionKind::Value, "au", "margin"},
        {"a { color: var(--ma|", CompletionKind::CustomProperty, "--ma", ""},
        {"@me|", CompletionKind::AtRule, "me", ""},
        {"a { @con|", CompletionKind::AtRule, "con", ""},
        {"a:ho|", CompletionKind::PseudoClass, "ho", ""},
        {"a { color: red } b:|", CompletionKind::PseudoClass, "", ""},
        {"p::be|", CompletionKind::PseudoElement, "be", ""},
        {"a { &:ho|", CompletionKind::PseudoClass, "ho", ""},
        {"di|", CompletionKind::None, "di", ""},
        {"a { color: red } di|", CompletionKind::None, "di", ""},
        {"a { .x di|", CompletionKind::None, "di", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const CompletionContext c = contextAtBar(row.text);
        EXPECT_EQ(c.kind, row.kind);
        EXPECT_EQ(c.prefix, row.prefix);
        EXPECT_EQ(c.property, row.property);
        // The prefix always ends exactly at the caret, so start marks where the typed prefix
        // begins.
        EXPECT_EQ(c.start + c.prefix.size(), std::string(row.text).find('|'));
    }
}

TEST(CompletionContext, OpensByItselfOnlyWhereTheListHelps)
{
    // The rows show the list opening after the second letter of a name (not the first or third),
    // right after ':', '::', '@' or "var(--", but not after a digit, a word starting with one, or
    // a word outside a block.
    const struct
    {
        const char* text; // the typed character is the one before '|'
        bool opens;
    } rows[] = {
        {"a { di|", true},
        {"a { d|", false},
        {"a { dis|", false},
        {"a { display:|", true},
        {"a:|", true},
        {"p::|", true},
        {"@|", true},
        {"a { color: var(--|", true},
        {"a { color: 1|", false},
        {"a { 1x|", false},
        {"di|", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        std::string text = row.text;
        const std::size_t caret = text.find('|');
        text.erase(caret, 1);
        // caret is never 0 in these rows, so text[caret - 1] is the character just typed.
        EXPECT_EQ(opensByItself(text, caret, text[caret - 1]), row.opens);
    }
}

// Keeps only each completion's text, so list order can be compared as strings.
std::vector<std::string> texts(const std::vector<Completion>& list)
{
    std::vector<std::string> out;
    for (const Completion& c : list) {
        out.push_back(c.text);
    }
    return out;
}

TEST(Completions, OffersTheNamesOfTheContextStandardFirst)
{
    const testing::FakeFacts facts;
    const auto at = [&](std::string text) {
        const std::size_t caret = text.find('|');
        text.erase(caret, 1);
        return completions(completionContext(text, caret), facts, text);
    };
    // The non-standard name comes last, whatever its place in the data.
    EXPECT_EQ(texts(at("a { |")), (std::vector<std::string>{"color", "display", "container-type",
                                                            "background", "-webkit-box-reflect"}));
    EXPECT_FALSE(at("a { |").back().standard);
    EXPECT_EQ(texts(at("a { DI|")), std::vector<std::string>{"display"});
    EXPECT_EQ(at("a { di|").front().insert, "display: ");
    EXPECT_EQ(texts(at("a { display: f|")), std::vector<std::string>{"flex"});
    EXPECT_EQ(texts(at("a { display: in|")),
              (std::vector<std::string>{"inline", "inherit", "initial"}));
    EXPECT_EQ(texts(at("@c|")), std::vector<std::string>{"container"});
    EXPECT_EQ(at("@c|").front().insert, "container");
    EXPECT_EQ(texts(at("a:h|")), (std::vector<std::string>{"hover", "has"}));
    EXPECT_EQ(texts(at("a::a|")), std::vector<std::string>{"after"});
    EXPECT_TRUE(at("a { zz|").empty());
    EXPECT_TRUE(at("zz|").empty());
}

TEST(Completions, CustomPropertiesComeFromTheDocument)
{
    // "--main" is defined twice but listed once, in first-seen order. "--accent :blue" counts
    // despite the space before the colon, and "--9" counts too. Neither "var(--main)" nor the "--"
    // inside "1px--2px" is a definition.
    const std::string css = ":root { --main: red; --accent :blue; --main: x }\r\n"
                            "a { color: var(--main); width: calc(1px--2px); --9: 1 }\r\n"
                            "b { color: var(--";
    EXPECT_EQ(definedCustomProperties(css),
              (std::vector<std::string>{"--main", "--accent", "--9"}));
    const testing::FakeFacts facts;
    // The caret is at the very end, right after the unfinished "var(--", so the list is exactly
    // the document's own custom properties in the same order.
    const auto list = completions(completionContext(css, css.size()), facts, css);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"--main", "--accent", "--9"}));
}

} // namespace
} // namespace ostinel::assist
