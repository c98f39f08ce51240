#include "colour-picker/ThinTrackBar.h"

namespace tintrel {

TThinTrackBar::TThinTrackBar(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setRange(0, 255);
    setValue(0);
    setSingleStep(4);
    setPageStep(16);
    // Ticks every 16 are kept as the bar's step hint, but none are drawn.
    setTickInterval(16);
    setTickPosition(QSlider::NoTicks);
}

} // namespace tintrel
