// The stylesheet checker: a table of verdicts on modern valid CSS and on typical mistakes,
// where each diagnostic points, the preview warnings, and real framework stylesheets that
// must give no error.
#include "stylesheet-editor/css/check/StylesheetChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace ostinel::css;
using namespace ostinel::css::check;

namespace {

// Collects every diagnostic in the order the checker reports it. A preview of 0 goes into
// CheckOptions, and the preview test expects no preview warnings at 0.
std::vector<Diagnostic> diagnose(std::string_view css, std::uint16_t preview = 0)
{
    std::vector<Diagnostic> out;
    checkStylesheet(css, CheckOptions{preview}, [&](const Diagnostic& d) { out.push_back(d); });
    return out;
}

// "error:invalid-value" per diagnostic, notes left out unless asked for.
std::string verdicts(std::string_view css, bool withNotes = false, std::uint16_t preview = 0)
{
    std::string s;
    for (const Diagnostic& d : diagnose(css, preview)) {
        // Notes are dropped by default, so a valid sample may still produce a note, such as one
        // for the var() inside calc(), without failing.
        if (d.severity == Severity::Note && !withNotes)
            continue;
        // Joins verdicts with single spaces, such as "error:invalid-declaration
        // error:invalid-value".
        if (!s.empty())
            s += ' ';
        s += std::string(severityName(d.severity)) + ":" + std::string(d.code);
    }
    return s;
}

} // namespace

// Every sample must produce no error or warning; notes are hidden, so only those two severities
// count.
TEST(Check, ModernValidCssGivesNoErrorOrWarning)
{
    const char* valid[] = {
        // Nesting, relaxed form and nested at-rules.
        ".card { color: red; .title { font-weight: bold } &:hover { color: blue } "
        "> p { margin: 0 } @media (width >= 600px) { padding: 1rem } }",
        "@layer reset, base; @layer base { a { color: red } @layer inner { b { color: blue } } }",
        "@container sidebar (min-width: 400px) { .c { container-type: inline-size } }",
        ".x { container-type: inline-size; container-name: sidebar }",
        "a { color: oklch(70% 0.1 200) }",
        "a { color: color-mix(in oklch, red 40%, blue) }",
        "a { color: light-dark(#fff, #000); color-scheme: light dark }",
        "h1 { text-wrap: balance }",
        "@font-face { font-family: \"X\"; src: url(x.woff2) format(\"woff2\"), local(X); "
        "font-display: swap; font-weight: 100 900; unicode-range: U+0000-00FF, U+0131 }",
        "@property --angle { syntax: '<angle>'; inherits: false; initial-value: 0deg }",
        "@keyframes spin { from { transform: rotate(0) } 50% { opacity: .5 } to { transform: "
        "rotate(1turn) } }",
        "@supports (display: grid) and (not (display: inline-grid)) { a { display: grid } }",
        "@media (400px <= width <= 700px) { a { margin: 10px 5px } }",
        "@import url(\"x.css\") layer(base) supports(display: grid) screen;",
        "@page :first { margin: 1in; @top-left { content: 'x' } }",
        "@counter-style thumbs { system: cyclic; symbols: \"👍\"; suffix: \" \" }",
        "@scope (.card) to (.content) { img { border: 1px solid red } }",
        "@starting-style { .x { opacity: 0 } }",
        "a { --main: { anything } [goes]; --empty:; width: calc(100% - 2 * var(--gap, 1px)) }",
        "a { margin: 0 auto !important; z-index: 2; width: 100px; color: #12345678 }",
        "a { inset: 0; aspect-ratio: 16 / 9; gap: 1rem 2rem; translate: 10px 20px }",
        "a { color: rgb(0 0 0 / 50%); background: hsl(120deg 100% 50%) }",
        "a { width: 100dvh; height: 10cqw }",
        ":root { --x: 1 } a:has(> img) { display: flex }",
    };
    // Streams the failing sample so its verdict can be found among the two dozen.
    for (const char* css : valid)
        EXPECT_EQ(verdicts(css), "") << css;
}

