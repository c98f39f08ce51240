#include "colour-picker/TintrelMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The title of the program and of its standard message boxes.
    QApplication::setApplicationName(QStringLiteral("Tintrel"));
    QApplication::setOrganizationName(QStringLiteral("Harvok"));

    tintrel::TMainForm mainForm;
    mainForm.show();
    return QApplication::exec();
}
