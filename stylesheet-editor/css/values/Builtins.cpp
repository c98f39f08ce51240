/*
 * Checks component values against the built-in productions that no grammar text defines.
 * MathParser type-checks math functions by recursive descent (sum, then product, then value): it
 * computes a MathType for each part and combines parts with add, multiply and divide, and any
 * failure becomes nullopt. numericWant turns a numeric production name into the types it accepts,
 * and numericMatches tests either a plain token or a math function's computed type against that,
 * adding the node's range for plain tokens. builtinRunEnds lists where a multi-value run may end;
 * for unicode ranges, urangeEnd first glues touching tokens back into one text.
 */
#include "stylesheet-editor/css/values/Builtins.h"

#include "stylesheet-editor/css/data/CssData.h"
#include "stylesheet-editor/css/values/Grammar.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace ostinel::css::values {
namespace {

// The comparison ignores ASCII case, so "CALC", "Calc" and "calc" all match the list.
bool equalsAny(std::string_view s, std::initializer_list<std::string_view> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view n) { return equalsIgnoringAsciiCase(s, n); });
}

// The type a math expression computes: a unit kind or a plain number, possibly with a
// percentage still to resolve against the property's own reference length, angle, ...
struct MathType
{
    // A default MathType{} is a plain number with no percentage, and several checks below compare
    // against exactly that value. None means only percentages have been seen so far, and add gives
    // it the type of whatever it is joined with.
    enum Base : std::uint8_t { None, Number, Unit }; // None: percentages only
    Base base = Number;
    data::UnitKind unit = data::UnitKind::Length;
    bool percent = false;

    bool operator==(const MathType&) const = default;
};
using Maybe = std::optional<MathType>;

// Once a parser passes this limit, sum and nested functions return nullopt, so very deeply nested
// input fails the match instead of recursing without end.
constexpr int kMaxMathDepth = 64;

// A unit that findUnit does not know gives nullopt, and that fails the whole expression it appears
// in.
std::optional<MathType> dimensionType(const ComponentValue& v)
{
    const data::Unit* unit = data::findUnit(v.token.unit);
    if (!unit)
        return std::nullopt;
    return MathType{MathType::Unit, unit->kind, false};
}

// Sums and differences: the same type on both sides (a percentage joins any type).
Maybe add(Maybe a, Maybe b)
{
    // Example: 10% + 5px gives a None, which is swapped so that a is 5px, and the result is Unit
    // Length with percent set. 1px + 1s or 2 + 1px give nullopt.
    if (!a || !b)
        return std::nullopt;
    if (a->base == MathType::None)
        std::swap(a, b);
    if (b->base == MathType::None)
        return MathType{a->base, a->unit, true};
    if (a->base != b->base || (a->base == MathType::Unit && a->unit != b->unit))
        return std::nullopt;
    return MathType{a->base, a->unit, a->percent || b->percent};
}

// One side must be a plain number without a percentage, and the result takes the other side's
// type. 2 * 5px is a Length, 5px * 5px is nullopt, and 50% * 2 stays percentage-only.
Maybe multiply(Maybe a, Maybe b)
{
    if (!a || !b)
        return std::nullopt;
    if (a->base == MathType::Number && !a->percent)
        return b;
    if (b->base == MathType::Number && !b->percent)
        return a;
    return std::nullopt;
}

// A plain-number divisor keeps the dividend's type. Equal types with no percentage cancel to a
// plain number. 10% / 5% has a percent, so it fails, and 5px / 2px^... is not reachable because
// multiply never builds a squared unit.
Maybe divide(Maybe a, Maybe b)
{
    if (!a || !b)
        return std::nullopt;
    if (b->base == MathType::Number && !b->percent)
        return a;
    if (*a == *b && !a->percent)
        return MathType{}; // 10px / 1px is a number
    return std::nullopt;
}

class MathParser
{
public:
    // depth_ starts from the caller's count; top-level callers in this file pass 0.
    explicit MathParser(int depth)
        : depth_(depth)
    {}

    // A whole run of values as one sum.
    Maybe sum(Items items)
    {
        // depth_ goes up on every sum this parser evaluates (each function argument and each
        // parenthesised group) and never goes down, so the limit counts sums in total, not only
        // how deep they nest.
        if (items.empty() || ++depth_ > kMaxMathDepth)
            return std::nullopt;
        std::size_t i = 0;
        // product advances i past what it used; after each product, only a '+' or '-' delim may
        // follow before the next product.
        Maybe result = product(items, i);
        while (result && i < items.size()) {
            const ComponentValue& op = *items[i];
            // Two values side by side with no operator, such as "1 2", fail here.
            if (!op.isDelim('+') && !op.isDelim('-'))
                return std::nullopt;
            ++i;
            // When the right-hand product fails, add returns nullopt and the loop stops.
            result = add(result, product(items, i));
        }
        return result;
    }

