// Every colour notation read from text: its value (checked against the standard's own
// examples), the notation remembered, and the text written back the same way.

#include "stylesheet-editor/css/colour/CssColour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ostinel::css::colour {
namespace {

// One parsing case, checked on three things: the displayed colour, its alpha, and the text written
// back.
struct Case
{
    const char* text;
    std::uint32_t rgb;   // the colour shown, 0xRRGGBB
    double alpha;        // 0 to 1
    const char* written; // format(colour, notation) of the unedited colour
};

// Traced cases: #F80C has alpha 0xCC = 204/255 = 0.8. rgb(300 -20 0) is clamped and written back
// normalised, and RGB( is written in lower case. In hwb, 60% + 60% is scaled to 50% each, giving
// 0x80. Mixing hues 0 and 90 by the longer arc goes 270 degrees the other way, so 0 - 135 = -135,
// written as 225. A mix with no "in" clause is written in oklab, and 0.25·0 + 0.75·1 gives a
// lightness of 75%.
TEST(ColourParse, EveryNotation)
{
    const Case cases[] = {
        // hex: #RGB, #RGBA, #RRGGBB, #RRGGBBAA (alpha last)
        {"#f80", 0xFF8800, 1, "#f80"},
        {"#F80C", 0xFF8800, 0.8, "#F80C"},
        {"#12aB56", 0x12AB56, 1, "#12ab56"},
        {"#ABCDEF", 0xABCDEF, 1, "#ABCDEF"},
        {"#11223380", 0x112233, 128 / 255.0, "#11223380"},
        // names, transparent, case kept
        {"RebeccaPurple", 0x663399, 1, "RebeccaPurple"},
        {"rebeccapurple", 0x663399, 1, "rebeccapurple"},
        {"transparent", 0x000000, 0, "transparent"},
        // rgb() and rgba(), legacy and modern, numbers and percentages
        {"rgb(255, 128, 0)", 0xFF8000, 1, "rgb(255, 128, 0)"},
        {"rgba(255, 128, 0, 0.5)", 0xFF8000, 0.5, "rgba(255, 128, 0, 0.5)"},
        {"rgb(100%, 50%, 0%)", 0xFF8000, 1, "rgb(100%, 50%, 0%)"},
        {"rgb(255 128 0)", 0xFF8000, 1, "rgb(255 128 0)"},
        {"rgb(255 128 0 / 25%)", 0xFF8000, 0.25, "rgb(255 128 0 / 25%)"},
        {"rgba(255 128 0 / 0.5)", 0xFF8000, 0.5, "rgba(255 128 0 / 0.5)"},
        {"rgb(100% 128 none)", 0xFF8000, 1, "rgb(100% 128 none)"},
        {"rgb(300 -20 0)", 0xFF0000, 1, "rgb(255 0 0)"}, // clamped
        {"RGB(255 0 0)", 0xFF0000, 1, "rgb(255 0 0)"},
        // hsl() and hsla(); hue angles
        {"hsl(120, 100%, 25%)", 0x008000, 1, "hsl(120, 100%, 25%)"},
        {"hsla(120, 100%, 25%, 0.3)", 0x008000, 0.3, "hsla(120, 100%, 25%, 0.3)"},
        {"hsl(120deg 100% 25%)", 0x008000, 1, "hsl(120deg 100% 25%)"},
        {"hsl(0.5turn 100 50)", 0x00FFFF, 1, "hsl(0.5turn 100 50)"},
        {"hsl(none 0% 50%)", 0x808080, 1, "hsl(none 0% 50%)"},
        // hwb()
        {"hwb(120 0% 49.8%)", 0x008000, 1, "hwb(120 0% 49.8%)"},
        {"hwb(0 60% 60% / 0.5)", 0x808080, 0.5, "hwb(0 60% 60% / 0.5)"},
        // lab(), lch(), oklab(), oklch(): the standard's one colour in each
        {"lab(29.2345% 39.3825 20.0664)", 0x7D2329, 1, "lab(29.23% 39.38 20.07)"},
        {"lch(29.2345% 44.2 27)", 0x7D2329, 1, "lch(29.23% 44.2 27)"},
        {"oklab(40.101% 0.1147 0.0453)", 0x7D2329, 1, "oklab(40.1% 0.1147 0.0453)"},
        {"oklch(40.101% 0.12332 21.555)", 0x7D2329, 1, "oklch(40.1% 0.1233 21.55)"},
        {"oklch(0.40101 0.12332 21.555)", 0x7D2329, 1, "oklch(0.401 0.1233 21.55)"},
        {"oklch(62.8% 0.2577 29.23 / 50%)", 0xFF0000, 0.5, "oklch(62.8% 0.2577 29.23 / 50%)"},
        {"lab(100% 0 0)", 0xFFFFFF, 1, "lab(100% 0 0)"},
        // color() with the predefined spaces
        {"color(srgb 1 0.5 0)", 0xFF8000, 1, "color(srgb 1 0.5 0)"},
        {"color(srgb-linear 0.21586 0.21586 0.21586)", 0x808080, 1,
         "color(srgb-linear 0.21586 0.21586 0.21586)"},
        {"color(display-p3 0.91749 0.20029 0.13856)", 0xFF0000, 1,
         "color(display-p3 0.91749 0.20029 0.13856)"},
        {"color(a98-rgb 0.85859 0 0)", 0xFF0000, 1, "color(a98-rgb 0.85859 0 0)"},
        {"color(rec2020 0.79198 0.23098 0.07376 / 0.5)", 0xFF0000, 0.5,
         "color(rec2020 0.79198 0.23098 0.07376 / 0.5)"},
        {"color(prophoto-rgb 0.70225 0.27572 0.10355)", 0xFF0000, 1,
         "color(prophoto-rgb 0.70225 0.27572 0.10355)"},
        {"color(xyz 0.95047 1 1.08883)", 0xFFFFFF, 1, "color(xyz-d65 0.95047 1 1.08883)"},
        {"color(xyz-d50 0.9643 1 0.8251)", 0xFFFFFF, 1, "color(xyz-d50 0.9643 1 0.8251)"},
        {"color(srgb 100% 50% none)", 0xFF8000, 1, "color(srgb 100% 50% none)"},
        // color-mix(): written back in its mixing space
        {"color-mix(in srgb, red, blue)", 0x800080, 1, "color(srgb 0.5 0 0.5)"},
        {"color-mix(in srgb, red 20%, blue 20%)", 0x800080, 0.4, "color(srgb 0.5 0 0.5 / 0.4)"},
        {"color-mix(in hsl longer hue, hsl(0 100% 50%), hsl(90 100% 50%))", 0x0040FF, 1,
         "hsl(225 100% 50%)"},
        {"color-mix(black 25%, white)", 0xAEAEAE, 1, "oklab(75% 0 0)"},
    };
    // Each text must parse, display as expected, and format back to the given text through the
    // notation it remembered.
    for (const Case& c : cases) {
        const auto parsed = parseColour(c.text);
        ASSERT_TRUE(parsed) << c.text;
        const DisplayColour shown = toDisplaySrgb(parsed->colour);
        EXPECT_EQ(shown.rgb(), c.rgb) << c.text << ": " << std::hex << shown.rgb();
        EXPECT_NEAR(shown.alpha, c.alpha, 1e-9) << c.text;
        EXPECT_EQ(format(parsed->colour, parsed->notation), c.written) << c.text;
    }
}

// Each percentage form must equal the number form: lab a/b 100% = 125, lch chroma 100% = 150,
// oklab a/b and oklch chroma 100% = 0.4, and an rgb channel 50% = 127.5. Lightness, chroma, hsl
// percentages and alpha are clamped to their ranges.
TEST(ColourParse, PercentagesStandForTheStandardsReferenceRanges)
{
    const struct
    {
        const char* percentages;
        const char* numbers;
    } cases[] = {
        {"lab(50% 100% -100%)", "lab(50 125 -125)"},
        {"lch(50% 100% 30)", "lch(50 150 30)"},
        {"oklab(50% 100% -50%)", "oklab(0.5 0.4 -0.2)"},
        {"oklch(50% 50% 30)", "oklch(0.5 0.2 30)"},
        {"color(rec2020 50% 25% 100%)", "color(rec2020 0.5 0.25 1)"},
        {"rgb(50% 20% 100%)", "rgb(127.5 51 255)"},
        {"lab(150% 0 0)", "lab(100 0 0)"},         // lightness clamped
        {"oklch(0.5 -0.1 30)", "oklch(0.5 0 30)"}, // negative chroma is zero
        {"hsl(30 150% -5%)", "hsl(30 100% 0%)"},
        {"rgb(0 0 0 / 150%)", "rgb(0 0 0 / 1)"},
    };
    for (const auto& c : cases) {
        const auto a = parseColour(c.percentages);
        const auto b = parseColour(c.numbers);
        ASSERT_TRUE(a && b) << c.percentages;
        // The raw stored components are compared, not the displayed colour, so the tolerance can
        // be 1e-12.
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(a->colour.c[i], b->colour.c[i], 1e-12) << c.percentages << " " << i;
        }
        EXPECT_EQ(a->colour.alpha, b->colour.alpha) << c.percentages;
    }
}

