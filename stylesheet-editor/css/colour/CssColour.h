#pragma once
// CSS colours: the one header for code that shows and edits colours.
//
//   const auto parsed = parseColour("oklch(70% 0.25 150)");       // Parse.h
//   if (parsed) {
//       const DisplayColour shown = toDisplaySrgb(parsed->colour); // GamutMap.h
//       // shown.rgb() is 0xRRGGBB for a swatch; shown.outOfGamut says the swatch differs
//       Colour edited = fromRgb8(r, g, b);                          // a picked colour
//       std::string text = format(edited, parsed->notation);       // Notation.h:
//       // the same notation as the user wrote it: "oklch(…)" stays oklch(), "#ABC" stays
//       // upper-case short hex where it can, "rgb(1, 2, 3)" keeps its commas
//   }
//
// Also: conversions between every space (Conversion.h), color-mix() (ColourMix.h), named
// and system colours (NamedColours.h) and WCAG contrast (Contrast.h).

#include "stylesheet-editor/css/colour/Colour.h"
#include "stylesheet-editor/css/colour/ColourMix.h"
#include "stylesheet-editor/css/colour/Contrast.h"
#include "stylesheet-editor/css/colour/Conversion.h"
#include "stylesheet-editor/css/colour/GamutMap.h"
#include "stylesheet-editor/css/colour/NamedColours.h"
#include "stylesheet-editor/css/colour/Notation.h"
#include "stylesheet-editor/css/colour/Parse.h"
