/*
 * Writes colours as CSS text in a remembered notation. format dispatches on the notation kind. Hex
 * and named forms go through toDisplaySrgb and hexText, keywords fall back to hex, and a mix is
 * rewritten in its mixing space's default function; everything else goes to functionText.
 * functionText converts into the notation's space, gamut-mapping first for the sRGB functions. It
 * then writes each component by the kind's rules, the hue through hueText, and the alpha through
 * writesAlpha and alphaText. Every number passes through formatNumber, which never uses the locale
 * and trims trailing zeros.
 */
#include "stylesheet-editor/css/colour/Notation.h"

#include "stylesheet-editor/css/colour/Conversion.h"
#include "stylesheet-editor/css/colour/GamutMap.h"
#include "stylesheet-editor/css/colour/NamedColours.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace ostinel::css::colour {

namespace {

// Decimals per component where the notation does not say otherwise.
constexpr int kRgbDecimals = 2;
// hueText raises this to 4 for rad and turn, whose full turn is a small number.
constexpr int kHueDecimals = 2;
constexpr int kPercentDecimals = 2;
constexpr int kLabDecimals = 2;
constexpr int kOkDecimals = 4;
constexpr int kPredefinedDecimals = 5;
constexpr int kAlphaDecimals = 3;

// What 100% stands for in each component of the lab-like spaces.
double percentReference(ColourSpace space, int i)
{
    switch (space) {
    case ColourSpace::Lab:
        // For example, lab(50% 40% 0) means L 50 and a 0.4 × 125 = 50; the two non-lightness
        // components share one reference.
        return i == 0 ? 100.0 : 125.0;
    case ColourSpace::Lch:
        return i == 0 ? 100.0 : 150.0;
    case ColourSpace::Oklab:
        return i == 0 ? 1.0 : 0.4;
    case ColourSpace::Oklch:
        return i == 0 ? 1.0 : 0.4;
    default:
        return 1.0;
    }
}

// Converts degrees into the unit, wraps into [0, turn) with fmod, shifting negative results up by
// a turn, and appends the suffix. For example, -90 in turns is -0.25, which wraps to 0.75 and is
// written "0.75turn". HueUnit::None writes plain degrees with no suffix.
std::string hueText(double degrees, HueUnit unit)
{
    double value = degrees;
    std::string_view suffix;
    double turn = 360.0;
    int decimals = kHueDecimals;
    switch (unit) {
    case HueUnit::None:
        break;
    case HueUnit::Deg:
        suffix = "deg";
        break;
    case HueUnit::Rad:
        value = degrees * std::numbers::pi / 180.0;
        turn = 2 * std::numbers::pi;
        suffix = "rad";
        decimals = 4;
        break;
    case HueUnit::Grad:
        value = degrees * 400.0 / 360.0;
        turn = 400.0;
        suffix = "grad";
        break;
    case HueUnit::Turn:
        value = degrees / 360.0;
        turn = 1.0;
        suffix = "turn";
        decimals = 4;
        break;
    }
    value = std::fmod(value, turn);
    if (value < 0) {
        value += turn;
    }
    // A hue that rounds up to a full turn is written as 0.
    const double scale = std::pow(10.0, decimals);
    // For example, 359.996 at two decimals rounds to 36000 hundredths, equal to a full turn, so it
    // is written 0 rather than 360.
    if (std::round(value * scale) >= std::round(turn * scale)) {
        value = 0;
    }
    return formatNumber(value, decimals) + std::string(suffix);
}

char hexDigit(int v, bool upper)
{
    return static_cast<char>(v < 10 ? '0' + v : (upper ? 'A' : 'a') + v - 10);
}

std::string hexText(const DisplayColour& d, int digits, bool upper)
{
    const int channels[4] = {d.red8(), d.green8(), d.blue8(), d.alpha8()};
    const bool opaque = channels[3] == 255;
    bool shortenable = true;
    for (const int v : channels) {
        // A colour is shortenable only if every channel, alpha included, has equal nibbles: 0xAA
        // qualifies, 0xAB does not.
        shortenable = shortenable && (v >> 4) == (v & 0xF);
    }
    // Keep the digit count the user wrote where the colour allows it: three or four
    // digits only for doubled digits, and an alpha needs four or eight.
    bool shortForm = (digits == 3 || digits == 4) && shortenable;
    // An alpha under 255 forces the alpha digits even when three or six were asked for, so #ABC
    // with alpha 0x88 becomes #ABC8. When four or eight digits were asked for, an opaque colour
    // still gets an F or FF alpha.
    bool withAlpha = digits == 4 || digits == 8 || !opaque;
    std::string out = "#";
    const int count = withAlpha ? 4 : 3;
    for (int k = 0; k < count; ++k) {
        const int v = channels[k];
        if (shortForm) {
            // In short form the high nibble equals the low one, so the low one alone is written.
            out += hexDigit(v & 0xF, upper);
        } else {
            out += hexDigit(v >> 4, upper);
            out += hexDigit(v & 0xF, upper);
        }
    }
    return out;
}

std::string alphaText(const Colour& colour, const Notation& notation, bool sameSpace)
{
    if (sameSpace && colour.alphaMissing()) {
        return "none";
    }
    const double a = std::clamp(colour.alphaValue(), 0.0, 1.0);
    return notation.alphaPercent ? formatNumber(a * 100.0, 1) + "%"
                                 : formatNumber(a, kAlphaDecimals);
}

bool writesAlpha(const Colour& colour, const Notation& notation)
{
    // An opaque alpha is omitted unless the user wrote one; a missing alpha is always written, so
    // its none survives.
    return notation.alphaWritten || colour.alphaMissing() || colour.alphaValue() != 1.0;
}

// rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(): the function with its
// three components and the alpha.
std::string functionText(const Colour& original, const Notation& notation)
{
    const ColourSpace space = notationSpace(notation);
    const bool sameSpace = original.space == space;
    Colour colour = original;
    if (notation.kind == NotationKind::Rgb || notation.kind == NotationKind::Hsl ||
        notation.kind == NotationKind::Hwb) {
        // These hold sRGB colours: map into the gamut, keeping written `none`s.
        if (!sameSpace || !inGamut(original, ColourSpace::Srgb)) {
            // The mapped colour is converted into the notation's space and given back the original
            // alpha. The bits under 0x7 come from this conversion, and the alpha-missing bit comes
            // from the original. A same-space colour already in gamut skips this and keeps all its
            // own flags.
            colour = convert(mapToGamut(original, ColourSpace::Srgb), space);
            colour.alpha = original.alpha;
            colour.missing = static_cast<std::uint8_t>((colour.missing & 0x7u) |
                                                       (original.missing & Colour::kAlphaMissing));
        }
    } else if (!sameSpace) {
        // Lab-like and color() spaces are converted without gamut mapping.
        colour = convert(original, space);
    }
    // Commas are written only for rgb() and hsl(), even if legacy is set on another kind.
    const bool legacy = notation.legacy &&
                        (notation.kind == NotationKind::Rgb || notation.kind == NotationKind::Hsl);

    std::string name;
    switch (notation.kind) {
    case NotationKind::Rgb:
        name = notation.alphaName ? "rgba" : "rgb";
        break;
    case NotationKind::Hsl:
        name = notation.alphaName ? "hsla" : "hsl";
        break;
    case NotationKind::Hwb:
        name = "hwb";
        break;
    case NotationKind::Lab:
        name = "lab";
        break;
    case NotationKind::Lch:
        name = "lch";
        break;
    case NotationKind::Oklab:
        name = "oklab";
        break;
    case NotationKind::Oklch:
        name = "oklch";
        break;
    default:
        name = "color";
        break;
    }

    std::string out = name + "(";
    if (name == "color") {
        out += std::string(predefinedName(space)) + " ";
    }
    const int hue = hueIndex(space);
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            out += legacy ? ", " : " ";
        }
        // `none` only where the user could have written it and did.
        if (colour.isMissing(i) && sameSpace && !legacy) {
            out += "none";
            continue;
        }
        // Elsewhere value() is written, so a component missing after a conversion comes out as a
        // number.
        const double v = colour.value(i);
        const bool percent = notation.percent[static_cast<std::size_t>(i)];
        // The hue component is written in its unit by hueText, whatever its percent flag.
        if (i == hue) {
            out += hueText(v, notation.hueUnit);
            continue;
        }
        switch (notation.kind) {
        case NotationKind::Rgb:
            // rgb() channels are held as 0..1 and scaled by 255 for numbers or 100 for
            // percentages: 0.5 gives 127.5 or 50%.
            out += percent ? formatNumber(v * 100.0, kPercentDecimals) + "%"
                           : formatNumber(v * 255.0, kRgbDecimals);
            break;
        case NotationKind::Hsl:
        case NotationKind::Hwb:
            // Legacy hsl() needs percentages; modern syntax may have plain numbers.
            out += formatNumber(v, kPercentDecimals);
            if (percent || legacy) {
                out += "%";
            }
            break;
        case NotationKind::Lab:
        case NotationKind::Lch:
        case NotationKind::Oklab:
        case NotationKind::Oklch: {
            const bool ok =
                notation.kind == NotationKind::Oklab || notation.kind == NotationKind::Oklch;
            if (percent) {
                // Percentages are relative to percentReference: oklch lightness 0.7 gives 70%, and
                // chroma 0.2 against 0.4 gives 50%.
                out += formatNumber(v / percentReference(space, i) * 100.0, kPercentDecimals) + "%";
            } else {
                out += formatNumber(v, ok ? kOkDecimals : kLabDecimals);
            }
            break;
        }
        default:
            // color() channels are written as 0..1 numbers with five decimals, or scaled by 100 as
            // percentages.
            out += percent ? formatNumber(v * 100.0, kPercentDecimals) + "%"
                           : formatNumber(v, kPredefinedDecimals);
            break;
        }
    }
    if (writesAlpha(original, notation)) {
        // Legacy syntax puts the alpha after a comma, modern syntax after a slash.
        if (legacy) {
            out += ", " + alphaText(original, notation, true);
        } else {
            out += " / " + alphaText(original, notation, true);
        }
    }
    out += ")";
    return out;
}

} // namespace

