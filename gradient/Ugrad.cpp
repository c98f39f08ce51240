#include "Ugrad.h"

#include "platform/WindowFrame.h"

namespace gradient {

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Дизайнер текстового градиента"));
    setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 11));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    setPalette(p);
    resize(kClientWidth, kClientHeight);
    platform::setFixedBorder(this, false);
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!centred_) {
        centred_ = true;
        platform::centreOnDesktop(this);
    }
    QWidget::showEvent(event);
}

} // namespace gradient