TEST(Check, TypicalMistakesAreFlagged)
{
    struct Case
    {
        const char* css;
        const char* want;
    };
    // Expected strings list every non-note verdict in reported order, so multi-fault cases also
    // prove that checking goes on past the first fault.
    const Case cases[] = {
        {"a { colr: red }", "warning:unknown-property"},
        {"a { display: flexx }", "error:invalid-value"},
        {"a { margin: 10px 5 }", "error:invalid-value"},
        {"a { width: 100pxx }", "error:invalid-value"},
        {"a { color: #12345 }", "error:invalid-value"},
        {"a { z-index: 2.5 }", "error:invalid-value"},
        {"a { color: }", "error:invalid-value"},
        {"@font-face { colr: red }", "warning:unknown-descriptor"},
        {"@font-face { font-display: sometimes }", "error:invalid-value"},
        {"@foo bar;", "warning:unknown-at-rule"},
        {"@media screen { color: red }", "error:declaration-outside-rule"},
        // A bad declaration loses nothing after it.
        {"a { color red; display: flexx }", "error:invalid-declaration error:invalid-value"},
        {"a { color: 'x\n; b", "error:newline-in-string error:invalid-value "
                               "error:invalid-declaration error:unclosed-block"},
        {"a { color: red", "error:unclosed-block"},
        {"/* x", "error:unterminated-comment"},
        {"a { background: url(a b) }", "error:bad-url error:invalid-value"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verdicts(c.css), c.want) << c.css;
}

// Notes are included here. A custom property holding "{}" must give nothing at all, not even a
// not-checked note.
TEST(Check, NotesForWhatIsNotCheckedOrNotStandard)
{
    struct Case
    {
        const char* css;
        const char* want;
    };
    const Case cases[] = {
        {"a { width: var(--w) }", "note:not-checked"},
        {"a { color: env(x, red) }", "note:not-checked"},
        {"a { -webkit-box-shadow: 0 0 1px red }", "note:vendor-prefixed"},
        {"@-webkit-keyframes k { from { opacity: 0 } }", "note:vendor-prefixed"},
        {"a { --anything: 1 2 3 {} }", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verdicts(c.css, true), c.want) << c.css;
}

// Only "preview-unsupported" diagnostics are read. arguments[0] must equal the preview engine
// number and the last argument is the version needed. Three arguments put the feature name in the
// middle; any other count is reported as nesting. At 102, oklch gives "oklch() 111". A bare nested
// selector needs 120 where "&:hover" needs 112.
TEST(Check, PreviewWarningsNameTheEngineAndTheVersionNeeded)
{
    struct Case
    {
        const char* css;
        std::uint16_t preview;
        const char* want;
    };
    const Case cases[] = {
        {"a { color: oklch(70% 0.1 200) }", 102, "oklch() 111"},
        {"a { color: color-mix(in srgb, red, blue) }", 102, "color-mix() 111"},
        {"a { color: oklch(70% 0.1 200) }", 111, ""},
        {"a { color: oklch(70% 0.1 200) }", 0, ""},
        {"@container (width > 1px) { a { color: red } }", 102, "@container 105"},
        {"a { b { color: red } }", 102, "nesting 120"},
        {"a { &:hover { color: red } }", 102, "nesting 112"},
        {"a { &:hover { color: red } }", 112, ""},
        {"@layer x { a { color: red } }", 102, ""},
    };
    for (const Case& c : cases) {
        std::string got;
        for (const Diagnostic& d : diagnose(c.css, c.preview)) {
            if (d.code != "preview-unsupported")
                continue;
            EXPECT_EQ(d.severity, Severity::Warning);
            EXPECT_EQ(d.arguments.at(0), std::to_string(c.preview));
            got += (d.arguments.size() == 3 ? d.arguments[1] : std::string("nesting")) + " " +
                   d.arguments.back();
        }
        EXPECT_EQ(got, c.want) << c.css;
    }
}

TEST(Check, DiagnosticsPointAtTheFault)
{
    // Positions are 1-based. In "  margin: 10px 5;" the "5" sits after two spaces, "margin:"
    // (3–9), a space, "10px" (11–14) and a space, so it is column 16. Exactly two diagnostics are
    // allowed, and no note may appear.
    const auto ds = diagnose("a {\n  margin: 10px 5;\n  colr: red;\n}\n");
    ASSERT_EQ(ds.size(), 2u);
    EXPECT_EQ(ds[0].position.line, 2u);
    EXPECT_EQ(ds[0].position.column, 16u); // the "5"
    EXPECT_EQ(ds[0].property, "margin");
    // formatMessage fills the message template with the arguments, here the property and its whole
    // value.
    EXPECT_EQ(formatMessage(ds[0].message, ds[0].arguments),
              "Недопустимое значение свойства «margin»: 10px 5");
    EXPECT_EQ(ds[1].position.line, 3u);
    EXPECT_EQ(ds[1].position.column, 3u);
    EXPECT_EQ(formatMessage(ds[1].message, ds[1].arguments), "Неизвестное свойство «colr»");
}

TEST(Check, FrameworkStylesheetsHaveNoError)
{
    std::size_t files = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(CSS_FRAMEWORK_FIXTURES)) {
        if (entry.path().extension() != ".css")
            continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Checked with preview 102, so preview warnings may appear, but no error may. Failures
        // print file:line:column and the message.
        for (const Diagnostic& d : diagnose(text.str(), 102))
            EXPECT_NE(d.severity, Severity::Error)
                << entry.path().filename() << ":" << d.position.line << ":" << d.position.column
                << " " << formatMessage(d.message, d.arguments);
    }
    // Requiring at least four files stops an empty or wrong fixture directory from passing
    // silently.
    EXPECT_GE(files, 4u);
}

// Declarations remembered as matching, from the same text or an earlier one, change no
// diagnostic: the framework stylesheets, and a text whose values turn wrong between checks
// (the same value stays right under another property, and in a descriptor).
TEST(Check, RememberedMatchesChangeNoDiagnostic)
{
    // Renders every diagnostic as "line:column code message", so equality covers positions, codes
    // and wording together.
    const auto listing = [](std::string_view css, MatchedValues* matched) {
        std::string out;
        CheckOptions options{102};
        options.matched = matched;
        checkStylesheet(css, options, [&](const Diagnostic& d) {
            out += std::to_string(d.position.line) + ":" + std::to_string(d.position.column) + " " +
                   std::string(d.code) + " " + formatMessage(d.message, d.arguments) + "\n";
        });
        return out;
    };
    std::vector<std::string> texts;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(CSS_FRAMEWORK_FIXTURES)) {
        if (entry.path().extension() == ".css") {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            texts.push_back(text.str());
        }
    }
    // Two rules with the same declarations exercise reuse of matches from earlier in the same
    // text.
    texts.push_back("a { margin: 0 auto; width: 10px; color: oklch(70% 0.1 200) }\n"
                    "b { margin: 0 auto; width: 10px; color: oklch(70% 0.1 200) }\n");
    // Values remembered as right elsewhere turn wrong here; font-weight: 10px appears both as a
    // property and as a @font-face descriptor.
    texts.push_back("a { margin: 0 auto; width: 10px 5; color: oklch(70% 0.1) }\n"
                    "b { margin: 0 auto; height: 10px; colr: red; font-weight: 10px }\n"
                    "@font-face { font-family: x; src: 10px; font-weight: 10px }\n");
    // "0 auto" is remembered as valid for margin and must still be invalid for width.
    texts.push_back("a { margin: 0 auto; width: 10px }\nb { width: 0 auto }\n");

    // One MatchedValues is shared by every text and both passes. Later texts meet matches from
    // earlier ones, and the second pass meets matches from the first; the nullptr run is the
    // baseline.
    MatchedValues matched;
    for (const std::string& text : texts) {
        const std::string expected = listing(text, nullptr);
        EXPECT_EQ(listing(text, &matched), expected) << text.substr(0, 200);
        EXPECT_EQ(listing(text, &matched), expected) << "checked again: " << text.substr(0, 200);
    }
    // More than 100 remembered entries show that the store really filled up.
    EXPECT_GT(matched.size(), 100u);
}