    // Splits the function's non-whitespace children on commas into argument runs, then checks the
    // argument count and types that the function's name requires.
    Maybe function(const ComponentValue& f)
    {
        std::vector<const ComponentValue*> args;
        for (const ComponentValue& v : f.children())
            if (!v.isWhitespace())
                args.push_back(&v);
        // Arguments are separated by commas.
        std::vector<Items> parts;
        std::size_t start = 0;
        // The loop goes one past the end so that the run after the last comma is also pushed.
        // Example: [1, ',', 2px] gives runs [0,1) and [2,3). With no arguments it gives one empty
        // run, and sum rejects that.
        for (std::size_t i = 0; i <= args.size(); ++i) {
            if (i == args.size() || args[i]->isToken(TokenType::Comma)) {
                parts.push_back(Items(args).subspan(start, i - start));
                start = i + 1;
            }
        }
        const std::string_view name = f.token.value;
        // Sums every run from `first` on and requires them all to add up to one type. It fails
        // when there is no run at `first`.
        auto sameType = [&](std::size_t first) -> Maybe {
            if (parts.size() <= first)
                return std::nullopt;
            Maybe t = sum(parts[first]);
            for (std::size_t i = first + 1; i < parts.size() && t; ++i)
                t = add(t, sum(parts[i]));
            return t;
        };
        if (equalsAny(name, {"calc", "-webkit-calc", "-moz-calc"}))
            return parts.size() == 1 ? sum(parts[0]) : std::nullopt;
        // min, max and hypot accept one or more arguments of one shared type.
        if (equalsAny(name, {"min", "max", "hypot"}))
            return sameType(0);
        if (equalsIgnoringAsciiCase(name, "clamp"))
            return parts.size() == 3 ? sameType(0) : std::nullopt;
        // A rounding keyword counts only when it stands alone as the first argument. Example:
        // round(up, 10px, 3px) sets first to 1, which leaves two value arguments.
        if (equalsIgnoringAsciiCase(name, "round")) {
            // round( <rounding-strategy>? , A , B? )
            std::size_t first = 0;
            if (!parts.empty() && parts[0].size() == 1 && parts[0][0]->isToken(TokenType::Ident) &&
                equalsAny(parts[0][0]->token.value, {"nearest", "up", "down", "to-zero"}))
                first = 1;
            return parts.size() - first == 1 || parts.size() - first == 2 ? sameType(first)
                                                                          : std::nullopt;
        }
        // mod and rem return the shared type of their two arguments, while atan2 always returns an
        // angle; for example atan2(1px, 2px) is an Angle.
        if (equalsAny(name, {"mod", "rem", "atan2"})) {
            if (parts.size() != 2)
                return std::nullopt;
            const Maybe t = sameType(0);
            if (!t)
                return t;
            return equalsIgnoringAsciiCase(name, "atan2")
                       ? MathType{MathType::Unit, data::UnitKind::Angle}
                       : *t;
        }
        // abs keeps whatever type its one argument has, percentage included.
        if (equalsIgnoringAsciiCase(name, "abs"))
            return parts.size() == 1 ? sum(parts[0]) : std::nullopt;
        // sign accepts any valid argument and always yields a plain number.
        if (equalsIgnoringAsciiCase(name, "sign"))
            return parts.size() == 1 && sum(parts[0]) ? Maybe(MathType{}) : std::nullopt;
        // Trigonometric functions accept a plain number or a plain angle, and reject a percentage.
        if (equalsAny(name, {"sin", "cos", "tan"})) {
            const Maybe t = parts.size() == 1 ? sum(parts[0]) : std::nullopt;
            const bool ok = t && !t->percent &&
                            (t->base == MathType::Number ||
                             (t->base == MathType::Unit && t->unit == data::UnitKind::Angle));
            return ok ? Maybe(MathType{}) : std::nullopt;
        }
        // Inverse trigonometric functions need exactly a plain number, and they yield an angle.
        if (equalsAny(name, {"asin", "acos", "atan"})) {
            const Maybe t = parts.size() == 1 ? sum(parts[0]) : std::nullopt;
            return t && *t == MathType{} ? Maybe(MathType{MathType::Unit, data::UnitKind::Angle})
                                         : std::nullopt;
        }
        // log takes one or two arguments and pow exactly two; each must compute a plain number,
        // because a nullopt sum also compares unequal.
        if (equalsAny(name, {"pow", "log"})) {
            if (parts.empty() || parts.size() > 2)
                return std::nullopt;
            if (equalsIgnoringAsciiCase(name, "pow") && parts.size() != 2)
                return std::nullopt;
            for (const Items& p : parts)
                if (sum(p) != MathType{})
                    return std::nullopt;
            return MathType{};
        }
        // sqrt and exp take one plain-number argument.
        if (equalsAny(name, {"sqrt", "exp"}))
            return parts.size() == 1 && sum(parts[0]) == MathType{} ? Maybe(MathType{})
                                                                    : std::nullopt;
        // Any other name, including non-math functions such as var(), fails.
        return std::nullopt;
    }

private:
    // Reads * and / from left to right. Example: 2 * 3px / 1px gives 2 * 3px as a Length, then
    // Length / Length becomes a plain number.
    Maybe product(Items items, std::size_t& i)
    {
        Maybe result = value(items, i);
        while (result && i < items.size() && (items[i]->isDelim('*') || items[i]->isDelim('/'))) {
            const bool times = items[i]->isDelim('*');
            ++i;
            const Maybe rhs = value(items, i);
            result = times ? multiply(result, rhs) : divide(result, rhs);
        }
        return result;
    }

