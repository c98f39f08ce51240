#include "stylesheet-editor/MainCss.h"
#include "stylesheet-editor/document/CssDocument.h"

#include "platform/desktop/QtTranslations.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

int main(int argc, char** argv)
{
    // The preview's browser shares its GL context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostinel"));
    QApplication::setOrganizationName(QStringLiteral("Harvok"));
    platform::installRussianQtTranslations(app);
    // Ties the windows to the desktop entry (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.verbask.Ostinel"));

    ostinel::TMainForm window;
    window.showStartup();
    // A stylesheet named on the command line (a file manager's "Open with") is opened as
    // Open would open it.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        window.cssDocument()->openPath(QFileInfo(arguments.at(1)).absoluteFilePath());
    }
    // Text a killed or crashed Ostinel could not save is offered back once the window is up.
    QTimer::singleShot(0, &window, [&window] { window.cssDocument()->offerRecovery(); });
    return QApplication::exec();
}