// currentColor is resolved from the context's colour, and system colours from the context's
// callback. Without a context, Canvas shows the default white.
TEST(ColourParse, KeywordsAndTheirContext)
{
    ColourContext context;
    context.currentColour = fromRgb8(1, 2, 3);
    // Only CanvasText maps to 0xEEEEEE. WindowText reaching that value shows it is resolved as its
    // CanvasText replacement before the callback is asked.
    context.systemColour = [](SystemColour c) {
        return c == SystemColour::CanvasText ? 0xEEEEEEu : 0x111111u;
    };
    const auto current = parseColour("currentColor", context);
    ASSERT_TRUE(current);
    EXPECT_TRUE(current->isCurrentColor());
    EXPECT_EQ(toDisplaySrgb(current->colour).rgb(), 0x010203u);

    const auto system = parseColour("WindowText", context);
    ASSERT_TRUE(system);
    EXPECT_EQ(system->notation.kind, NotationKind::System);
    EXPECT_EQ(system->system, SystemColour::CanvasText);
    EXPECT_EQ(toDisplaySrgb(system->colour).rgb(), 0xEEEEEEu);
    EXPECT_EQ(toDisplaySrgb(parseColour("Canvas")->colour).rgb(), 0xFFFFFFu) << "default scheme";

    // currentColor mixes as the colour it stands for.
    const auto mixed = parseColour("color-mix(in srgb, currentColor, white)", context);
    ASSERT_TRUE(mixed);
    // Red channel: (1/255 + 1)/2, an equal sRGB mix of currentColor's red of 1 and white's 1.0.
    EXPECT_NEAR(mixed->colour.c[0], (1 / 255.0 + 1) / 2, 1e-12);
}