Notation Notation::hex(int digits, bool upperCase)
{
    Notation n;
    n.kind = NotationKind::Hex;
    n.hexDigits = digits;
    n.upperCase = upperCase;
    return n;
}

// No percent flags, so channels are written on the 0..255 scale.
Notation Notation::rgb()
{
    Notation n;
    n.kind = NotationKind::Rgb;
    return n;
}

Notation Notation::hsl()
{
    Notation n;
    n.kind = NotationKind::Hsl;
    n.percent = {false, true, true};
    return n;
}

Notation Notation::hwb()
{
    Notation n;
    n.kind = NotationKind::Hwb;
    n.percent = {false, true, true};
    return n;
}

Notation Notation::lab()
{
    Notation n;
    n.kind = NotationKind::Lab;
    return n;
}

Notation Notation::lch()
{
    Notation n;
    n.kind = NotationKind::Lch;
    return n;
}

Notation Notation::oklab()
{
    Notation n;
    n.kind = NotationKind::Oklab;
    // Lightness is a percentage and the other two components are numbers, as in oklch(70% 0.2
    // 150).
    n.percent = {true, false, false};
    return n;
}

Notation Notation::oklch()
{
    Notation n;
    n.kind = NotationKind::Oklch;
    n.percent = {true, false, false};
    return n;
}

