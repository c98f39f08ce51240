#pragma once
// Colours of the gradient: colour list entries, HTML notation, and the colour each
// character of the text takes along the list.
//
// A character's place on the list is the quotient (c - 1) * i / (n - 1), and each channel
// moves from one entry towards the next by that quotient's fraction times the channel
// difference, rounded to the nearest integer with halves to the even neighbour. Both the
// quotient and the product are rounded to a 64-bit significand (ties to even), which is
// what x87 extended precision gives. The results are part of the generated HTML and users
// compare them across machines, so the arithmetic here is exact integer arithmetic that
// gives those roundings bit for bit on every compiler, whatever its long double is.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace gradient {

// An entry's colour as 0xRRGGBB: the entry must be 1 to 8 hexadecimal digits of either
// case and nothing else; the low 24 bits of the value are the colour.
std::optional<std::uint32_t> HexToColor(QStringView entry);

// The colour an entry stands for in the generator: entries that are not valid colours
// (possible only through a loaded scheme file) count as black.
std::uint32_t entryColour(QStringView entry);

// "#RRGGBB" with upper-case digits.
QString HtmlColor(int r, int g, int b);

// Exchanges the lowest and the third byte and clears the top byte: 0x00BBGGRR (the
// desktop's colour value, red in the low byte) to 0xRRGGBB and back.
constexpr std::uint32_t SwapRedBlue(std::uint32_t colour)
{
    return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

// Where a character falls on the colour list: entry `index` plus a fraction
// fraction / 2^fractionBits, with the quotient already rounded to 64 significant bits.
struct ListPosition
{
    std::uint64_t index = 0;
    std::uint64_t fraction = 0; // 0: exactly on entry `index`
    int fractionBits = 0;
};

// Position of step `numerator` / `denominator` (both below 2^63, denominator >= 1).
ListPosition listPosition(std::uint64_t numerator, std::uint64_t denominator);

// The integer nearest to the fraction of `position` times `delta` (|delta| <= 255), the
// product first rounded to 64 significant bits; halves go to the even neighbour.
int fractionStep(const ListPosition& position, int delta);

// Colour 0xRRGGBB of character `i` of `count` characters over the list colours `list`
// (0xRRGGBB each, not empty). A single character takes the first entry.
std::uint32_t characterColour(std::uint64_t i, std::uint64_t count,
                              const std::vector<std::uint32_t>& list);

// Colours of all `count` characters, one pass.
std::vector<std::uint32_t> characterColours(std::uint64_t count,
                                            const std::vector<std::uint32_t>& list);

// How the colour between two entries is found.
enum class ColourMixing : std::uint8_t {
    // Each channel of the sRGB values moves on its own: the exact arithmetic above.
    Srgb,
    // The entries' OKLab values move in a straight line, so lightness changes evenly and
    // the middle of two hues is not muddy; the result is brought into sRGB by the CSS
    // gamut mapping and rounded to 8 bits. The positions are those of Srgb.
    Oklab,
};

std::vector<std::uint32_t>
characterColours(std::uint64_t count, const std::vector<std::uint32_t>& list, ColourMixing mixing);

// The list entries as colours, invalid entries black.
std::vector<std::uint32_t> entryColours(const QStringList& entries);

} // namespace gradient
