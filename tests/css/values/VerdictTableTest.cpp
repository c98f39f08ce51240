// One table of declarations and the verdict the checker must reach: modern CSS that is
// valid, the mistakes people make, and the values that cannot be judged before
// substitution.
#include "stylesheet-editor/css/syntax/Parser.h"
#include "stylesheet-editor/css/values/ValueCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace ostinel::css::values {
namespace {

// Each case is a declaration or descriptor, its value text, the expected verdict and, optionally,
// where matching failed.
struct Case
{
    // A name starting with '@' is split at its first space into an at-rule such as "@font-face"
    // and a descriptor such as "src".
    const char* property; // "@font-face src" checks a descriptor in its at-rule
    const char* value;
    Verdict verdict;
    // Null means the failure position is not checked. "" means matching ran out at the end, so
    // result.failedAt is null, as in "font: 12px".
    const char* failedAt = nullptr; // Mismatch: the value that failed, as written ("" = at the end)
};

// These aliases keep each table row on one line.
constexpr Verdict ok = Verdict::Matches;
constexpr Verdict bad = Verdict::Mismatch;
constexpr Verdict unchecked = Verdict::NotChecked;
constexpr Verdict unknown = Verdict::UnknownName;

// Values that use var(), env(), relative colour syntax, vendor-prefixed properties or prefixed
// keywords expect NotChecked. Misspelled names and unknown at-rules expect UnknownName. The custom
// property "--anything" matches any text.
const Case kCases[] = {
    // Colours, old and new.
    {"color", "red", ok},
    {"color", "RebeccaPurple", ok},
    {"color", "transparent", ok},
    {"color", "currentColor", ok},
    {"color", "#abc", ok},
    {"color", "#abcd", ok},
    {"color", "#aabbcc", ok},
    {"color", "#aabbccdd", ok},
    {"color", "rgb(255 0 0 / 50%)", ok},
    {"color", "rgba(255, 0, 0, 0.5)", ok},
    {"color", "hsl(120deg 50% 50%)", ok},
    {"color", "hwb(120 10% 20%)", ok},
    {"color", "oklch(70% 0.1 200)", ok},
    {"color", "oklab(0.5 0.1 -0.1 / 0.5)", ok},
    {"color", "lab(50% 40 59.5)", ok},
    {"color", "color(display-p3 1 0.5 0)", ok},
    {"color", "color-mix(in oklch, red 40%, blue)", ok},
    {"color", "light-dark(white, black)", ok},
    {"color", "AccentColor", ok},
    {"color", "#12345", bad, "#12345"},
    {"color", "#ggg", bad, "#ggg"},
    {"color", "redd", bad, "redd"},
    {"color", "rgb(255 0)", bad, "rgb(255 0)"},
    {"color", "rgb(1, 2, 3,)", bad},
    {"color", "red blue", bad, "blue"},
    {"color", "oklch(70% 0.1 200 / 0.5 0.2)", bad, "0.2"},
    // Layout and text.
    {"display", "flex", ok},
    {"display", "inline grid", ok},
    {"display", "flexx", bad, "flexx"},
    {"display", "flex flex", bad},
    {"text-wrap", "balance", ok},
    {"text-wrap", "nowrap pretty", ok},
    {"container-type", "inline-size", ok},
    {"container", "sidebar / inline-size", ok},
    {"grid-template-areas", "\"a a\" \"b c\"", ok},
    {"grid-template-columns",
     "[full-start] minmax(1rem, 1fr) [content-start] repeat(3, 200px) [full-end]", ok},
    {"grid-template-columns", "repeat(auto-fill, minmax(10rem, 1fr))", ok},
    {"grid-area", "1 / 2 / span 3 / 4", ok},
    {"aspect-ratio", "16 / 9", ok},
    {"inset", "0", ok},
    // Lengths, numbers and math.
    {"width", "100px", ok},
    {"width", "50%", ok},
    {"width", "0", ok},
    {"width", "10dvh", ok},
    {"width", "5cqi", ok},
    {"width", "fit-content", ok},
    {"width", "100pxx", bad, "100pxx"},
    {"width", "10", bad, "10"},
    {"width", "calc(100% - 2rem)", ok},
    {"width", "calc(100% - (2 * 1rem))", ok},
    {"width", "clamp(10rem, 50vw + 1rem, 40rem)", ok},
    {"width", "min(100%, 600px)", ok},
    {"width", "calc(100% - 2s)", bad, "calc(100% - 2s)"},
    {"width", "calc(100px -2px)", bad},
    {"margin", "10px 5px", ok},
    {"margin", "0 auto", ok},
    {"margin", "1px 2px 3px 4px", ok},
    {"margin", "10px 5", bad, "5"},
    {"margin", "1px 2px 3px 4px 5px", bad, "5px"},
    {"margin", "", bad, ""},
    {"z-index", "2", ok},
    {"z-index", "auto", ok},
    {"z-index", "2.5", bad, "2.5"},
    {"opacity", "0.5", ok},
    {"opacity", "50%", ok},
    {"line-height", "1.5", ok},
    {"rotate", "45deg", ok},
    {"transition", "opacity 0.3s ease-in-out, transform 200ms cubic-bezier(0.2, 0, 0, 1)", ok},
    {"transition-duration", "1px", bad, "1px"},
    {"transform", "translate(-50%, -50%) rotate(45deg)", ok},
    {"font", "italic bold 12px/30px Georgia, serif", ok},
    {"font", "12px", bad, ""},
    {"font-family", "\"Open Sans\", Arial, sans-serif", ok},
    {"box-shadow", "0 0 0 1px rgb(0 0 0 / 10%), inset 0 2px 4px #0003", ok},
    {"background",
     "url(a.png) no-repeat center / cover, linear-gradient(to right, red 0%, oklch(70% 0.1 200) "
     "100%)",
     ok},
    {"background-image", "url(\"a.png\"), none", ok},
    {"background", "url(a.png), red", ok},
    {"background", "red, url(a.png)", bad},
    {"animation", "spin 1s linear infinite", ok},
    {"filter", "blur(2px) drop-shadow(0 0 2px black)", ok},
    {"content", "\"→\" attr(title)", unchecked},
    // CSS-wide keywords, substitution, custom properties, unknown and prefixed names.
    {"width", "inherit", ok},
    {"display", "revert-layer", ok},
    {"width", "inherit 10px", bad},
    {"width", "calc(100% - var(--gap))", unchecked},
    {"color", "var(--brand, red)", unchecked},
    {"padding", "env(safe-area-inset-top)", unchecked},
    {"color", "rgb(from red r g calc(b * 0.5))", unchecked},
    {"color", "oklch(from var(--brand) l c h / 50%)", unchecked},
    {"--anything", "{ not: css } 10px !", ok},
    {"colr", "red", unknown},
    {"-webkit-transition", "opacity 1s", unchecked},
    {"-webkit-line-clamp", "3", ok},
    {"-webkit-nonsense", "3", unknown},
    {"-moz-user-select", "auto", unchecked},
    {"text-align", "-webkit-match-parent", unchecked},
    {"display", "-webkit-box", ok},
    {"padding", "auto", bad, "auto"},
    // Descriptors in their own at-rule.
    {"@font-face src", "url(a.woff2) format(\"woff2\"), local(Arial)", ok},
    {"@font-face font-display", "swap", ok},
    {"@font-face font-display", "quick", bad, "quick"},
    {"@font-face unicode-range", "U+0025-00FF, u+4??", ok},
    {"@font-face font-weight", "100 900", ok},
    {"@font-face colr", "red", unknown},
    {"@counter-style system", "cyclic", ok},
    {"@property syntax", "\"<length>\"", ok},
    {"@property inherits", "false", ok},
    {"@page size", "A4 landscape", ok},
    {"@page margin", "1cm", ok},
    {"@nonsense src", "x", unknown},
};

std::string describe(const Case& c)
{
    // The property and value are shown as one declaration in failure traces.
    return std::string(c.property) + ": " + c.value;
}

TEST(ValueVerdicts, EachDeclarationGetsItsVerdict)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(describe(c));
        const ComponentValueList value = parseComponentValues(c.value);
        const std::string_view property = c.property;
        MatchResult result;
        // For "@font-face src", space is 10, so "@font-face" (with its '@') is passed as the
        // at-rule and "src" as the descriptor.
        if (property.starts_with('@')) {
            const std::size_t space = property.find(' ');
            result = matchDescriptor(property.substr(0, space), property.substr(space + 1),
                                     value.values());
        } else {
            result = matchProperty(property, value.values());
        }
        // Compared as ints so gtest prints the verdicts as numbers.
        EXPECT_EQ(int(result.verdict), int(c.verdict));
        // The failure position is checked only when both sides are Mismatch. On any other outcome
        // the verdict check above has already reported the problem.
        if (c.verdict == Verdict::Mismatch && c.failedAt && result.verdict == Verdict::Mismatch) {
            // Serializes from failedAt through failedAt->size entries and compares the text as
            // written. A null failedAt gives "", which stands for "at the end".
            const std::string failed =
                result.failedAt
                    ? serialize({result.failedAt, result.failedAt + result.failedAt->size})
                    : std::string();
            EXPECT_EQ(failed, c.failedAt);
        }
    }
}