Notation Notation::color(ColourSpace space)
{
    Notation n;
    n.kind = NotationKind::Color;
    n.space = space;
    return n;
}

Notation Notation::forSpace(ColourSpace space)
{
    switch (space) {
    case ColourSpace::Lab:
        return lab();
    case ColourSpace::Lch:
        return lch();
    case ColourSpace::Oklab:
        return oklab();
    case ColourSpace::Oklch:
        return oklch();
    case ColourSpace::Hsl:
        return hsl();
    case ColourSpace::Hwb:
        return hwb();
    // The remaining spaces, srgb included, fall to color(), so an srgb mix is written color(srgb
    // …) rather than rgb().
    default:
        return color(space);
    }
}

ColourSpace notationSpace(const Notation& notation)
{
    switch (notation.kind) {
    case NotationKind::Hsl:
        return ColourSpace::Hsl;
    case NotationKind::Hwb:
        return ColourSpace::Hwb;
    case NotationKind::Lab:
        return ColourSpace::Lab;
    case NotationKind::Lch:
        return ColourSpace::Lch;
    case NotationKind::Oklab:
        return ColourSpace::Oklab;
    case NotationKind::Oklch:
        return ColourSpace::Oklch;
    case NotationKind::Color:
    case NotationKind::Mix:
        return notation.space;
    // Hex, Named, Rgb, CurrentColor and System all use sRGB.
    default:
        return ColourSpace::Srgb;
    }
}

