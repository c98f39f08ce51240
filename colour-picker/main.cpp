#include "TintrelMain.h"
#include "TintrelOpt.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tintrel"));
    QApplication::setOrganizationName(QStringLiteral("Harvok"));

    tintrel::TMainForm mainForm;
    tintrel::TOptForm optForm(&mainForm);
    mainForm.show();
    return QApplication::exec();
}
