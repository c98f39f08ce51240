/*
 * Keeps the magnifier frame, its inner PaintBox and the sample image SampleBmp in step with the
 * sampling ticks. start and setMethod size SampleBmp to the method's block. showSample then either
 * recolours the frame for a single pixel or replaces SampleBmp with the sampled block and
 * stretches it onto the box. MagBoxPaint redraws the box from SampleBmp when asked, or fills it
 * with the window background once setUnreadable was called. stale_ makes the next showSample
 * repaint the box after a method change.
 */
#include "colour-picker/magnifier/Magnifier.h"

#include "colour-picker/PaintBox.h"
#include "colour-picker/core/Sampling.h"

#include "platform/desktop/QtColour.h"

#include <QPaintEvent>
#include <QPainter>

namespace tintrel {

Magnifier::Magnifier(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MagPnl"));
    setGeometry(8, 8, 50, 50);
    setFocusPolicy(Qt::NoFocus);
    MagBox = new PaintBox(this);
    MagBox->setObjectName(QStringLiteral("MagBox"));
    MagBox->setGeometry(1, 1, 48, 48);
    MagBox->setToolTip(tr("Увеличенный образ пикселей под курсором"));
    connect(MagBox, &PaintBox::paintRequested, this, [this] { MagBoxPaint(); });
}

void Magnifier::start(std::uint8_t method)
{
    // Cleared first so that sizeSampleBitmap builds a fresh black image instead of copying the old
    // pixels into it.
    SampleBmp = QImage();
    method_ = method;
    sizeSampleBitmap(method);
    // valid is false when the method reads nothing and no image was made.
    if (SampleBmp.valid(0, 0)) {
        SampleBmp.setPixel(0, 0, qRgb(0, 0, 0));
    }
}

void Magnifier::setMethod(std::uint8_t method)
{
    sizeSampleBitmap(method);
    if (method_ != method) {
        // The box still shows the last block of the old method.
        stale_ = true;
    }
    method_ = method;
}

void Magnifier::sizeSampleBitmap(std::uint8_t method)
{
    const int k = blockSize(method);
    // A method that reads nothing keeps whatever image is there, and an image already of the right
    // size is left alone.
    if (k == 0 || SampleBmp.size() == QSize(k, k)) {
        return;
    }
    QImage resized(k, k, QImage::Format_RGB32);
    resized.fill(Qt::black);
    if (!SampleBmp.isNull()) {
        // The old pixels keep the top-left corner: going from 5 to 3 keeps the top-left 3 × 3, and
        // going from 1 to 5 keeps one pixel on black.
        QPainter(&resized).drawImage(0, 0, SampleBmp);
    }
    SampleBmp = resized;
}

ColorRef Magnifier::showSample(const std::optional<ScreenSample>& sample)
{
    if (stale_) {
        stale_ = false;
        MagBox->update();
    }
    if (!sample) {
        // With nothing sampled, the frame and box keep their last picture.
        return 0;
    }
    if (method_ == kSinglePixel) {
        setColour(sample->colour);
        if (SampleBmp.valid(0, 0)) {
            // SampleBmp gets the pixel too, so a later MagBoxPaint stretches the current colour.
            SampleBmp.setPixel(0, 0, platform::toQRgb(sample->colour));
        }
    } else if (sample->block != SampleBmp) {
        // An unchanged block is already on the box.
        SampleBmp = sample->block;
        MagBox->stretchDraw(SampleBmp);
    }
    return sample->colour;
}

void Magnifier::setColour(ColorRef c)
{
    // Like a panel's colour: a change repaints the frame and the box inside it; the same
    // colour again repaints nothing.
    if (c == colour_) {
        return;
    }
    colour_ = c;
    update();
    MagBox->update();
}

void Magnifier::paintEvent(QPaintEvent* event)
{
    // Only the damaged rectangle is filled, with colour_, the sampled pixel in single-pixel mode.
    QPainter(this).fillRect(event->rect(), platform::toQColor(colour_));
}

void Magnifier::MagBoxPaint()
{
    if (unreadable_) {
        MagBox->fill(palette().color(QPalette::Window));
        return;
    }
    const int k = blockSize(method_);
    // Draws nothing when the image is smaller than the method's block; a larger image is cropped
    // to its top-left k × k.
    if (k == 0 || SampleBmp.width() < k || SampleBmp.height() < k) {
        return;
    }
    MagBox->stretchDraw(SampleBmp.size() == QSize(k, k) ? SampleBmp : SampleBmp.copy(0, 0, k, k));
}

} // namespace tintrel
