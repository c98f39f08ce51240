/*
 * Turns colour list entries into one colour per character. listPosition divides a character's step
 * by the step count and gives an entry index plus a binary fraction rounded to 64 significant
 * bits. fractionStep multiplies that fraction by a channel difference and rounds again. blend
 * applies it to the red, green and blue channels between two neighbouring entries, and
 * characterColours does this for each character. The OKLab variant uses the same positions but
 * interpolates OKLab values in doubles through the CSS colour conversion and gamut mapping.
 */
#include "gradient/core/GradientColour.h"

#include "stylesheet-editor/css/colour/Conversion.h"
#include "stylesheet-editor/css/colour/GamutMap.h"

#include <bit>
#include <cmath>
#include <cstdlib>

#if !defined(__SIZEOF_INT128__)
#error "The colour arithmetic needs a 128-bit unsigned integer type (GCC or Clang)"
#endif

namespace gradient {

namespace {

// Wide enough for a 64-bit remainder shifted left by 64 bits, and for a 64-bit fraction times a
// channel difference.
__extension__ typedef unsigned __int128 U128;

constexpr U128 bit128(int n)
{
    return U128(1) << n;
}

int bitLength(std::uint64_t x)
{
    return 64 - std::countl_zero(x);
}

int bitLength(U128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    // Bit length of a 128-bit value, for example 2^70: high is 64, whose length is 7, plus 64
    // gives 71.
    return high != 0 ? 64 + bitLength(high) : bitLength(static_cast<std::uint64_t>(x));
}

int hexDigit(QChar ch)
{
    // Any character other than the three digit ranges gives -1, which makes HexToColor reject the
    // whole entry.
    const char16_t u = ch.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// Rounds value * 2^-bits (value >= 0) to an integer, halves to even.
U128 roundToInteger(U128 value, int bits)
{
    // With no fraction bits to drop, the value is scaled up instead. Examples: value 6 with 2 bits
    // is 1.5, a tie that goes to even 2; value 10 with 2 bits is 2.5, which also gives 2.
    if (bits <= 0) {
        return value << -bits;
    }
    const U128 whole = value >> bits;
    const U128 rest = value & (bit128(bits) - 1);
    const U128 half = bit128(bits - 1);
    const bool up = rest > half || (rest == half && (whole & 1) != 0);
    return whole + (up ? 1 : 0);
}

} // namespace

std::optional<std::uint32_t> HexToColor(QStringView entry)
{
    // At most 8 digits keeps the value within 32 bits before masking; "ff0000ff" gives 0x0000ff.
    if (entry.isEmpty() || entry.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const QChar ch : entry) {
        const int digit = hexDigit(ch);
        if (digit < 0) {
            return std::nullopt;
        }
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value & 0xFFFFFFu;
}

std::uint32_t entryColour(QStringView entry)
{
    return HexToColor(entry).value_or(0);
}

QString HtmlColor(int r, int g, int b)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    const int channels[3] = {r, g, b};
    // Starts as seven '#' characters and overwrites positions 1 to 6. Each channel is masked to
    // its low byte, so 256 prints as "00".
    QString out(7, QLatin1Char('#'));
    for (int k = 0; k < 3; ++k) {
        const int v = channels[k] & 0xFF;
        out[1 + 2 * k] = QLatin1Char(digits[v >> 4]);
        out[2 + 2 * k] = QLatin1Char(digits[v & 0xF]);
    }
    return out;
}

ListPosition listPosition(std::uint64_t numerator, std::uint64_t denominator)
{
    // Example: 2 / 4 has whole 0 and remainder 2. high is 2^63, low is 0 and sticky is false. bits
    // is 2^127, kept is 64 and the fraction is 2^63, which means 0.5. The result is {0, 2^63, 64}.
    const std::uint64_t whole = numerator / denominator;
    const std::uint64_t remainder = numerator % denominator;
    if (remainder == 0) {
        return {whole, 0, 0};
    }
    // 128 bits of remainder / denominator, and whether anything is left below them.
    // The remainder is below the denominator, so each quotient fits in 64 bits.
    U128 wide = U128(remainder) << 64;
    // Long division in two 64-bit steps: high holds the first 64 fraction bits, low the next 64,
    // and sticky records any remainder past them.
    const auto high = static_cast<std::uint64_t>(wide / denominator);
    wide = U128(static_cast<std::uint64_t>(wide % denominator)) << 64;
    const auto low = static_cast<std::uint64_t>(wide / denominator);
    const bool sticky = wide % denominator != 0;
    const U128 bits = (U128(high) << 64) | low;

    // The significand holds 64 bits: what the integer part leaves for the fraction, or,
    // without an integer part, 64 bits from the fraction's first one. A denominator
    // below 2^63 puts that first one within the first 63 fraction bits.
    const int wholeBits = whole != 0 ? bitLength(whole) : 0;
    // With an integer part of 5 (3 bits), 61 fraction bits are kept. Without one, kept is 64 plus
    // the leading zero bits of `bits`, so the first one bit starts the significand.
    int kept = wholeBits > 0 ? 64 - wholeBits : 128 - bitLength(bits) + 64;

    U128 fraction = bits >> (128 - kept);
    const U128 rest = bits & (bit128(128 - kept) - 1);
    const U128 half = bit128(127 - kept);
    // Rounds to nearest. An exact half goes to the even neighbour unless sticky shows the true
    // value lies just above the half.
    const bool up = rest > half || (rest == half && (sticky || (fraction & 1) != 0));
    if (up) {
        fraction += 1;
        // Rounding carried into the integer part, for example 0.111…1 rounding up to 1, so the
        // result is the next entry exactly.
        if (fraction == bit128(kept)) {
            return {whole + 1, 0, 0};
        }
        // Halving keeps the value and brings the significand back to 64 bits, so `kept` drops by
        // one.
        if (fraction == bit128(64)) { // a fraction below one that gained a digit
            fraction >>= 1;
            --kept;
        }
    }
    if (fraction == 0) {
        return {whole, 0, 0};
    }
    return {whole, static_cast<std::uint64_t>(fraction), kept};
}

// The fraction is below 2^64 and |delta| is at most 255. Example: fraction 0.5 (2^63 over 64 bits)
// times 3 is 3·2^63, which is 65 bits long. It is rounded to 3·2^62 over 63 bits, which is 1.5,
// and the tie goes to even, giving 2. A delta of -3 gives -2, because the magnitude is rounded and
// then negated.
int fractionStep(const ListPosition& position, int delta)
{
    if (position.fraction == 0 || delta == 0) {
        return 0;
    }
    const auto magnitude = static_cast<std::uint64_t>(std::abs(delta));
    U128 product = U128(position.fraction) * magnitude; // exact: at most 72 bits
    int bits = position.fractionBits;
    const int length = bitLength(product);
    if (length > 64) {
        const int drop = length - 64;
        product = roundToInteger(product, drop);
        bits -= drop;
    }
    const auto step = static_cast<int>(roundToInteger(product, bits));
    return delta < 0 ? -step : step;
}

namespace {

std::uint32_t blend(const ListPosition& position, const std::vector<std::uint32_t>& list)
{
    // A zero fraction returns the entry itself and never reads the next one, so the last entry
    // (index size - 1) is safe to reach.
    const std::uint32_t from = list[position.index];
    if (position.fraction == 0) {
        return from;
    }
    const std::uint32_t to = list[position.index + 1];
    std::uint32_t out = 0;
    // Shift 16 is red, 8 is green and 0 is blue, each moved from `from` towards `to` by the
    // rounded step.
    for (int shift = 16; shift >= 0; shift -= 8) {
        const int x1 = static_cast<int>((from >> shift) & 0xFF);
        const int x2 = static_cast<int>((to >> shift) & 0xFF);
        const int x = x1 + fractionStep(position, x2 - x1);
        out |= static_cast<std::uint32_t>(x) << shift;
    }
    return out;
}

} // namespace

std::uint32_t characterColour(std::uint64_t i, std::uint64_t count,
                              const std::vector<std::uint32_t>& list)
{
    // Zero or one character takes the first entry, which also avoids dividing by count - 1 = 0.
    if (count < 2) {
        return list.front();
    }
    const std::uint64_t last = list.size() - 1;
    // Example with 3 entries and 5 characters: character 1 is 2 / 4, halfway from entry 0 to entry
    // 1; character 4 is 8 / 4, exactly entry 2.
    return blend(listPosition(last * i, count - 1), list);
}

std::vector<std::uint32_t> characterColours(std::uint64_t count,
                                            const std::vector<std::uint32_t>& list)
{
    std::vector<std::uint32_t> out;
    // An empty list gives no colours for any count, because characterColour reads list.front().
    if (list.empty()) {
        return out;
    }
    out.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        out.push_back(characterColour(i, count, list));
    }
    return out;
}

std::vector<std::uint32_t>
characterColours(std::uint64_t count, const std::vector<std::uint32_t>& list, ColourMixing mixing)
{
    if (mixing == ColourMixing::Srgb || list.empty()) {
        return characterColours(count, list);
    }
    namespace css = ostinel::css::colour;
    std::vector<css::Colour> oklab;
    oklab.reserve(list.size());
    for (const std::uint32_t rgb : list) {
        // Each entry is converted to OKLab once, before the per-character loop.
        oklab.push_back(css::convert(css::fromRgb8(static_cast<int>(rgb >> 16 & 0xFF),
                                                   static_cast<int>(rgb >> 8 & 0xFF),
                                                   static_cast<int>(rgb & 0xFF)),
                                     css::ColourSpace::Oklab));
    }
    std::vector<std::uint32_t> out;
    out.reserve(count);
    const std::uint64_t last = list.size() - 1;
    for (std::uint64_t i = 0; i < count; ++i) {
        const ListPosition position =
            count < 2 ? ListPosition{} : listPosition(last * i, count - 1);
        if (position.fraction == 0) {
            out.push_back(list[position.index]); // an entry itself, exactly
            continue;
        }
        // Turns the exact fraction into a double, fraction × 2^-fractionBits, which rounds it to
        // the double's precision.
        const double f = std::ldexp(static_cast<double>(position.fraction), -position.fractionBits);
        const css::Colour& a = oklab[position.index];
        const css::Colour& b = oklab[position.index + 1];
        // Alpha is 1; only the three colour components are interpolated below.
        css::Colour mixed{css::ColourSpace::Oklab, {}, 1.0, 0};
        for (std::size_t k = 0; k < 3; ++k) {
            mixed.c[k] = a.c[k] + (b.c[k] - a.c[k]) * f;
        }
        out.push_back(css::toDisplaySrgb(mixed).rgb());
    }
    return out;
}

std::vector<std::uint32_t> entryColours(const QStringList& entries)
{
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(entries.size()));
    for (const QString& entry : entries) {
        // Invalid entries become 0 (black), so each colour stays at the same index as its entry.
        out.push_back(entryColour(entry));
    }
    return out;
}

} // namespace gradient
