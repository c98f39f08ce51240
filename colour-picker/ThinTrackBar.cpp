#include "ThinTrackBar.h"

namespace tintrel {

TThinTrackBar::TThinTrackBar(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setRange(0, 255);
    setSingleStep(4);
    setPageStep(16);
    setTickPosition(QSlider::NoTicks);
}

} // namespace tintrel
