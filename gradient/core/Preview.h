#pragma once
// The preview of a gradient: the characters drawn in their colours on the background
// colour, in the output font, on a bitmap of fixed size.

#include "gradient/core/GradientText.h"

#include <QColor>
#include <QFont>
#include <QImage>

#include <cstdint>
#include <vector>

namespace gradient {

// The font the preview draws with: `font` at a whole pixel size, a point size turned
// into pixels at 96 dots per inch as the desktop rounds it (8 points are 11 pixels).
QFont previewFont(const QFont& font);

// Fills `image` with `background`.
void clearPreview(QImage& image, const QColor& background);

// Draws `characters` in `colours` (0xRRGGBB, one per character) from the top left
// corner, each in a cell filled with `background`, each moving the pen right by its own
// width. A line-break mark moves the pen to the left edge, one line ("Mg" high, plus 2
// pixels) lower. Nothing wraps; what falls outside the image is cut off.
void drawPreview(QImage& image, const Characters& characters,
                 const std::vector<std::uint32_t>& colours, const QFont& font,
                 const QColor& background);

} // namespace gradient
