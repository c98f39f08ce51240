#include "TintrelMain.h"

#include "platform/WindowFrame.h"

namespace tintrel {

TMainForm::TMainForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tintrel"));
    setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 11));
    resize(kClientWidth, kClientHeight);
    platform::setFixedBorder(this, false);
}

void TMainForm::showEvent(QShowEvent* event)
{
    if (!centred_) {
        centred_ = true;
        platform::centreOnDesktop(this);
    }
    QWidget::showEvent(event);
}

} // namespace tintrel
