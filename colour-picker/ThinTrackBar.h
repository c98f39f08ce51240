#pragma once
// A track bar with a thin channel and no selection range.

#include <QSlider>

namespace tintrel {

class TThinTrackBar : public QSlider
{
    Q_OBJECT
public:
    explicit TThinTrackBar(QWidget* parent = nullptr);
};

} // namespace tintrel
