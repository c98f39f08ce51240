/*
 * Supplies the assist layer's three sources as fixed, hand-written answers, so editor hints behave
 * the same in every test. fakeSources bundles one shared instance of each into a Sources value.
 * The colour finder makes one left-to-right pass over the text. It recognises runs of hex digits
 * after '#', an "oklch(" call up to its first ')', and the bare word "red". Its rewrite only
 * regenerates six- or eight-digit hex. The diagnostics source reports every occurrence of three
 * marker strings, ordered by offset, and the facts source answers from constant lists; none of
 * them keeps state between calls.
 */
#pragma once
// Small stand-ins for the CSS knowledge, enough to drive the editors' hints in tests and
// benchmarks: hex colours and a few names, "colr" as the one unknown property.

#include "stylesheet-editor/assist/AssistSources.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace ostinel::assist::testing {

// Returns 0–15 for a hex digit in either case and -1 for anything else. The cast to unsigned char
// before tolower keeps bytes above 127 from reaching it as negative values.
inline int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa"; "red"; "oklch(70% 0.1 200)" as a colour outside
// sRGB whose mapping is fixed.
class FakeColourFinder final : public ColourFinder
{
public:
    // Reported for every "oklch(" span whatever its arguments, with the span's last field true,
    // while hex and "red" spans carry false.
    static constexpr Rgba kOklchMapped{0, 180, 191, 1.0};

    // Each span is {offset, length, colour, flag}. For example, "a{color:#abc}" yields {8, 4,
    // (170,187,204,1.0), false}, because each digit is scaled by 17.
    std::vector<ColourSpan> find(std::string_view css) const override
    {
        std::vector<ColourSpan> found;
        for (std::size_t i = 0; i < css.size(); ++i) {
            if (css[i] == '#') {
                std::size_t n = 0;
                // Counts the hex digits after '#'. "#12345" gives n = 5, which is not an allowed
                // length, so nothing is reported, but the digits are still skipped below.
                while (i + 1 + n < css.size() && hexDigit(css[i + 1 + n]) >= 0) {
                    ++n;
                }
                if (n == 3 || n == 4 || n == 6 || n == 8) {
                    found.push_back({i, n + 1, parseHex(css.substr(i + 1, n)), false});
                }
                // Together with the loop's ++i, this moves past '#' and all n digits, so "#fff" is
                // never rescanned as shorter runs.
                i += n;
            } else if (css.substr(i, 6) == "oklch(") {
                // An "oklch(" with no ')' anywhere after it produces no span, and scanning resumes
                // at the next character.
                const std::size_t end = css.find(')', i);
                if (end != std::string_view::npos) {
                    found.push_back({i, end + 1 - i, kOklchMapped, true});
                    i = end;
                }
            } else if (css.substr(i, 3) == "red" && (i == 0 || !std::isalnum(css[i - 1])) &&
                       (i + 3 == css.size() || !std::isalnum(css[i + 3]))) {
                // Both neighbours must be non-alphanumeric, so "reds" and "bred" are skipped but
                // "red;" matches. '-' is not alphanumeric, so "dark-red" matches at its offset 5.
                found.push_back({i, 3, {255, 0, 0, 1.0}, false});
                // Plus the loop's ++i, this skips all three letters of "red".
                i += 2;
            }
        }
        return found;
    }

    // Only '#' text with six or eight digits is rewritten; three- or four-digit hex and anything
    // else give nullopt. Output is uppercase if any 'A'–'F' appears, so "#FFaa00" becomes
    // uppercase.
    std::optional<std::string> rewrite(std::string_view written, Rgba c) const override
    {
        if (written.empty() || written[0] != '#') {
            return std::nullopt;
        }
        const std::size_t digits = written.size() - 1;
        const bool upper = std::any_of(written.begin(), written.end(),
                                       [](char ch) { return ch >= 'A' && ch <= 'F'; });
        char out[16];
        // Rounds alpha to 0–255: 0.5 gives int(128.0) = 128, written "80". It is appended only
        // when the written form had eight digits.
        const int alpha = int(c.alpha * 255 + 0.5);
        if (digits == 6 || digits == 8) {
            // The 16-byte buffer holds "#rrggbb" plus its terminator. The uint8_t channels promote
            // to int for %02X.
            std::snprintf(out, sizeof out, upper ? "#%02X%02X%02X" : "#%02x%02x%02x", c.red,
                          c.green, c.blue);
            std::string s(out);
            if (digits == 8) {
                std::snprintf(out, sizeof out, upper ? "%02X" : "%02x", alpha);
                s += out;
            }
            return s;
        }
        return std::nullopt;
    }

