#include "stylesheet-editor/MainCss.h"
#include "stylesheet-editor/document/CssDocument.h"

#include "platform/desktop/ProgramStart.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv)
{
    // The preview's browser shares its GL context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    platform::startProgram(app, {.name = QStringLiteral("Ostinel"),
                                 .organisation = QStringLiteral("Harvok"),
                                 .desktopFileName = QStringLiteral("org.verbask.Ostinel")});

    ostinel::TMainForm window;
    window.showStartup();
    // A stylesheet named on the command line (a file manager's "Open with") is opened as
    // Open would open it.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        window.cssDocument()->openPath(QFileInfo(arguments.at(1)).absoluteFilePath());
    }
    return QApplication::exec();
}
