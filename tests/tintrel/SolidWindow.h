#pragma once
// A borderless window of one colour, placed where the window manager cannot move it, for
// tests that sample a real X screen.

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QWidget>

namespace tintrel::testing {

class SolidWindow : public QWidget
{
public:
    explicit SolidWindow(QColor colour, QRect geometry = QRect(100, 100, 200, 150))
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, colour);
        setPalette(p);
        setAutoFillBackground(true);
        setGeometry(geometry);
    }
};

} // namespace tintrel::testing