    // Consumes exactly one item and advances i even when that item fails.
    Maybe value(Items items, std::size_t& i)
    {
        if (i >= items.size())
            return std::nullopt;
        const ComponentValue& v = *items[i++];
        if (v.isToken(TokenType::Number))
            return MathType{};
        if (v.isToken(TokenType::Percentage))
            return MathType{MathType::None, data::UnitKind::Length, true};
        if (v.isToken(TokenType::Dimension))
            return dimensionType(v);
        // Only these constants are accepted as identifiers, case ignored, and each counts as a
        // plain number.
        if (v.isToken(TokenType::Ident))
            return equalsAny(v.token.value, {"e", "pi", "infinity", "-infinity", "nan"})
                       ? Maybe(MathType{})
                       : std::nullopt;
        // A parenthesised group re-enters sum on the same parser, so it uses up depth_.
        if (v.isBlock() && v.blockOpening() == TokenType::LeftParen) {
            std::vector<const ComponentValue*> inner;
            for (const ComponentValue& c : v.children())
                if (!c.isWhitespace())
                    inner.push_back(&c);
            return sum(inner);
        }
        // A nested math function gets its own parser starting one level deeper. At the limit, or
        // for a function that is not a math function, the value fails.
        if (v.isFunction() && isMathFunction(v.token.value) && depth_ < kMaxMathDepth) {
            MathParser nested(depth_ + 1);
            return nested.function(v);
        }
        return std::nullopt;
    }

    int depth_;
};

// Which computed types a numeric production accepts.
struct NumericWant
{
    // number accepts number tokens, and integer further requires the integer flag. percent accepts
    // percentages. anyUnit accepts dimension tokens whatever their unit. zeroLength lets a
    // unitless 0 pass, and unit names the one unit kind accepted.
    bool number = false, integer = false, percent = false, anyUnit = false, zeroLength = false;
    std::optional<data::UnitKind> unit;
};

// Names are compared with case. nullopt means the production is not numeric, so builtinSingle goes
// on to its other names.
std::optional<NumericWant> numericWant(std::string_view name)
{
    using K = data::UnitKind;
    NumericWant w;
    if (name == "number")
        w.number = true;
    else if (name == "integer")
        w.number = w.integer = true;
    else if (name == "percentage")
        w.percent = true;
    else if (name == "dimension")
        w.anyUnit = true;
    else if (name == "length" || name == "length-percentage") {
        w.unit = K::Length;
        w.zeroLength = true;
        w.percent = name == "length-percentage";
    } else if (name == "angle" || name == "angle-percentage") {
        w.unit = K::Angle;
        w.percent = name == "angle-percentage";
    } else if (name == "time" || name == "time-percentage") {
        w.unit = K::Time;
        w.percent = name == "time-percentage";
    } else if (name == "frequency" || name == "frequency-percentage") {
        w.unit = K::Frequency;
        w.percent = name == "frequency-percentage";
    } else if (name == "resolution")
        w.unit = K::Resolution;
    else if (name == "flex")
        w.unit = K::Flex;
    else if (name == "decibel")
        w.unit = K::Decibel;
    else if (name == "semitones")
        w.unit = K::Semitones;
    else
        return std::nullopt;
    return w;
}