std::string format(const Colour& colour, const Notation& notation)
{
    switch (notation.kind) {
    case NotationKind::Hex:
        return hexText(toDisplaySrgb(colour), notation.hexDigits, notation.upperCase);
    case NotationKind::Named: {
        const DisplayColour d = toDisplaySrgb(colour);
        // transparent is kept only while the colour still rounds to 0x000000 at alpha 0.
        if (d.alpha8() == 0 && d.rgb() == 0 && equalsIgnoringCase(notation.name, "transparent")) {
            return notation.name;
        }
        // A name can stand only for an opaque colour that needed no visible gamut mapping.
        // Anything else becomes lower-case hex, with eight digits when the alpha is below 255.
        if (d.alpha8() == 255 && !d.outOfGamut) {
            // The name as the user spelt it while it still names the colour.
            const auto written = namedColour(notation.name);
            // Matching on rgb keeps the user's spelling: "Grey" stays "Grey" rather than becoming
            // nameOf's "gray". Only when the written name no longer fits does nameOf pick a new
            // one.
            if (written && toDisplaySrgb(*written).rgb() == d.rgb()) {
                return notation.name;
            }
            if (const auto name = nameOf(d.rgb())) {
                return std::string(*name);
            }
        }
        return hexText(d, 6, false);
    }
    case NotationKind::CurrentColor:
    case NotationKind::System:
        return hexText(toDisplaySrgb(colour), 6, false);
    case NotationKind::Mix:
        // Only the mixing space carries over; the user's other choices do not, as forSpace builds
        // a fresh notation.
        return functionText(colour, Notation::forSpace(notation.space));
    default:
        return functionText(colour, notation);
    }
}

std::string formatNumber(double value, int decimals)
{
    // NaN and infinities are written as 0.
    if (!std::isfinite(value)) {
        return "0";
    }
    char buffer[512]; // the longest double in fixed notation, with decimals
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string out(buffer, result.ptr);
    // Zeros are trimmed only after a dot, so 100 keeps its zeros, while 12.250 becomes 12.25 and
    // 3.000 becomes 3.
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') {
            out.pop_back();
        }
        if (out.back() == '.') {
            out.pop_back();
        }
    }
    // A small negative such as -0.001 at two decimals becomes "-0.00", which is trimmed to "-0"
    // and then written as 0.
    if (out == "-0") {
        out = "0";
    }
    return out;
}

} // namespace ostinel::css::colour
