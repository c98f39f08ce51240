#include "stylesheet-editor/MainCss.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The preview's browser shares its GL context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostinel"));
    QApplication::setOrganizationName(QStringLiteral("Harvok"));

    ostinel::TMainForm window;
    window.showStartup();
    return QApplication::exec();
}
