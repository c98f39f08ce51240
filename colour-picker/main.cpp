#include "colour-picker/TintrelMain.h"
#include "colour-picker/TintrelOpt.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The title of the program and of its standard message boxes.
    QApplication::setApplicationName(QStringLiteral("Tintrel"));
    QApplication::setOrganizationName(QStringLiteral("Harvok"));

    tintrel::TMainForm mainForm;
    tintrel::TOptForm optForm(&mainForm);
    mainForm.setOptForm(&optForm);
    mainForm.show();
    return QApplication::exec();
}