// Both bounds are inclusive. With no range, every value passes.
bool inRange(const Node& node, double value)
{
    return !node.hasRange || (value >= node.rangeMin && value <= node.rangeMax);
}

bool numericMatches(const NumericWant& want, const Node& node, const ComponentValue& v)
{
    if (v.isFunction()) {
        if (!isMathFunction(v.token.value))
            return false;
        // Each math function is checked with a fresh parser at depth 0, and its result's range is
        // not tested.
        const Maybe t = MathParser(0).function(v);
        if (!t)
            return false;
        switch (t->base) {
        case MathType::None:
            // A percentage-only expression such as calc(10% * 2) needs a production that accepts
            // percentages.
            return want.percent;
        case MathType::Number:
            // Only the base type is checked here, so a math result that is a number also matches
            // <integer>.
            return want.number && !t->percent;
        case MathType::Unit:
            // Example: calc(10px + 5%) is a Length with a percent, so it matches length-percentage
            // but not length.
            return (want.anyUnit || (want.unit && *want.unit == t->unit)) &&
                   (!t->percent || want.percent);
        }
        return false;
    }
    // Blocks and other non-token values never match a numeric production.
    if (v.kind != ComponentKind::Token)
        return false;
    const Token& t = v.token;
    switch (t.type) {
    case TokenType::Number:
        if (want.number)
            return (!want.integer || t.numberType == NumberType::Integer) &&
                   inRange(node, t.number);
        // Example: "0" matches <length> and <length-percentage>, but "1" does not; this zero is
        // not range-checked.
        return want.zeroLength && t.number == 0; // a unitless zero is a length
    case TokenType::Percentage:
        return want.percent && inRange(node, t.number);
    case TokenType::Dimension: {
        // With anyUnit, a dimension with an unknown unit still matches.
        if (want.anyUnit)
            return inRange(node, t.number);
        const data::Unit* unit = data::findUnit(t.unit);
        return unit && want.unit && unit->kind == *want.unit && inRange(node, t.number);
    }
    default:
        return false;
    }
}

// An empty string counts as all hex, which the '?' check in urangeEnd relies on when the wildcards
// begin right after "u+".
bool isHex(std::string_view s)
{
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// U+0-7F, U+0025-00FF, U+4?? : the tokens a unicode range was cut into, glued back
// together while they touch.
std::uint32_t urangeEnd(Items items, std::uint32_t pos)
{
    // Returns the index one past the last item glued, or 0 when there is no valid range. 0 cannot
    // be a real end, because a real end is always at least pos + 1.
    const ComponentValue& first = *items[pos];
    if (!first.isToken(TokenType::Ident) || first.token.value.empty() ||
        (first.token.value[0] != 'u' && first.token.value[0] != 'U'))
        return 0;
    std::string text = first.token.value;
    std::uint32_t end = pos + 1;
    for (; end < items.size(); ++end) {
        const ComponentValue& v = *items[end];
        // Gluing stops at the first gap between tokens, so "u+1 -2" written with a space is not
        // joined.
        if (v.token.range.begin.offset != items[end - 1]->end.offset ||
            v.kind != ComponentKind::Token)
            break;
        const Token& t = v.token;
        // Numbers and identifiers add their value text, dimensions add their value plus their
        // unit, and ASCII delims add their character; any other token ends the gluing.
        if (t.type == TokenType::Number || t.type == TokenType::Ident)
            text += t.value;
        else if (t.type == TokenType::Dimension)
            text += t.value + t.unit;
        else if (t.type == TokenType::Delim && t.delim < 0x80)
            text += char(t.delim);
        else
            break;
    }
    // u+ then 1-6 hex digits or '?', optionally - and 1-6 hex digits.
    if (text.size() < 3 || text[1] != '+')
        return 0;
    // What follows "u+" is split at the first '-' into a start and an optional end.
    const std::string_view rest = std::string_view(text).substr(2);
    const std::size_t dash = rest.find('-');
    const std::string_view from = rest.substr(0, dash);
    if (from.empty() || from.size() > 6)
        return 0;
    const std::size_t q = from.find('?');
    if (q != std::string_view::npos) {
        if (dash != std::string_view::npos || !isHex(from.substr(0, q)) ||
            from.substr(q).find_first_not_of('?') != std::string_view::npos)
            return 0;
    } else if (!isHex(from)) {
        return 0;
    }
    if (dash != std::string_view::npos) {
        const std::string_view to = rest.substr(dash + 1);
        // The end must be 1 to 6 hex digits, with no wildcards.
        if (to.empty() || to.size() > 6 || !isHex(to))
            return 0;
    }
    // Only the whole glued text is tested; if it fails, no shorter prefix is tried.
    return end;
}

} // namespace

