#pragma once
// One sample of the screen around the pointer: the block the method reads, in one grab,
// and its average.

#include "colour-picker/core/ColourValue.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <optional>

namespace platform {
class ScreenReader;
}

namespace tintrel {

struct ScreenSample
{
    ColorRef colour = 0; // the pixel, or the block's average; outside the screen: white
    QImage block;        // the k × k block (RGB32), points outside the screen white
};

// Reads the k × k block centred on `at` (top-left at at − (k / 2, k / 2)) with one grab.
// Nothing for a method that samples nothing.
std::optional<ScreenSample> sampleScreen(const platform::ScreenReader& screen, QPoint at,
                                         std::uint8_t method);

} // namespace tintrel
