#pragma once
// The magnifier: the sampled area enlarged to 48 × 48 in a 1-pixel frame.
//
// In single-pixel mode the frame's colour is the pixel, and a change of that colour
// repaints the frame and the box inside it; a block sample is stretched onto the box at
// once, and only when the block changed. Either way a repaint shows the last sample again.

#include "colour-picker/ScreenSampler.h"

#include <QFrame>
#include <QImage>

#include <cstdint>
#include <optional>

namespace tintrel {

class PaintBox;

class Magnifier : public QFrame
{
    Q_OBJECT
public:
    explicit Magnifier(QWidget* parent);

    PaintBox* box() const { return MagBox; }
    const QImage& sampleBitmap() const { return SampleBmp; }

    // Starts with an empty sample for `method`, its top-left pixel black.
    void start(std::uint8_t method);
    // Sizes the sample for a new method; until the next sample the box is drawn again.
    void setMethod(std::uint8_t method);
    // Shows the tick's sample; returns its colour (0 when nothing was sampled).
    ColorRef showSample(const std::optional<ScreenSample>& sample);
    // The screen cannot be read: the box shows the window's background.
    void setUnreadable() { unreadable_ = true; }
    void release() { SampleBmp = QImage(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void MagBoxPaint();
    void sizeSampleBitmap(std::uint8_t method);
    void setColour(ColorRef c);

    PaintBox* MagBox;
    QImage SampleBmp;
    std::uint8_t method_ = 0;
    ColorRef colour_ = 0;
    bool unreadable_ = false;
    bool stale_ = false;
};

} // namespace tintrel
