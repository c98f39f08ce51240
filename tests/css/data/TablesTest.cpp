// The generated tables as the checker reads them: lookups by any case, the fields of an
// entry, what css-tree's patch changed, and the Chromium versions taken from the
// compatibility data.
#include "stylesheet-editor/css/data/CssData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ostinel::css::data {
namespace {

// The sort check uses plain byte order on name, which lookups that rely on the order must match.
// Each entry must be found by its own name and must come back as that same element, so no two
// entries in a table, or in one at-rule's descriptors, share a name. Pseudos are checked by kind,
// name and form together, since one name can have a plain and a functional entry.
TEST(CssTables, AreSortedSoThatLookupsFindEveryEntry)
{
    const auto byName = [](const auto& a, const auto& b) { return a.name < b.name; };
    EXPECT_TRUE(std::is_sorted(properties().begin(), properties().end(), byName));
    EXPECT_TRUE(std::is_sorted(namedSyntaxes().begin(), namedSyntaxes().end(), byName));
    EXPECT_TRUE(std::is_sorted(atRules().begin(), atRules().end(), byName));
    EXPECT_TRUE(std::is_sorted(units().begin(), units().end(), byName));
    for (const Property& p : properties())
        EXPECT_EQ(findProperty(p.name), &p) << p.name;
    for (const AtRule& r : atRules()) {
        EXPECT_TRUE(std::is_sorted(r.descriptors.begin(), r.descriptors.end(), byName)) << r.name;
        for (const Descriptor& d : r.descriptors)
            EXPECT_EQ(findDescriptor(r, d.name), &d) << r.name << " " << d.name;
    }
    for (const Pseudo& p : pseudos())
        EXPECT_EQ(findPseudo(p.kind, p.name, p.functional), &p) << p.name;
    // A lower bound on the number of properties, so a generator run that yields a nearly empty
    // table fails here.
    EXPECT_GT(properties().size(), 600u);
}

TEST(CssTables, PropertiesCarryTheirFields)
{
    // Looked up in upper case, so property lookup ignores case.
    const Property* color = findProperty("COLOR");
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->syntax, "<color>");
    EXPECT_EQ(color->initial, "canvastext");
    EXPECT_TRUE(color->inherited);
    EXPECT_EQ(color->status, Status::Standard);
    EXPECT_EQ(color->mdnUrl,
              "https://developer.mozilla.org/docs/Web/CSS/Reference/Properties/color");

    const Property* margin = findProperty("margin");
    ASSERT_NE(margin, nullptr);
    // The shorthand has no initial value of its own, and its longhands are listed in one text that
    // can be searched.
    EXPECT_TRUE(margin->initial.empty());
    EXPECT_NE(margin->longhands.find("margin-top"), std::string_view::npos);
    EXPECT_FALSE(margin->inherited);

    ASSERT_NE(findProperty("text-wrap"), nullptr);
    ASSERT_NE(findProperty("container-type"), nullptr);
    // A misspelled name and a 300-character name both return nullptr rather than the nearest
    // entry.
    EXPECT_EQ(findProperty("colr"), nullptr);
    EXPECT_EQ(findProperty(std::string(300, 'a')), nullptr);
}

TEST(CssTables, ThePatchExtendsReplacesAndAdds)
{
    // Extended: "| <-non-standard-display>" appended to mdn-data's grammar.
    const Property* display = findProperty("display");
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->syntax.starts_with("[ <display-outside> || <display-inside> ]"));
    EXPECT_TRUE(display->syntax.ends_with("| <-non-standard-display>"));
    // Added: prefixed names browsers know that mdn-data lacks, marked non-standard.
    const Property* smoothing = findProperty("-webkit-font-smoothing");
    ASSERT_NE(smoothing, nullptr);
    EXPECT_EQ(smoothing->status, Status::Nonstandard);
    // Replaced at-rule prelude and a type only the patch defines.
    const AtRule* container = findAtRule("@container");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->prelude, "[ <container-name> ]? <container-condition>");
    // findSyntax takes the type's name without angle brackets, while function names keep their
    // "()".
    ASSERT_NE(findSyntax("url"), nullptr);
    EXPECT_EQ(findSyntax("url")->syntax, "url( <string> <url-modifier>* ) | <url-token>");
    // A function only functions.json names is still a named syntax.
    ASSERT_NE(findSyntax("alpha()"), nullptr);
}

