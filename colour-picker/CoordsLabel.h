#pragma once
// The coordinates label: its text keeps the carriage return between "x=…" and "y=…", and
// the label shows what follows the return on a line of its own, as a plain label does
// only for a line feed.

#include <QLabel>

namespace tintrel {

class CoordsLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintrel
