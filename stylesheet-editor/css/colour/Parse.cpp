/*
 * Turns one CSS component value into a colour plus a record of how it was written, so that an
 * edited colour can be written back the same way. parseAt dispatches on the value: hash tokens go
 * to hexColour, idents to keyword, and closed functions go by case-insensitive name to the rgb,
 * hue, lab, color() or color-mix() readers. Each function reader drops whitespace, lets split
 * check the comma or slash shape and pick out three components and an optional alpha, then
 * converts them with component or hue and stores them through setComponent and readAlpha.
 * color-mix() calls back into parseAt for its two colours, and a depth counter limits that
 * recursion.
 */
#include "stylesheet-editor/css/colour/Parse.h"

#include "stylesheet-editor/css/colour/ColourMix.h"

#include "stylesheet-editor/css/syntax/Parser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ostinel::css::colour {

namespace {

// color-mix() inside color-mix(): deeper than any real style sheet, shallow enough for
// the stack.
constexpr int kMaxMixDepth = 32;

using Args = std::vector<const ComponentValue*>;

// Only whitespace is dropped; commas and '/' delimiters stay in the list so that split can check
// the shape. The pointers point into the function's children, so they are valid only while that
// value lives.
Args argumentsOf(const ComponentValue& function)
{
    Args out;
    for (const ComponentValue& v : function.children()) {
        if (!v.isWhitespace()) {
            out.push_back(&v);
        }
    }
    return out;
}

bool isComma(const ComponentValue* v)
{
    return v->isToken(TokenType::Comma);
}

bool isNone(const ComponentValue* v)
{
    return v->isIdent("none");
}

// A component as written: its number (a percentage's number is 50 for 50%), or none.
struct Component
{
    double number = 0;
    bool percent = false;
    bool none = false;
};

// A number, a percentage or `none`, as `allowed` says.
struct Allowed
{
    bool number = true;
    bool percent = true;
    bool none = true;
};

// Tries `none`, then a number, then a percentage, each only where `allowed` permits it; a
// dimension or anything else gives nullopt. The number stays unscaled, and each caller scales it
// against its own reference.
std::optional<Component> component(const ComponentValue* v, Allowed allowed)
{
    if (allowed.none && isNone(v)) {
        return Component{0, false, true};
    }
    if (allowed.number && v->isToken(TokenType::Number)) {
        return Component{v->token.number, false, false};
    }
    if (allowed.percent && v->isToken(TokenType::Percentage)) {
        return Component{v->token.number, true, false};
    }
    return std::nullopt;
}

// A hue in degrees: a number, an angle, or `none`.
std::optional<Component> hue(const ComponentValue* v, bool allowNone, HueUnit& unit)
{
    // A `none` returns before `unit` is touched, so the notation keeps whatever hue unit it had;
    // legacy syntax passes allowNone false.
    if (allowNone && isNone(v)) {
        return Component{0, false, true};
    }
    if (v->isToken(TokenType::Number)) {
        unit = HueUnit::None;
        return Component{v->token.number, false, false};
    }
    if (!v->isToken(TokenType::Dimension)) {
        return std::nullopt;
    }
    // Units match case-insensitively and are turned into degrees: pi rad gives 180, 400grad gives
    // 360, 0.5turn gives 180. The hue is neither clamped nor wrapped here.
    const std::string& u = v->token.unit;
    const double n = v->token.number;
    if (equalsIgnoringCase(u, "deg")) {
        unit = HueUnit::Deg;
        return Component{n, false, false};
    }
    if (equalsIgnoringCase(u, "rad")) {
        unit = HueUnit::Rad;
        return Component{n * 180.0 / std::numbers::pi, false, false};
    }
    if (equalsIgnoringCase(u, "grad")) {
        unit = HueUnit::Grad;
        return Component{n * 360.0 / 400.0, false, false};
    }
    if (equalsIgnoringCase(u, "turn")) {
        unit = HueUnit::Turn;
        return Component{n * 360.0, false, false};
    }
    return std::nullopt;
}

// Three components and an alpha, split from "a b c / d" or, where allowed, "a, b, c, d".
struct Parts
{
    const ComponentValue* c[3] = {};
    const ComponentValue* alpha = nullptr;
    bool legacy = false;
};

// Legacy needs exactly 5 or 7 items, with commas at every odd index and at no even one, e.g. "255,
// 0, 0" or "255, 0, 0, 0.5". Modern needs 3 or 5 items, and in the 5-item case the fourth must be
// '/', e.g. "255 0 0 / 50%" becomes [255, 0, 0, /, 50%].
std::optional<Parts> split(const Args& args, bool legacyAllowed)
{
    Parts parts;
    // A single comma anywhere puts the whole list under the legacy rules; "1, 2, 3 / 4" fails
    // there because its '/' sits at an odd index.
    const bool commas = std::any_of(args.begin(), args.end(), isComma);
    if (commas) {
        if (!legacyAllowed || (args.size() != 5 && args.size() != 7)) {
            return std::nullopt;
        }
        for (std::size_t i = 1; i < args.size(); i += 2) {
            if (!isComma(args[i])) {
                return std::nullopt;
            }
        }
        for (std::size_t i = 0; i < args.size(); i += 2) {
            if (isComma(args[i])) {
                return std::nullopt;
            }
        }
        parts.c[0] = args[0];
        parts.c[1] = args[2];
        parts.c[2] = args[4];
        parts.alpha = args.size() == 7 ? args[6] : nullptr;
        parts.legacy = true;
        return parts;
    }
    if (args.size() != 3 && args.size() != 5) {
        return std::nullopt;
    }
    if (args.size() == 5 && !args[3]->isDelim('/')) {
        return std::nullopt;
    }
    // A '/' among the first three items fails, so "1 / 2" is not read as a three-component colour.
    for (int i = 0; i < 3; ++i) {
        if (args[static_cast<std::size_t>(i)]->isDelim('/')) {
            return std::nullopt;
        }
        parts.c[i] = args[static_cast<std::size_t>(i)];
    }
    parts.alpha = args.size() == 5 ? args[4] : nullptr;
    return parts;
}

// The alpha (0 to 1) into `colour` and `notation`; false when it is no alpha.
bool readAlpha(const Parts& parts, Colour& colour, Notation& notation)
{
    // Without an alpha, true is returned and colour.alpha is left as it was. Legacy syntax rejects
    // `none` as alpha.
    if (!parts.alpha) {
        return true;
    }
    const auto a = component(parts.alpha, {true, true, !parts.legacy});
    if (!a) {
        return false;
    }
    notation.alphaWritten = true;
    notation.alphaPercent = a->percent;
    if (a->none) {
        colour.missing |= Colour::kAlphaMissing;
        colour.alpha = 0;
        return true;
    }
    // Percentages are divided by 100, then clamped to 0 to 1: 150% gives 1.5 and then 1, and -0.2
    // gives 0.
    colour.alpha = std::clamp(a->percent ? a->number / 100.0 : a->number, 0.0, 1.0);
    return true;
}

// The caller passes `value` already scaled and clamped. A `none` component stores 0 and sets its
// missing bit, and the percent flag is kept per index so that the notation can repeat it.
void setComponent(Colour& colour, Notation& notation, int i, const Component& c, double value)
{
    notation.percent[static_cast<std::size_t>(i)] = c.percent;
    colour.c[static_cast<std::size_t>(i)] = c.none ? 0.0 : value;
    colour.setMissing(i, c.none);
}

// rgba is read exactly like rgb; alphaName only records the spelling. `none` is allowed only in
// modern syntax.
std::optional<ParsedColour> rgbFunction(const Args& args, bool alphaName)
{
    const auto parts = split(args, true);
    if (!parts) {
        return std::nullopt;
    }
    ParsedColour out;
    out.notation.kind = NotationKind::Rgb;
    out.notation.legacy = parts->legacy;
    out.notation.alphaName = alphaName;
    out.colour.space = ColourSpace::Srgb;
    for (int i = 0; i < 3; ++i) {
        const auto c = component(parts->c[i], {true, true, !parts->legacy});
        if (!c) {
            return std::nullopt;
        }
        // Legacy syntax takes three numbers or three percentages, never a mix.
        if (parts->legacy && i > 0 && c->percent != out.notation.percent[0]) {
            return std::nullopt;
        }
        // Numbers are divided by 255 and percentages by 100, then clamped: 128 gives about 0.502,
        // 50% gives 0.5, 300 gives 1. The mixing check above reads notation.percent[0], which
        // setComponent stored on the first pass.
        const double value = c->percent ? c->number / 100.0 : c->number / 255.0;
        setComponent(out.colour, out.notation, i, *c, std::clamp(value, 0.0, 1.0));
    }
    if (!readAlpha(*parts, out.colour, out.notation)) {
        return std::nullopt;
    }
    return out;
}

// hsl() and hwb(): a hue and two percentages (plain numbers too in modern syntax).
std::optional<ParsedColour> hueFunction(const Args& args, NotationKind kind, bool alphaName)
{
    // Only hsl may use legacy commas; hwb passes false to split, so a comma makes it fail.
    const auto parts = split(args, kind == NotationKind::Hsl);
    if (!parts) {
        return std::nullopt;
    }
    ParsedColour out;
    out.notation.kind = kind;
    out.notation.legacy = parts->legacy;
    out.notation.alphaName = alphaName;
    out.colour.space = kind == NotationKind::Hsl ? ColourSpace::Hsl : ColourSpace::Hwb;
    const auto h = hue(parts->c[0], !parts->legacy, out.notation.hueUnit);
    if (!h) {
        return std::nullopt;
    }
    setComponent(out.colour, out.notation, 0, *h, h->number);
    for (int i = 1; i < 3; ++i) {
        // Legacy rejects plain numbers and `none` here. Both forms keep percent units, not
        // fractions: 50% and a modern 50 both store 50, 120% stores 100 and -5 stores 0.
        const auto c = component(parts->c[i], {!parts->legacy, true, !parts->legacy});
        if (!c) {
            return std::nullopt;
        }
        setComponent(out.colour, out.notation, i, *c, std::clamp(c->number, 0.0, 100.0));
    }
    if (!readAlpha(*parts, out.colour, out.notation)) {
        return std::nullopt;
    }
    return out;
}

// lab(), lch(), oklab(), oklch(): lightness, then a and b or chroma and hue.
std::optional<ParsedColour> labFunction(const Args& args, NotationKind kind)
{
    // These four functions have no legacy comma form.
    const auto parts = split(args, false);
    if (!parts) {
        return std::nullopt;
    }
    const bool ok = kind == NotationKind::Oklab || kind == NotationKind::Oklch;
    const bool polar = kind == NotationKind::Lch || kind == NotationKind::Oklch;
    ParsedColour out;
    out.notation.kind = kind;
    out.colour.space = kind == NotationKind::Lab     ? ColourSpace::Lab
                       : kind == NotationKind::Lch   ? ColourSpace::Lch
                       : kind == NotationKind::Oklab ? ColourSpace::Oklab
                                                     : ColourSpace::Oklch;
    // What 100% is: lightness 100 (1 in OK spaces); a and b 125 (0.4); chroma 150 (0.4).
    const double lightness = ok ? 1.0 : 100.0;
    const double other = ok ? 0.4 : (polar ? 150.0 : 125.0);
    for (int i = 0; i < 3; ++i) {
        // In lch and oklch the third component is a hue, which may be `none` and records its unit
        // in the notation.
        if (polar && i == 2) {
            const auto h = hue(parts->c[2], true, out.notation.hueUnit);
            if (!h) {
                return std::nullopt;
            }
            setComponent(out.colour, out.notation, 2, *h, h->number);
            continue;
        }
        const auto c = component(parts->c[i], {});
        if (!c) {
            return std::nullopt;
        }
        const double reference = i == 0 ? lightness : other;
        // Percentages scale against the reference: lab 50% lightness gives 50, oklab 50% gives
        // 0.5, lch chroma 100% gives 150, oklch chroma 50% gives 0.2. Lightness is clamped to
        // 0..reference (lab 120 becomes 100), chroma is floored at 0 with no upper bound, and a/b
        // are left unclamped and may be negative.
        double value = c->percent ? c->number / 100.0 * reference : c->number;
        if (i == 0) {
            value = std::clamp(value, 0.0, lightness);
        } else if (polar) {
            value = std::max(value, 0.0); // a negative chroma is zero
        }
        setComponent(out.colour, out.notation, i, *c, value);
    }
    if (!readAlpha(*parts, out.colour, out.notation)) {
        return std::nullopt;
    }
    return out;
}

std::optional<ParsedColour> colorFunction(const Args& args)
{
    // The first argument must be an ident that predefinedSpace accepts; the rest is copied into
    // its own list for split, without legacy.
    if (args.empty() || !args[0]->isToken(TokenType::Ident)) {
        return std::nullopt;
    }
    ColourSpace space{};
    if (!predefinedSpace(args[0]->token.value, space)) {
        return std::nullopt;
    }
    const auto parts = split(Args(args.begin() + 1, args.end()), false);
    if (!parts) {
        return std::nullopt;
    }
    ParsedColour out;
    out.notation = Notation::color(space);
    out.colour.space = space;
    for (int i = 0; i < 3; ++i) {
        const auto c = component(parts->c[i], {});
        if (!c) {
            return std::nullopt;
        }
        // Percentages become fractions and numbers are kept as written, with no clamping:
        // color(srgb 1.2 0 0) keeps 1.2.
        setComponent(out.colour, out.notation, i, *c, c->percent ? c->number / 100.0 : c->number);
    }
    if (!readAlpha(*parts, out.colour, out.notation)) {
        return std::nullopt;
    }
    return out;
}

// Declared ahead because mixFunction and parseAt call each other.
std::optional<ParsedColour> parseAt(const ComponentValue& value, const ColourContext& context,
                                    int depth);

// color-mix([in <space> [<method> hue]]?, <colour> <percentage>?, <colour> <percentage>?)
std::optional<ParsedColour> mixFunction(const Args& args, const ColourContext& context, int depth)
{
    // Each nested color-mix() is parsed at depth + 1, so the nesting stops with no colour once a
    // mix would run at depth 32.
    if (depth >= kMaxMixDepth) {
        return std::nullopt;
    }
    // Splits the arguments at commas; the list starts with one group, so "in oklch longer hue, red
    // 30%, blue" gives three groups and a leading comma gives an empty first group.
    std::vector<Args> groups(1);
    for (const ComponentValue* v : args) {
        if (isComma(v)) {
            groups.emplace_back();
        } else {
            groups.back().push_back(v);
        }
    }
    ColourSpace space = ColourSpace::Oklab; // the default mixing space
    HueInterpolation method = HueInterpolation::Shorter;
    std::size_t first = 0;
    // The optional first group is either "in <space>" (2 items) or "in <space> <method> hue" (4
    // items), and the method is accepted only for spaces isPolar reports as polar. Without it the
    // mix uses oklab with shorter hue.
    if (!groups[0].empty() && groups[0][0]->isIdent("in")) {
        const Args& in = groups[0];
        if (in.size() < 2 || !in[1]->isToken(TokenType::Ident) ||
            !interpolationSpace(in[1]->token.value, space)) {
            return std::nullopt;
        }
        if (in.size() == 4) {
            if (!isPolar(space) || !in[2]->isToken(TokenType::Ident) ||
                !hueInterpolation(in[2]->token.value, method) || !in[3]->isIdent("hue")) {
                return std::nullopt;
            }
        } else if (in.size() != 2) {
            return std::nullopt;
        }
        first = 1;
    }
    // Exactly two colour groups must remain after the optional "in" group.
    if (groups.size() - first != 2) {
        return std::nullopt;
    }
    MixItem items[2];
    for (std::size_t k = 0; k < 2; ++k) {
        const Args& group = groups[first + k];
        const ComponentValue* colour = nullptr;
        std::optional<double> percentage;
        // The order inside a group is free ("30% red" or "red 30%"). The first percentage is the
        // weight and anything else is the colour, so "red 30% 40%" fails and "30% 40%" fails later
        // because 40% is parsed as the colour. An absent weight stays empty and is passed to mix
        // as it is.
        for (const ComponentValue* v : group) {
            if (v->isToken(TokenType::Percentage) && !percentage) {
                percentage = v->token.number;
            } else if (!colour) {
                colour = v;
            } else {
                return std::nullopt;
            }
        }
        if (!colour) {
            return std::nullopt;
        }
        auto parsed = parseAt(*colour, context, depth + 1);
        if (!parsed) {
            return std::nullopt;
        }
        // Only the nested colour is kept; the nested notation is dropped.
        items[k] = {parsed->colour, percentage};
    }
    const auto mixed = mix(space, method, items[0], items[1]);
    if (!mixed) {
        return std::nullopt;
    }
    ParsedColour out;
    out.colour = *mixed;
    out.notation.kind = NotationKind::Mix;
    // The notation records only the Mix kind and the space, not the written arguments.
    out.notation.space = space;
    return out;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    // Valid only after isHexDigit has passed; OR-ing 0x20 lowers A to F, so 'C' becomes 'c' and
    // then 12.
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

std::optional<ParsedColour> hexColour(const std::string& digits)
{
    const std::size_t n = digits.size();
    if ((n != 3 && n != 4 && n != 6 && n != 8) ||
        !std::all_of(digits.begin(), digits.end(), isHexDigit)) {
        return std::nullopt;
    }
    // Short forms repeat each digit by multiplying by 17, so 'f' gives 255 and '8' gives 136. Long
    // forms read pairs, so "80" gives 128. The 3- and 6-digit forms keep alpha 255, which is 1.0.
    const bool shortForm = n <= 4;
    int channels[4] = {0, 0, 0, 255};
    for (std::size_t k = 0; k < (n == 3 || n == 6 ? 3u : 4u); ++k) {
        channels[k] = shortForm ? hexValue(digits[k]) * 17
                                : hexValue(digits[2 * k]) * 16 + hexValue(digits[2 * k + 1]);
    }
    ParsedColour out;
    out.colour = fromRgb8(channels[0], channels[1], channels[2], channels[3] / 255.0);
    // Uppercase is recorded only when some A to F letter is uppercase and none is lowercase;
    // "#123456", with no letters, records lowercase.
    const bool upper =
        std::any_of(digits.begin(), digits.end(), [](char c) { return c >= 'A' && c <= 'F'; });
    const bool lower =
        std::any_of(digits.begin(), digits.end(), [](char c) { return c >= 'a' && c <= 'f'; });
    out.notation = Notation::hex(static_cast<int>(n), upper && !lower);
    return out;
}

// The name is stored as written. currentcolor is checked first, then named colours, then system
// colours, so a name found in both the named and the system tables resolves as named.
std::optional<ParsedColour> keyword(const std::string& name, const ColourContext& context)
{
    ParsedColour out;
    out.notation.name = name;
    if (equalsIgnoringCase(name, "currentcolor")) {
        out.notation.kind = NotationKind::CurrentColor;
        out.colour = context.currentColour;
        return out;
    }
    if (const auto named = namedColour(name)) {
        out.notation.kind = NotationKind::Named;
        out.colour = *named;
        return out;
    }
    if (const auto system = systemColour(name)) {
        out.notation.kind = NotationKind::System;
        out.system = system->colour;
        // The context's callback wins over defaultSystemColour. The 0xRRGGBB value is unpacked
        // byte by byte: 0x336699 gives 51, 102, 153.
        const std::uint32_t rgb = context.systemColour ? context.systemColour(system->colour)
                                                       : defaultSystemColour(system->colour);
        out.colour = fromRgb8(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                              static_cast<int>(rgb & 0xFF));
        return out;
    }
    return std::nullopt;
}

std::optional<ParsedColour> parseAt(const ComponentValue& value, const ColourContext& context,
                                    int depth)
{
    if (value.isToken(TokenType::Hash)) {
        return hexColour(value.token.value);
    }
    if (value.isToken(TokenType::Ident)) {
        return keyword(value.token.value, context);
    }
    // A function marked unclosed is rejected even when its arguments would parse.
    if (!value.isFunction() || value.unclosed) {
        return std::nullopt;
    }
    const std::string& name = value.token.value;
    const Args args = argumentsOf(value);
    // Names compare case-insensitively; the rgba and hsla spellings reach the same readers and
    // differ only in the alphaName flag.
    if (equalsIgnoringCase(name, "rgb") || equalsIgnoringCase(name, "rgba")) {
        return rgbFunction(args, equalsIgnoringCase(name, "rgba"));
    }
    if (equalsIgnoringCase(name, "hsl") || equalsIgnoringCase(name, "hsla")) {
        return hueFunction(args, NotationKind::Hsl, equalsIgnoringCase(name, "hsla"));
    }
    if (equalsIgnoringCase(name, "hwb")) {
        return hueFunction(args, NotationKind::Hwb, false);
    }
    if (equalsIgnoringCase(name, "lab")) {
        return labFunction(args, NotationKind::Lab);
    }
    if (equalsIgnoringCase(name, "lch")) {
        return labFunction(args, NotationKind::Lch);
    }
    if (equalsIgnoringCase(name, "oklab")) {
        return labFunction(args, NotationKind::Oklab);
    }
    if (equalsIgnoringCase(name, "oklch")) {
        return labFunction(args, NotationKind::Oklch);
    }
    if (equalsIgnoringCase(name, "color")) {
        return colorFunction(args);
    }
    if (equalsIgnoringCase(name, "color-mix")) {
        return mixFunction(args, context, depth);
    }
    return std::nullopt;
}

} // namespace

std::optional<ParsedColour> parseColour(const ComponentValue& value, const ColourContext& context)
{
    // Every top-level colour starts at depth 0, so each call gets the full nesting allowance.
    return parseAt(value, context, 0);
}

std::optional<ParsedColour> parseColour(ComponentRange values, const ColourContext& context)
{
    const ComponentRange trimmed = values.trimmed();
    if (trimmed.empty()) {
        return std::nullopt;
    }
    const ComponentValue& first = *trimmed.begin();
    // The first value's size, counted from the start of the trimmed range, must reach the range's
    // end; otherwise a second value follows, as in "red blue", and there is no colour.
    if (trimmed.data() + first.size != trimmed.dataEnd()) {
        return std::nullopt; // more than one value
    }
    return parseColour(first, context);
}

std::optional<ParsedColour> parseColour(std::string_view text, const ColourContext& context)
{
    const ComponentValueList list = parseComponentValues(text);
    return parseColour(list.values(), context);
}

} // namespace ostinel::css::colour