TEST(CssTables, AtRulesHaveTheirDescriptors)
{
    const AtRule* fontFace = findAtRule("font-face");
    ASSERT_NE(fontFace, nullptr);
    EXPECT_TRUE(fontFace->prelude.empty());
    const Descriptor* src = findDescriptor(*fontFace, "src");
    ASSERT_NE(src, nullptr);
    EXPECT_NE(src->syntax.find("<url>"), std::string_view::npos);
    // Descriptor names are found regardless of case.
    const Descriptor* display = findDescriptor(*fontFace, "Font-Display");
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->syntax, "auto | block | swap | fallback | optional");
    EXPECT_EQ(display->initial, "auto");
    // A property name that is not a descriptor of this at-rule is not found in it.
    EXPECT_EQ(findDescriptor(*fontFace, "color"), nullptr);
    for (const char* name : {"media", "supports", "layer", "container", "scope", "property",
                             "keyframes", "import", "page", "counter-style", "starting-style"})
        EXPECT_NE(findAtRule(name), nullptr) << name;
    EXPECT_EQ(findAtRule("nonsense"), nullptr);
}

TEST(CssTables, PseudosByKindNameAndForm)
{
    // Pseudos are keyed by kind, name and whether they are functional: ":has" exists only as a
    // function, ":host" in both forms, and "before" only as an element, not as a class.
    const Pseudo* has = findPseudo(PseudoKind::Class, "has", true);
    ASSERT_NE(has, nullptr);
    EXPECT_EQ(has->syntax, ":has( <forgiving-relative-selector-list> )");
    EXPECT_EQ(findPseudo(PseudoKind::Class, "has", false), nullptr);
    EXPECT_NE(findPseudo(PseudoKind::Class, "host", false), nullptr);
    EXPECT_NE(findPseudo(PseudoKind::Class, "host", true), nullptr);
    // Pseudo names are found regardless of case.
    EXPECT_NE(findPseudo(PseudoKind::Class, "HOVER", false), nullptr);
    EXPECT_NE(findPseudo(PseudoKind::Element, "before", false), nullptr);
    EXPECT_EQ(findPseudo(PseudoKind::Class, "before", false), nullptr);
}

TEST(CssTables, UnitsIncludeTheNewerViewportAndContainerUnits)
{
    // Each unit is paired with the kind it must have; "DVH" also shows that unit lookup ignores
    // case.
    const struct
    {
        const char* unit;
        UnitKind kind;
    } cases[] = {
        {"px", UnitKind::Length},       {"DVH", UnitKind::Length},    {"svw", UnitKind::Length},
        {"cqi", UnitKind::Length},      {"rlh", UnitKind::Length},    {"turn", UnitKind::Angle},
        {"ms", UnitKind::Time},         {"khz", UnitKind::Frequency}, {"x", UnitKind::Resolution},
        {"dppx", UnitKind::Resolution}, {"fr", UnitKind::Flex}};
    for (const auto& c : cases) {
        const Unit* u = findUnit(c.unit);
        ASSERT_NE(u, nullptr) << c.unit;
        EXPECT_EQ(u->kind, c.kind) << c.unit;
    }
    // A near miss of a real unit is not found.
    EXPECT_EQ(findUnit("pxx"), nullptr);
}

TEST(CssTables, FirstChromiumVersions)
{
    // The find results are dereferenced directly, so every name here must exist in the tables, or
    // the test crashes instead of failing.
    const struct
    {
        const char* what;
        std::uint16_t version;
    } cases[] = {
        {"oklch()", findSyntax("oklch()")->chromium},
        {"color-mix()", findSyntax("color-mix()")->chromium},
        {"light-dark()", findSyntax("light-dark()")->chromium},
        {"hwb()", findSyntax("hwb()")->chromium},
        {"linear-gradient()", findSyntax("linear-gradient()")->chromium},
        {"@container", findAtRule("container")->chromium},
        {"@layer", findAtRule("layer")->chromium},
        {":has()", findPseudo(PseudoKind::Class, "has", true)->chromium},
        {"container-type", findProperty("container-type")->chromium},
        {"text-wrap", findProperty("text-wrap")->chromium},
        {"color", findProperty("color")->chromium},
    };
    // Matched to cases by position: adding or removing a case means editing this list at the same
    // index.
    const std::uint16_t expected[] = {111, 111, 123, 101, 26, 105, 99, 105, 105, 114, 1};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].version, expected[i]) << cases[i].what;
    // The value is found regardless of case; an unknown value gives kNoChromiumData, not 0.
    EXPECT_EQ(chromiumForValue("display", "Flow-Root"), 58);
    EXPECT_EQ(chromiumForValue("display", "no-such-value"), kNoChromiumData);
    // The text naming the input data versions is never empty.
    EXPECT_FALSE(dataVersions().empty());
}

} // namespace
} // namespace ostinel::css::data
