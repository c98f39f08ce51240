#pragma once
// The notations "Копировать как" puts the current colour on the clipboard in, and the
// contrast between the current colour and the one kept for comparison.

#include "colour-picker/core/ColourValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tintrel {

// In the menu's order; the number is what "CopyFormat" stores.
enum class CopyFormat : std::uint8_t {
    Hex,     // "#ff8000", as the HTML readout
    Rgb,     // "rgb(255 128 0)"
    Hsl,     // "hsl(30.12 100% 50%)"
    Oklch,   // "oklch(73.27% 0.1994 53.21)"
    Decimal, // "33023", as the decimal readout
};

inline constexpr int kCopyFormatCount = 5;

// The format a stored number stands for; nothing for a number no format has.
std::optional<CopyFormat> copyFormatFromStored(std::int32_t stored);

// The colour written in `format`: CSS numbers (a dot, never the locale's comma).
std::string copyText(ColorRef c, CopyFormat format);

// The name the menu gives the format ("HEX", "RGB", "HSL", "OKLCH", "Dec").
std::string_view copyFormatName(CopyFormat format);

// The highest WCAG level a contrast passes for one size of text.
enum class ContrastGrade : std::uint8_t { Fails, AA, AAA };

struct Contrast
{
    std::string ratio; // "4.62:1", never rounded up
    ContrastGrade normalText = ContrastGrade::Fails;
    ContrastGrade largeText = ContrastGrade::Fails;
};

Contrast contrastBetween(ColorRef a, ColorRef b);

// "AAA", "AA", or "—" for a contrast that passes neither.
std::string_view gradeText(ContrastGrade grade);

} // namespace tintrel
