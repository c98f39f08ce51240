// The colours of a piece of CSS, found with the syntax library and read with the colour
// library.

#include "stylesheet-editor/assist/CssKnowledge.h"

#include "stylesheet-editor/css/colour/CssColour.h"
#include "stylesheet-editor/css/syntax/Parser.h"

namespace ostinel::assist {

namespace {

namespace colour = css::colour;

// Colours nested deeper than this (functions in functions, blocks in blocks) get no swatch:
// the walk stays bounded whatever the text.
constexpr int kDeepest = 64;

std::optional<ColourSpan> spanOf(const css::ComponentValue& value)
{
    const bool candidate = value.isToken(css::TokenType::Hash) ||
                           value.isToken(css::TokenType::Ident) || value.isFunction();
    if (!candidate) {
        return std::nullopt;
    }
    const std::optional<colour::ParsedColour> parsed = colour::parseColour(value);
    // currentColor is whatever the element's text is: no colour of its own to show.
    if (!parsed || parsed->isCurrentColor()) {
        return std::nullopt;
    }
    const colour::DisplayColour shown = colour::toDisplaySrgb(parsed->colour);
    const css::SourceRange range = value.range();
    return ColourSpan{
        static_cast<std::size_t>(range.begin.offset), static_cast<std::size_t>(range.length()),
        Rgba{static_cast<std::uint8_t>(shown.red8()), static_cast<std::uint8_t>(shown.green8()),
             static_cast<std::uint8_t>(shown.blue8()), shown.alpha},
        shown.outOfGamut};
}

// Inside a value: every colour, and the colours inside functions that are not colours
// themselves (gradients, var() fallbacks, shadows' blocks).
void collectValue(css::ComponentRange values, int depth, std::vector<ColourSpan>& out)
{
    for (const css::ComponentValue& v : values) {
        if (const std::optional<ColourSpan> span = spanOf(v)) {
            out.push_back(*span);
        } else if ((v.isFunction() || v.isBlock()) && depth < kDeepest) {
            collectValue(v.children(), depth + 1, out);
        }
    }
}

// A list of declarations or rules: what follows a name's ":" up to ";" is a value, unless
// a "{" block ends it, which makes it a rule's selector ("a:hover { }"); a block's
// contents are such a list again.
void collectList(css::ComponentRange values, int depth, std::vector<ColourSpan>& out)
{
    bool inValue = false;
    std::size_t valueStart = out.size();
    for (const css::ComponentValue& v : values) {
        if (v.isBlock() && v.blockOpening() == css::TokenType::LeftBrace) {
            out.resize(valueStart); // a selector, not a value
            inValue = false;
            if (depth < kDeepest) {
                collectList(v.children(), depth + 1, out);
            }
            valueStart = out.size();
        } else if (v.isToken(css::TokenType::Semicolon)) {
            inValue = false;
            valueStart = out.size();
        } else if (!inValue && v.isToken(css::TokenType::Colon)) {
            inValue = true;
            valueStart = out.size();
        } else if (inValue) {
            collectValue(css::ComponentRange(&v, &v + v.size), depth, out);
        }
    }
}

} // namespace

std::vector<ColourSpan> LibraryColours::find(std::string_view css) const
{
    const css::ComponentValueList list = css::parseComponentValues(css);
    std::vector<ColourSpan> found;
    collectList(list.values(), 0, found);
    return found;
}

std::optional<std::string> LibraryColours::rewrite(std::string_view written, Rgba chosen) const
{
    const std::optional<colour::ParsedColour> parsed = colour::parseColour(written);
    if (!parsed) {
        return std::nullopt;
    }
    const colour::Colour picked =
        colour::fromRgb8(chosen.red, chosen.green, chosen.blue, parsed->colour.alpha);
    return colour::format(picked, parsed->notation);
}

std::vector<std::string> LibraryColours::notations(std::string_view written) const
{
    const std::optional<colour::ParsedColour> parsed = colour::parseColour(written);
    if (!parsed) {
        return {};
    }
    const colour::Colour& c = parsed->colour;
    return {colour::format(c, colour::Notation::hex(c.alpha < 1.0 ? 8 : 6)),
            colour::format(c, colour::Notation::rgb()), colour::format(c, colour::Notation::hsl()),
            colour::format(c, colour::Notation::oklch())};
}

} // namespace ostinel::assist
