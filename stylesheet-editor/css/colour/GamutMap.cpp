/*
 * Checks, clips and maps colours into an rgb gamut and packs the result for display. inGamut and
 * clip both convert first and then look only at the three channels. mapToGamut builds on both: it
 * works in OKLCH and bisects chroma, using clip and deltaEOK as the test. toDisplaySrgb runs
 * mapToGamut into sRGB and flags whether the requested colour missed sRGB by more than half an
 * 8-bit step; the DisplayColour accessors round each channel to 0..255.
 */
#include "stylesheet-editor/css/colour/GamutMap.h"

#include "stylesheet-editor/css/colour/Conversion.h"

#include <algorithm>
#include <cmath>

namespace ostinel::css::colour {

namespace {

// The standard's just noticeable difference and the precision of its chroma search.
constexpr double kJnd = 0.02;
constexpr double kChromaPrecision = 0.0001;

// Clamps before scaling, so 1.2 gives 255 and -0.1 gives 0; 0.5 gives 127.5, which lround takes
// away from zero to 128.
int to8(double v)
{
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

} // namespace

bool inGamut(const Colour& colour, ColourSpace rgbSpace, double tolerance)
{
    const Colour c = convert(colour, rgbSpace);
    for (int i = 0; i < 3; ++i) {
        const double v = c.value(i);
        // The negated range test makes a NaN channel count as out of gamut.
        if (!(v >= -tolerance && v <= 1.0 + tolerance)) {
            return false;
        }
    }
    return true;
}

Colour clip(const Colour& colour, ColourSpace rgbSpace)
{
    Colour c = convert(colour, rgbSpace);
    for (int i = 0; i < 3; ++i) {
        c.c[static_cast<std::size_t>(i)] = std::clamp(c.value(i), 0.0, 1.0);
        // A clamped channel is a real value, so any missing flag the conversion set is cleared.
        c.setMissing(i, false);
    }
    return c;
}

Colour mapToGamut(const Colour& colour, ColourSpace rgbSpace)
{
    // Copies the colour with alpha and components replaced by their values, missing ones as zero,
    // so every later conversion sees plain numbers.
    Colour origin = colour;
    origin.alpha = colour.alphaValue();
    origin.missing = 0;
    for (int i = 0; i < 3; ++i) {
        origin.c[static_cast<std::size_t>(i)] = colour.value(i);
    }
    Colour current = convert(origin, ColourSpace::Oklch);
    current.missing = 0; // a powerless hue is just zero here
    const double lightness = current.c[0];
    // Lightness at or beyond either end goes straight to white or black, keeping the alpha.
    if (lightness >= 1.0) {
        Colour white{ColourSpace::Srgb, {1, 1, 1}, origin.alpha, 0};
        return convert(white, rgbSpace);
    }
    if (lightness <= 0.0) {
        Colour black{ColourSpace::Srgb, {0, 0, 0}, origin.alpha, 0};
        return convert(black, rgbSpace);
    }
    // Tested on origin rather than the OKLCH copy, so an in-gamut colour is only converted once,
    // not round-tripped through OKLCH.
    if (inGamut(origin, rgbSpace)) {
        return convert(origin, rgbSpace);
    }
    // If plain clipping is already within a JND of the colour, the chroma search is skipped.
    Colour clipped = clip(current, rgbSpace);
    if (deltaEOK(clipped, current) < kJnd) {
        return clipped;
    }
    // Bisects chroma between 0 and the original value. While minInGamut holds, midpoints still in
    // gamut raise the lower bound without clipping. Once a clipped midpoint falls within a JND,
    // minInGamut turns off and only the clipped distance steers the search. A clip whose distance
    // lies within kChromaPrecision below kJnd is returned at once.
    double min = 0;
    double max = current.c[1];
    bool minInGamut = true;
    while (max - min > kChromaPrecision) {
        const double chroma = (min + max) / 2;
        current.c[1] = chroma;
        if (minInGamut && inGamut(current, rgbSpace)) {
            min = chroma;
            continue;
        }
        clipped = clip(current, rgbSpace);
        const double e = deltaEOK(clipped, current);
        if (e < kJnd) {
            if (kJnd - e < kChromaPrecision) {
                return clipped;
            }
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return clipped;
}

int DisplayColour::red8() const
{
    return to8(red);
}
int DisplayColour::green8() const
{
    return to8(green);
}
int DisplayColour::blue8() const
{
    return to8(blue);
}
int DisplayColour::alpha8() const
{
    return to8(alpha);
}

std::uint32_t DisplayColour::rgb() const
{
    // Each 8-bit value is at most 255, so the three shifts cannot overlap; 255, 128, 0 gives
    // 0xFF8000.
    return static_cast<std::uint32_t>(red8() << 16 | green8() << 8 | blue8());
}

DisplayColour toDisplaySrgb(const Colour& colour)
{
    DisplayColour out;
    const Colour mapped = mapToGamut(colour, ColourSpace::Srgb);
    // Clamped again so the fields stay in 0..1 whatever rounding the conversions leave.
    out.red = std::clamp(mapped.c[0], 0.0, 1.0);
    out.green = std::clamp(mapped.c[1], 0.0, 1.0);
    out.blue = std::clamp(mapped.c[2], 0.0, 1.0);
    out.alpha = std::clamp(colour.alphaValue(), 0.0, 1.0);
    // Tested on the colour as given, not the mapped one, with half an 8-bit step of slack so
    // channels that round to a valid byte still count as in gamut.
    out.outOfGamut = !inGamut(colour, ColourSpace::Srgb, 0.5 / 255.0);
    return out;
}

} // namespace ostinel::css::colour
