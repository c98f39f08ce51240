#pragma once
// How a colour was written, and writing a colour in a notation.
//
// A notation remembers what the user chose: hex digit count and letter case, legacy comma
// or modern syntax, rgba()/hsla() names, which components were percentages, an alpha
// that was written out, the hue's unit, the space of color(). Writing an edited colour in
// its source notation therefore gives text in the same style: "#ABC" edited stays three
// upper-case digits when it can, else six; "rgb(1, 2, 3)" keeps its commas; oklch()
// stays oklch().
//
// Numbers are written with a dot, never in the user's locale, without exponent, with
// trailing zeros dropped, and rounded to a few decimals per component (hues to 0.01°).

#include "stylesheet-editor/css/colour/Colour.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ostinel::css::colour {

enum class NotationKind : std::uint8_t {
    Hex,
    Named, // a named colour or `transparent`
    Rgb,   // rgb(), rgba()
    Hsl,   // hsl(), hsla()
    Hwb,
    Lab,
    Lch,
    Oklab,
    Oklch,
    Color,        // color(<predefined space> …)
    Mix,          // color-mix(); an edited mix is written in its mixing space's notation
    CurrentColor, // keywords: an edited colour cannot stay one, so it is written as hex
    System,
};

enum class HueUnit : std::uint8_t { None, Deg, Rad, Grad, Turn };

struct Notation
{
    NotationKind kind = NotationKind::Hex;
    int hexDigits = 6;      // 3, 4, 6 or 8
    bool upperCase = false; // hex digits; for Named, the name as written is kept instead
    bool legacy = false;    // comma-separated rgb()/hsl()
    bool alphaName = false; // rgba(), hsla()
    bool alphaWritten = false;
    bool alphaPercent = false;
    std::array<bool, 3> percent{}; // component i written as a percentage
    HueUnit hueUnit = HueUnit::None;
    ColourSpace space = ColourSpace::Srgb; // Color: the predefined space; Mix: the mixing space
    std::string name;                      // Named and keywords: as written

    // The usual notation of each kind, as a tool writes a colour it made:
    // "#rrggbb", "rgb(R G B)", "hsl(H S% L%)", "oklch(L% C H)", "lab(L a b)",
    // "color(space r g b)".
    static Notation hex(int digits = 6, bool upperCase = false);
    static Notation rgb();
    static Notation hsl();
    static Notation hwb();
    static Notation lab();
    static Notation lch();
    static Notation oklab();
    static Notation oklch();
    static Notation color(ColourSpace space);
    // The notation whose function names `space`: oklch() for oklch, color() for the rgb
    // and xyz spaces.
    static Notation forSpace(ColourSpace space);
};

// The colour space a notation's numbers are in (srgb for hex, names, rgb()).
ColourSpace notationSpace(const Notation& notation);

// The colour written in `notation`. Colours are first brought into the notation's gamut
// where it has one (hex, names, rgb(), hsl(), hwb() are sRGB), by the standard's gamut
// mapping. Components the colour has missing are written `none` when the colour is
// already in the notation's space and its syntax allows it; a hue left powerless by a
// conversion is written 0.
std::string format(const Colour& colour, const Notation& notation);

// A number as CSS writes it: a dot, at most `decimals` decimals, trailing zeros and "-0"
// dropped ("0.5", "255", "-12.25").
std::string formatNumber(double value, int decimals);

} // namespace ostinel::css::colour
