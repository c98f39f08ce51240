#pragma once
// Conversion between the CSS colour spaces, with the standard's matrices and transfer
// functions. Every space goes through CIE XYZ (D65; the D50 spaces by the Bradford
// adaptation). The rgb transfer functions extend to negative values by symmetry, so
// colours outside a gamut survive a round trip.
//
// A hue is powerless when its colour has no chroma (or no saturation, or whiteness and
// blackness fill it): converting into a polar space then marks the hue missing, which is
// what colour mixing needs. Missing components of the source count as zero.

#include "stylesheet-editor/css/colour/Colour.h"

namespace ostinel::css::colour {

using Vec3 = std::array<double, 3>;

Colour convert(const Colour& colour, ColourSpace to);

// The colour in CIE XYZ with the D65 white point (Y of white = 1); alpha is not part of it.
Vec3 toXyzD65(const Colour& colour);
Colour fromXyzD65(const Vec3& xyz, ColourSpace to, double alpha = 1.0);

// The transfer functions of the rgb spaces: encoded (gamma) value to linear light, and back.
double toLinear(ColourSpace rgbSpace, double encoded);
double fromLinear(ColourSpace rgbSpace, double linear);

// Difference in OKLab (the Euclidean distance), as gamut mapping measures it.
double deltaEOK(const Colour& a, const Colour& b);

} // namespace ostinel::css::colour