// What a declaration needs of the preview's engine, and which part needs it.
TEST(ValueChromiumNeeds, TheNewestPartOfADeclarationCounts)
{
    // Each case gives the minimum engine version the declaration needs and the text of the part
    // that sets it.
    const struct
    {
        const char* property;
        const char* value;
        std::uint16_t version;
        // "" means need.culprit is null, so the property itself sets the version, as with
        // container-type and text-wrap.
        const char* culprit; // "" for the property itself
    } cases[] = {
        {"color", "red", 1, ""},
        {"color", "oklch(70% 0.1 200)", 111, "oklch(70% 0.1 200)"},
        {"color", "color-mix(in srgb, red, oklch(70% 0.1 200))", 111,
         "color-mix(in srgb, red, oklch(70% 0.1 200))"},
        {"background", "linear-gradient(red, light-dark(red, blue))", 123, "light-dark(red, blue)"},
        {"height", "100dvh", 108, "100dvh"},
        {"width", "10cqi", 105, "10cqi"},
        {"display", "flow-root", 58, "flow-root"},
        {"container-type", "inline-size", 105, ""},
        {"text-wrap", "balance", 114, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.property) + ": " + c.value);
        const ComponentValueList value = parseComponentValues(c.value);
        // The version must equal the highest need in the declaration: red alone needs 1, while
        // oklch raises it to 111.
        const ChromiumNeed need = chromiumNeeded(c.property, value.values());
        EXPECT_EQ(need.version, c.version);
        const std::string culprit =
            need.culprit ? serialize({need.culprit, need.culprit + need.culprit->size})
                         : std::string();
        EXPECT_EQ(culprit, c.culprit);
    }
}

} // namespace
} // namespace ostinel::css::values
