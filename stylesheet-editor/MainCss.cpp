#include "MainCss.h"

#include "platform/WindowFrame.h"

#include <QWidget>

namespace ostinel {

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Ostinel"));
    setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 11));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("CssPanel"));
    setCentralWidget(central);
    central->setMinimumSize(kDesignWidth, kDesignHeight);
    resize(kDesignWidth, kDesignHeight);
    adjustSize();
    central->setMinimumSize(0, 0);
    FormCreate();
}

void TMainForm::FormCreate()
{
}

void TMainForm::showStartup()
{
    platform::centreOnDesktop(this);
    showMaximized();
}

} // namespace ostinel