// The comparison ignores ASCII case.
bool isMathFunction(std::string_view name)
{
    return equalsAny(name, {"calc",  "-webkit-calc", "-moz-calc", "min",  "max",  "clamp",
                            "round", "mod",          "rem",       "abs",  "sign", "sin",
                            "cos",   "tan",          "asin",      "acos", "atan", "atan2",
                            "pow",   "sqrt",         "hypot",     "log",  "exp"});
}

bool isSubstitutionFunction(std::string_view name)
{
    return equalsAny(name, {"var", "env", "attr"});
}

// The comparison ignores ASCII case; custom-ident uses this test to reject these words.
bool isCssWideKeyword(std::string_view ident)
{
    return equalsAny(ident, {"initial", "inherit", "unset", "revert", "revert-layer"});
}

// The names are compared with case.
bool isBuiltinRun(std::string_view name)
{
    return name == "any-value" || name == "declaration-value" || name == "urange" ||
           name == "calc-sum" || name == "an-plus-b" || name == "param()";
}

// Appends candidate exclusive end indices for a run that starts at items[pos]. Nothing is appended
// when pos is at or past the end.
void builtinRunEnds(std::string_view name, Items items, std::uint32_t pos,
                    std::vector<std::uint32_t>& ends)
{
    if (pos >= items.size())
        return;
    // A unicode range gives at most one end.
    if (name == "urange") {
        if (const std::uint32_t end = urangeEnd(items, pos))
            ends.push_back(end);
        return;
    }
    // calc-sum gives one end: the next comma or the end of items. It is given only when that
    // non-empty run type-checks as a sum, whatever type it computes.
    if (name == "calc-sum") {
        // Up to the next comma, when that run computes anything at all.
        std::uint32_t end = pos;
        while (end < items.size() && !items[end]->isToken(TokenType::Comma))
            ++end;
        if (end > pos && MathParser(0).sum(items.subspan(pos, end - pos)))
            ends.push_back(end);
        return;
    }
    // Anything: each non-empty run (a grammar the data does not define is not judged).
    for (std::uint32_t end = pos + 1; end <= items.size(); ++end)
        ends.push_back(end);
}

// Numeric names go through numericWant first; the other names must match exactly, and any unknown
// name gives false.
bool builtinSingle(std::string_view name, const Node& node, const ComponentValue& v)
{
    if (const auto want = numericWant(name))
        return numericMatches(*want, node, v);
    const bool token = v.kind == ComponentKind::Token;
    const Token& t = v.token;
    if (name == "ident" || name == "ident-token")
        return token && t.type == TokenType::Ident;
    // Example: "auto" is accepted, while "inherit" and "DEFAULT" are rejected.
    if (name == "custom-ident")
        return token && t.type == TokenType::Ident && !isCssWideKeyword(t.value) &&
               !equalsIgnoringAsciiCase(t.value, "default");
    // The "--" prefix is compared with case.
    if (name == "dashed-ident" || name == "custom-property-name")
        return token && t.type == TokenType::Ident && t.value.starts_with("--");
    if (name == "string" || name == "string-token")
        return token && t.type == TokenType::String;
    if (name == "url-token")
        return token && t.type == TokenType::Url;
    // Example: #fff and #ffff match, #fffff does not, and #ggg fails the hex test.
    if (name == "hex-color")
        return token && t.type == TokenType::Hash && isHex(t.value) &&
               (t.value.size() == 3 || t.value.size() == 4 || t.value.size() == 6 ||
                t.value.size() == 8);
    if (name == "hash-token")
        return token && t.type == TokenType::Hash;
    // The hash must carry the Id flag that the token holds.
    if (name == "id-selector")
        return token && t.type == TokenType::Hash && t.hashType == HashType::Id;
    if (name == "zero")
        return token && t.type == TokenType::Number && t.number == 0;
    if (name == "number-token")
        return token && t.type == TokenType::Number;
    if (name == "percentage-token")
        return token && t.type == TokenType::Percentage;
    if (name == "dimension-token")
        return token && t.type == TokenType::Dimension;
    if (name == "delim-token")
        return token && t.type == TokenType::Delim;
    if (name == "function-token")
        return v.isFunction();
    // Accepts an identifier that names a known unit, or a '%' delim.
    if (name == "attr-unit")
        return (token && t.type == TokenType::Ident && data::findUnit(t.value)) || v.isDelim('%');
    return false;
}

} // namespace ostinel::css::values
