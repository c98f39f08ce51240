#include "colour-picker/TintrelMain.h"

#include "platform/desktop/QtTranslations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The title of the program and of its standard message boxes.
    QApplication::setApplicationName(QStringLiteral("Tintrel"));
    QApplication::setOrganizationName(QStringLiteral("Harvok"));
    platform::installRussianQtTranslations(app);
    // Ties the windows to the desktop entry (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.verbask.Tintrel"));

    tintrel::TMainForm mainForm;
    mainForm.show();
    return QApplication::exec();
}