// Traced cases: #ABC edited to 0x112233 still fits three digits (#123), but 0x123456 does not.
// #abcd keeps its alpha 0xdd but needs eight digits. hsl keeps its deg unit and legacy rgb keeps
// its commas. Red keeps its spelling while the colour stays red. An edited currentColor falls back
// to hex.
TEST(ColourParse, EditedColoursKeepTheirNotation)
{
    const struct
    {
        const char* text;
        std::uint32_t edited;
        const char* written;
    } cases[] = {
        {"#ABC", 0x112233, "#123"},
        {"#ABC", 0x123456, "#123456"},
        {"#abcd", 0x123456, "#123456dd"},
        {"rgb(1, 2, 3)", 0xFF8000, "rgb(255, 128, 0)"},
        {"rgba(1, 2, 3, 0.5)", 0xFF8000, "rgba(255, 128, 0, 0.5)"},
        {"rgb(1 2 3 / 50%)", 0xFF8000, "rgb(255 128 0 / 50%)"},
        {"oklch(50% 0.1 200)", 0xFF0000, "oklch(62.8% 0.2577 29.23)"},
        {"hsl(10deg 20% 30%)", 0x00FF00, "hsl(120deg 100% 50%)"},
        {"Red", 0xFF0000, "Red"},
        {"Red", 0x663399, "rebeccapurple"},
        {"currentColor", 0x123456, "#123456"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseColour(c.text);
        ASSERT_TRUE(parsed) << c.text;
        // The edit changes only the channels; alpha stays the parsed value.
        Colour edited =
            fromRgb8(static_cast<int>(c.edited >> 16), static_cast<int>(c.edited >> 8 & 0xFF),
                     static_cast<int>(c.edited & 0xFF), parsed->colour.alpha);
        EXPECT_EQ(format(edited, parsed->notation), c.written) << c.text;
    }
}

// Each text must be rejected as a whole, including mixed syntaxes, a wrong channel count, trailing
// tokens and unclosed functions.
TEST(ColourParse, NotColours)
{
    const char* const texts[] = {
        "",
        "#12345",           // five digits
        "#ggg",             // not hex
        "reddish",          // no such name
        "rgb(255, 0)",      // two channels
        "rgb(255, 0 0)",    // commas and spaces mixed
        "rgb(255, 50%, 0)", // legacy numbers and percentages mixed
        "rgb(none, 0, 0)",  // none in legacy syntax
        "rgb(1 2 3 4)",     // four channels without a slash
        "rgb(1 2 / 3)",     // slash too early
        "rgb(1 2 3 / 0.5 0.5)",
        "hsl(120 100% 50%, 0.5)",
        "hsl(120, 100, 50)", // legacy hsl wants percentages
        "hwb(120, 0%, 0%)",  // hwb has no legacy syntax
        "lab(50% 0 0 0)",
        "oklch(50% 0.1 20px)", // not an angle
        "color(unknown 1 0 0)",
        "color(srgb 1 0)",
        "color-mix(in srgb, red)",
        "color-mix(in srgb, red, blue, green)",
        "color-mix(in srgb longer hue, red, blue)", // hue methods need a polar space
        "color-mix(in srgb, red 0%, blue 0%)",
        "color-mix(in srgb, red 120%, blue)",
        "color-mix(in nowhere, red, blue)",
        "rgb(from red r g b)", // relative colours are not read
        "rgb(var(--r) 0 0)",
        "red blue",  // two colours
        "rgb(1 2 3", // unclosed
        "12px",
    };
    for (const char* text : texts) {
        EXPECT_FALSE(parseColour(text)) << text;
    }
}

// A 5000-deep nesting must fail cleanly without exhausting the stack, while a 10-deep one must
// still parse.
TEST(ColourParse, DeeplyNestedMixesStopWithoutExhaustingTheStack)
{
    std::string text;
    // Each level opens one color-mix and leaves its second colour to the next level; blue fills
    // the innermost slot.
    for (int i = 0; i < 5000; ++i) {
        text += "color-mix(in srgb, red, ";
    }
    text += "blue";
    for (int i = 0; i < 5000; ++i) {
        text += ")";
    }
    EXPECT_FALSE(parseColour(text));

    // Wraps blue from the inside out, so the parentheses balance at every step.
    std::string shallow = "blue";
    for (int i = 0; i < 10; ++i) {
        shallow = "color-mix(in srgb, red, " + shallow + ")";
    }
    EXPECT_TRUE(parseColour(shallow));
}

} // namespace
} // namespace ostinel::css::colour
