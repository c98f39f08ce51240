#pragma once
// Bringing a colour into an rgb gamut the way CSS does for display: the chroma of the
// colour in OKLCH is reduced, lightness and hue kept, until clipping what is left changes
// the colour by less than a just noticeable difference (deltaE OK 0.02).

#include "stylesheet-editor/css/colour/Colour.h"

#include <cstdint>

namespace ostinel::css::colour {

// Whether `colour` lies in the gamut of `rgbSpace` (every channel 0 to 1, within
// `tolerance`).
bool inGamut(const Colour& colour, ColourSpace rgbSpace, double tolerance = 0.0);

// The colour in `rgbSpace`, each channel clamped to 0..1.
Colour clip(const Colour& colour, ColourSpace rgbSpace);

// The colour in `rgbSpace`, in its gamut, by the standard's chroma reduction. Missing
// components count as zero; alpha is kept (a missing alpha as 0).
Colour mapToGamut(const Colour& colour, ColourSpace rgbSpace);

// A colour ready for the screen: sRGB channels and alpha 0 to 1, and their 8-bit values.
struct DisplayColour
{
    double red = 0, green = 0, blue = 0, alpha = 1;
    // Whether the colour lay outside sRGB by more than half an 8-bit step, so what is
    // shown differs from what was asked for.
    bool outOfGamut = false;

    int red8() const;
    int green8() const;
    int blue8() const;
    int alpha8() const;
    // 0xRRGGBB.
    std::uint32_t rgb() const;
};

DisplayColour toDisplaySrgb(const Colour& colour);

} // namespace ostinel::css::colour
