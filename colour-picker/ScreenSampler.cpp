/*
 * Samples the screen around a point for a pick method: one grab of the k × k block centred there,
 * a per-pixel copy into an RGB32 image for the magnifier, and the average of those pixels as the
 * sample's colour.
 */
#include "colour-picker/ScreenSampler.h"

#include "colour-picker/core/Sampling.h"
#include "platform/desktop/QtColour.h"
#include "platform/desktop/ScreenReader.h"

#include <array>

namespace tintrel {

std::optional<ScreenSample> sampleScreen(const platform::ScreenReader& screen, QPoint at,
                                         std::uint8_t method)
{
    const int k = blockSize(method);
    // A block size of 0 means the method samples nothing.
    if (k == 0) {
        return std::nullopt;
    }
    const QRect rect(at - QPoint(k / 2, k / 2), QSize(k, k));
    const QImage grabbed = screen.grab(rect);

    // Holds up to 25 values, room for a block of 5 × 5.
    std::array<ColorRef, 25> pixels{};
    ScreenSample sample;
    sample.block = QImage(k, k, QImage::Format_RGB32);
    for (int y = 0; y < k; ++y) {
        auto* line = reinterpret_cast<QRgb*>(sample.block.scanLine(y));
        for (int x = 0; x < k; ++x) {
            // Pixels the grab does not cover come back as the marker that averageColour counts as
            // outside the screen.
            static_assert(platform::kInvalidColor == kOutsideScreen);
            const ColorRef v = platform::colorRefAt(grabbed, QPoint(x, y));
            pixels[static_cast<std::size_t>(y * k + x)] = v;
            line[x] = platform::toQRgb(v);
        }
    }
    sample.colour = averageColour(pixels.data(), static_cast<std::size_t>(k * k));
    return sample;
}

} // namespace tintrel