    // Echoes the written text first, then three constant notations, whatever the input.
    std::vector<std::string> notations(std::string_view written) const override
    {
        return {std::string(written), "rgb(1 2 3)", "hsl(1 2% 3%)", "oklch(1% 0 0)"};
    }

    // Expects the 3, 4, 6 or 8 digits that find passes. One-digit channels are multiplied by 17,
    // so "f" gives 255. Two-digit channels are read as a pair, so "12345678" gives (18, 52, 86)
    // and alpha 120/255.
    static Rgba parseHex(std::string_view digits)
    {
        const auto channel = [&](std::size_t i, std::size_t width) {
            if (width == 1) {
                return hexDigit(digits[i]) * 17;
            }
            return hexDigit(digits[i]) * 16 + hexDigit(digits[i + 1]);
        };
        const std::size_t w = digits.size() <= 4 ? 1 : 2;
        Rgba c{std::uint8_t(channel(0, w)), std::uint8_t(channel(w, w)),
               std::uint8_t(channel(2 * w, w)), 1.0};
        if (digits.size() == 4 || digits.size() == 8) {
            c.alpha = channel(3 * w, w) / 255.0;
        }
        return c;
    }
};

// Every "colr" an error, every "!warn" a warning, every "/*note*/" a note.
class FakeDiagnostics final : public DiagnosticsSource
{
public:
    // The second argument is ignored. Searching again from at + 1 finds every occurrence, and each
    // problem's length is its marker's length.
    std::vector<Problem> check(std::string_view css, int /*previewChromium*/) const override
    {
        std::vector<Problem> problems;
        const auto each = [&](std::string_view what, Severity severity, const char* message) {
            for (std::size_t at = css.find(what); at != std::string_view::npos;
                 at = css.find(what, at + 1)) {
                problems.push_back({severity, at, what.size(), "fake", message});
            }
        };
        each("colr", Severity::Error, "Неизвестное свойство «colr»");
        each("!warn", Severity::Warning, "Предупреждение для проверки");
        each("/*note*/", Severity::Note, "Замечание для проверки");
        // The three markers start with different characters, so no two problems share an offset,
        // and the unstable sort still gives one fixed order.
        std::sort(problems.begin(), problems.end(),
                  [](const Problem& a, const Problem& b) { return a.offset < b.offset; });
        return problems;
    }
};

// Only "-webkit-box-reflect" is nonstandard. valuesFor knows just "display" and "color", and
// property() just "container-type" and "color"; every other name gets an empty list or nullopt.
class FakeFacts final : public CssFacts
{
public:
    std::vector<Name> propertyNames() const override
    {
        return {{"-webkit-box-reflect", Status::Nonstandard},
                {"color", Status::Standard},
                {"display", Status::Standard},
                {"container-type", Status::Standard},
                {"background", Status::Standard}};
    }
    std::vector<std::string> valuesFor(std::string_view property) const override
    {
        if (property == "display") {
            return {"block", "flex", "grid", "inline"};
        }
        if (property == "color") {
            return {"currentcolor", "red", "rgb("};
        }
        return {};
    }
    std::vector<Name> atRules() const override { return {{"media"}, {"container"}}; }
    std::vector<Name> pseudoClasses() const override { return {{"hover"}, {"has"}}; }
    std::vector<Name> pseudoElements() const override { return {{"before"}, {"after"}}; }
    std::optional<PropertyFacts> property(std::string_view name) const override
    {
        if (name == "container-type") {
            return PropertyFacts{"normal | size | inline-size",
                                 "normal",
                                 false,
                                 Status::Standard,
                                 "https://developer.mozilla.org/docs/Web/CSS/container-type",
                                 105};
        }
        if (name == "color") {
            return PropertyFacts{"<color>",
                                 "canvastext",
                                 true,
                                 Status::Standard,
                                 "https://developer.mozilla.org/docs/Web/CSS/color",
                                 1};
        }
        return std::nullopt;
    }
};

// Each call builds fresh instances in Sources' order: colours, diagnostics, facts.
inline Sources fakeSources()
{
    return {std::make_shared<FakeColourFinder>(), std::make_shared<FakeDiagnostics>(),
            std::make_shared<FakeFacts>()};
}

} // namespace ostinel::assist::testing
