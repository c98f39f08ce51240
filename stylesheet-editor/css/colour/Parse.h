#pragma once
// Reading a CSS colour from the component values of the syntax library: every notation
// of CSS Color 4 and 5, with the notation it was written in remembered.
//
// Read: hex in 3, 4, 6 and 8 digits (#RRGGBBAA), named colours, `transparent`,
// `currentColor`, system colours (deprecated names too); rgb()/rgba() and hsl()/hsla()
// in legacy comma and modern syntax; hwb(), lab(), lch(), oklab(), oklch(); color() with
// the predefined spaces; color-mix(); `none` components; percentages; hue angles in deg,
// rad, grad and turn. Values are clamped where the standard clamps them (rgb channels,
// saturation, lightness, alpha, negative chroma).
//
// Not a colour here: relative colours (`rgb(from …)`), calc() and var() inside a colour,
// light-dark(). The caller can tell "no colour" from a colour by the empty result.

#include "stylesheet-editor/css/colour/Colour.h"
#include "stylesheet-editor/css/colour/NamedColours.h"
#include "stylesheet-editor/css/colour/Notation.h"

#include "stylesheet-editor/css/syntax/ComponentValue.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace ostinel::css::colour {

// What a colour's keywords stand for where it is used.
struct ColourContext
{
    // What `currentColor` is: the element's `color`. Black when not known.
    Colour currentColour{ColourSpace::Srgb, {0, 0, 0}, 1.0, 0};
    // The system colours as the desktop has them (0xRRGGBB); empty: the usual light
    // scheme (defaultSystemColour).
    std::function<std::uint32_t(SystemColour)> systemColour;
};

struct ParsedColour
{
    // The value. For `currentColor` and system colours, what the context says they are;
    // for color-mix(), the mixed colour in its mixing space.
    Colour colour;
    // How it was written: format(colour, notation) writes an edited colour the same way.
    Notation notation;
    bool isCurrentColor() const { return notation.kind == NotationKind::CurrentColor; }
    // The system colour, for NotationKind::System.
    std::optional<SystemColour> system;
};

// One component value: a hash, an ident or a colour function.
std::optional<ParsedColour> parseColour(const ComponentValue& value,
                                        const ColourContext& context = {});
// A run of component values that holds exactly one colour (whitespace around it allowed).
std::optional<ParsedColour> parseColour(ComponentRange values, const ColourContext& context = {});
// Text such as "#ff8000" or "oklch(70% 0.1 200 / 50%)", tokenized by the syntax library.
std::optional<ParsedColour> parseColour(std::string_view text, const ColourContext& context = {});

} // namespace ostinel::css::colour
