/*
 * Maps picker colours to clipboard notations and to contrast grades. HEX and Dec reuse the
 * readouts' own text functions, RGB, HSL and OKLCH go through the stylesheet editor's CSS colour
 * library, and the contrast uses that library's ratio, levels and ratio text.
 */
#include "colour-picker/core/CopyFormat.h"

#include "stylesheet-editor/css/colour/Contrast.h"
#include "stylesheet-editor/css/colour/Notation.h"

namespace tintrel {

namespace css = ostinel::css::colour;

namespace {

// 0xRRGGBB, as the colour library counts.
std::uint32_t rgbOf(ColorRef c)
{
    // The shifts put red in the high byte whatever ColorRef's own layout is.
    return redOf(c) << 16 | greenOf(c) << 8 | blueOf(c);
}

css::Colour cssColour(ColorRef c)
{
    return css::fromRgb8(static_cast<int>(redOf(c)), static_cast<int>(greenOf(c)),
                         static_cast<int>(blueOf(c)));
}

} // namespace

std::optional<CopyFormat> copyFormatFromStored(std::int32_t stored)
{
    // A negative or too-large stored number, such as -1 or 5, gives nothing instead of a value
    // outside the enum.
    if (stored < 0 || stored >= kCopyFormatCount) {
        return std::nullopt;
    }
    return static_cast<CopyFormat>(stored);
}

std::string copyText(ColorRef c, CopyFormat format)
{
    switch (format) {
    case CopyFormat::Hex:
        return htmlText(c);
    case CopyFormat::Rgb:
        return css::format(cssColour(c), css::Notation::rgb());
    case CopyFormat::Hsl:
        return css::format(cssColour(c), css::Notation::hsl());
    case CopyFormat::Oklch:
        return css::format(cssColour(c), css::Notation::oklch());
    case CopyFormat::Decimal:
        return decimalText(c);
    }
    // Reached only for a value that is none of the named formats; gives an empty text.
    return {};
}

std::string_view copyFormatName(CopyFormat format)
{
    static constexpr std::string_view names[] = {"HEX", "RGB", "HSL", "OKLCH", "Dec"};
    // Indexed by the enum's number, so the names must stay in CopyFormat's order and format must
    // be one of the five.
    return names[static_cast<int>(format)];
}

Contrast contrastBetween(ColorRef a, ColorRef b)
{
    const double ratio = css::contrastRatio(rgbOf(a), rgbOf(b));
    const css::ContrastLevels levels = css::contrastLevels(ratio);
    Contrast out;
    out.ratio = css::contrastRatioText(ratio);
    // AAA is tested first so the highest passing level wins; a ratio that passes AAA passes AA as
    // well.
    out.normalText = levels.aaaNormal  ? ContrastGrade::AAA
                     : levels.aaNormal ? ContrastGrade::AA
                                       : ContrastGrade::Fails;
    out.largeText = levels.aaaLarge  ? ContrastGrade::AAA
                    : levels.aaLarge ? ContrastGrade::AA
                                     : ContrastGrade::Fails;
    return out;
}

std::string_view gradeText(ContrastGrade grade)
{
    switch (grade) {
    case ContrastGrade::AAA:
        return "AAA";
    case ContrastGrade::AA:
        return "AA";
    case ContrastGrade::Fails:
        break;
    }
    // Fails, and any value that is none of the named grades, give an em dash.
    return "\u2014";
}

} // namespace tintrel
