// The data the editor reads from the schemes: styles and how their colours resolve, the
// editor settings and the key bindings.

#include "stylesheet-editor/highlighting/EditorSettings.h"
#include "stylesheet-editor/highlighting/Scheme.h"
#include "stylesheet-editor/highlighting/SchemeNames.h"
#include "stylesheet-editor/highlighting/Tokenizer.h"

#include <gtest/gtest.h>

#include <set>

namespace ostinel::highlighting {
namespace {

// "Macromedia Cold Fusion Ta" is exactly 25 characters, while the 19-character "Punctuation { } ;
// :" is kept whole; every style name of both schemes must then fit kMaxStyleNameLength.
TEST(SchemeData, StyleNamesAreCutToTwentyFiveCharacters)
{
    EXPECT_EQ(htmlScheme().style(html::style::ColdFusionTags).name, "Macromedia Cold Fusion Ta");
    EXPECT_EQ(storedStyleName("Punctuation { } ; :"), "Punctuation { } ; :");
    for (const Scheme* s : {&cssScheme(), &htmlScheme()}) {
        for (const Style& st : s->styles) {
            EXPECT_LE(st.name.size(), kMaxStyleNameLength) << st.name;
        }
    }
}

// Style numbers must be unique within a scheme (a duplicate makes insert return false), and all
// 256 token values must map through styleOf to a style the scheme has. The unary + prints a number
// stored in a char-sized type as a number.
TEST(SchemeData, EveryTokenValueMapsToAStyleOfItsScheme)
{
    for (const Scheme* s : {&cssScheme(), &htmlScheme()}) {
        std::set<int> numbers;
        for (const Style& st : s->styles) {
            EXPECT_TRUE(numbers.insert(st.number).second) << s->name << " style " << +st.number;
        }
        for (int v = 0; v < 256; ++v) {
            EXPECT_TRUE(s->hasStyle(s->styleOf(static_cast<TokenValue>(v))))
                << s->name << " value " << v;
        }
    }
    // The counts pin the schemes at 8 CSS styles and 25 HTML styles.
    EXPECT_EQ(cssScheme().styles.size(), 8u);
    EXPECT_EQ(htmlScheme().styles.size(), 25u);
}

TEST(SchemeData, UseDefaultColoursResolveThroughStyleZero)
{
    const Scheme& css = cssScheme();
    // "Strings": italic, both colours deferred to "Default Text" (black on white).
    EffectiveStyle strings = css.effectiveStyle(css::style::Strings);
    EXPECT_EQ(strings.fontStyle, Italic);
    // Deferred colours come back as style 0's literal colours, marked SystemColour::None:
    // foreground 0, background colourRef(255, 255, 255).
    EXPECT_EQ(strings.foreground, (SchemeColour{0, SystemColour::None}));
    EXPECT_EQ(strings.background, (SchemeColour{colourRef(255, 255, 255), SystemColour::None}));
    // "Punctuation": its own navy foreground, bold.
    EffectiveStyle punct = css.effectiveStyle(css::style::Punctuation);
    EXPECT_EQ(punct.fontStyle, Bold);
    EXPECT_EQ(punct.foreground.value, 8388608u);
    // ASP tags: default foreground, own yellow background.
    EffectiveStyle asp = htmlScheme().effectiveStyle(html::style::AspTags);
    EXPECT_EQ(asp.foreground.value, 0u);
    EXPECT_EQ(asp.background.value, 65535u);
    // A style number the scheme lacks shows as style 0.
    EXPECT_EQ(css.style(200).number, 0);

    // When style 0 defers as well, the desktop's window colours stand in.
    Scheme custom = css;
    // Once style 0 defers too, no style is left with a colour of its own, and effectiveStyle falls
    // back to the system colours WindowText and Window. Style 11 is resolved here as an example.
    for (Style& st : custom.styles) {
        st.useDefaultForeground = st.useDefaultBackground = true;
    }
    EffectiveStyle e = custom.effectiveStyle(11);
    EXPECT_EQ(e.foreground.system, SystemColour::WindowText);
    EXPECT_EQ(e.background.system, SystemColour::Window);
}

// Both schemes point to one shared settings object and one key-binding array; the checks compare
// addresses, not contents.
TEST(SchemeData, BothSchemesCarryTheSameEditorSettingsAndKeys)
{
    for (const Scheme* s : {&cssScheme(), &htmlScheme()}) {
        ASSERT_NE(s->editor, nullptr);
        EXPECT_EQ(s->editor, &standardEditorSettings());
        EXPECT_EQ(s->keyBindings.data(), standardKeyBindings().data());
    }
    const EditorSettings& e = standardEditorSettings();
    EXPECT_EQ(e.font.face, "Courier New");
    EXPECT_EQ(e.font.charset, 204);
    EXPECT_EQ(e.selectedBackground.value, 6956042u);
    // The options are a bitmask: the first two flags must be set, and none of the five masked
    // together below.
    EXPECT_TRUE(e.options & smoSyntaxHighlight);
    EXPECT_TRUE(e.options & smoOLEDragSource);
    EXPECT_FALSE(e.options & (smoWordWrap | smoWrapOverride | smoCaretAfterEOL | smoLineNumbers |
                              smoShowAllChars));
}

// Exactly 48 bindings, no command twice, and no keyBindingText twice, so no two bindings share a
// stroke. find returns "missing" for an unknown name, so a renamed command fails with a readable
// value.
TEST(SchemeData, KeyBindingsAreFortyEightDistinctCommands)
{
    const auto keys = standardKeyBindings();
    ASSERT_EQ(keys.size(), 48u);
    std::set<int> commands;
    std::set<std::string> strokes;
    for (const KeyBinding& k : keys) {
        EXPECT_TRUE(commands.insert(static_cast<int>(k.command)).second) << k.name;
        EXPECT_TRUE(strokes.insert(keyBindingText(k)).second) << keyBindingText(k);
    }
    auto find = [&](std::string_view name) {
        for (const KeyBinding& k : keys) {
            if (k.name == name) {
                return keyBindingText(k);
            }
        }
        return std::string("missing");
    };
    EXPECT_EQ(find("Redo"), "Shift+Ctrl+Z");
    EXPECT_EQ(find("Up one page"), "Page Up");
    EXPECT_EQ(find("Indent selected block"), "Ctrl+K, I");
    EXPECT_EQ(find("Set Bookmark 7"), "Ctrl+K, 7");
    EXPECT_EQ(find("Goto Bookmark 0"), "Ctrl+Q, 0");
    EXPECT_EQ(find("Delete next word"), "Ctrl+Del");
}

TEST(SchemeData, SecondKeyOfASequenceIgnoresModifiers)
{
    // The test relies on entry 17 being IndentBlock; the ASSERT stops it before matching if the
    // order changes.
    const KeyBinding& indent = standardKeyBindings()[17];
    ASSERT_EQ(indent.command, EditorCommand::IndentBlock);
    // For the second key of "Ctrl+K, I", 'I' matches with or without Ctrl, and another letter
    // fails even with Ctrl.
    EXPECT_TRUE(indent.matchesSecond({letterKey('I'), NoModifier}));
    EXPECT_TRUE(indent.matchesSecond({letterKey('I'), Ctrl}));
    EXPECT_FALSE(indent.matchesSecond({letterKey('U'), Ctrl}));
}

TEST(SchemeData, ReachableStateSetsAreTheOnesTheSchemesDescribe)
{
    // For each state-set id below setCount, lists in ascending order the state numbers 0 to 255
    // that the set contains. Collecting them into a set of vectors makes the result independent of
    // id order and of ids that share one set.
    auto sets = [](SchemeId id) {
        const Tokenizer& t = Tokenizer::forScheme(id);
        std::set<std::vector<int>> out;
        for (std::size_t i = 0; i < t.setCount(); ++i) {
            std::vector<int> states;
            for (int s = 0; s < 256; ++s) {
                if (t.states(static_cast<StateSetId>(i)).contains(static_cast<unsigned>(s))) {
                    states.push_back(s);
                }
            }
            out.insert(states);
        }
        return out;
    };
    // CSS reaches three sets, each Base plus one of Selector, Property and Value. HTML reaches
    // six: three single states and StyleBlock paired with each of the three CSS-like states.
    EXPECT_EQ(sets(SchemeId::Css),
              (std::set<std::vector<int>>{{css::state::Base, css::state::Selector},
                                          {css::state::Base, css::state::Property},
                                          {css::state::Base, css::state::Value}}));
    EXPECT_EQ(sets(SchemeId::Html),
              (std::set<std::vector<int>>{{html::state::Markup},
                                          {html::state::Script},
                                          {html::state::ColdFusionTag},
                                          {html::state::StyleBlock, html::state::Selector},
                                          {html::state::StyleBlock, html::state::Property},
                                          {html::state::StyleBlock, html::state::Value}}));
}

} // namespace
} // namespace ostinel::highlighting
