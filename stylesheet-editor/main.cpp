#include "stylesheet-editor/MainWindow.h"
#include "stylesheet-editor/document/CssDocument.h"
#include "stylesheet-editor/settings/StoredSettings.h"

#include "platform/core/SettingsStore.h"
#include "platform/desktop/ProgramStart.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

int main(int argc, char** argv)
{
    // No OpenGL set-up here: the preview's browser makes the shared context it needs the
    // first time it is shown, so a start without the preview loads no OpenGL driver.
    QApplication app(argc, argv);
    // "Язык интерфейса" is read alone before the window, which reads the rest later.
    platform::startProgram(
        app,
        {.name = ostinel::settings::kProgram,
         .organisation = ostinel::settings::kOrganisation,
         .desktopFileName = QStringLiteral("org.verbask.Ostinel")},
        ostinel::settings::storedLanguage(*ostinel::settings::openSettingsStore()));

    ostinel::MainWindow window;
    window.showStartup();
    // A stylesheet named on the command line (a file manager's "Open with") is opened as
    // Open would open it; a name not yet on disk starts an empty text for it.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        window.cssDocument()->openOrStart(QFileInfo(arguments.at(1)).absoluteFilePath());
    }
    // Text a killed or crashed Ostinel could not save is offered back once the window is up.
    QTimer::singleShot(0, &window, [&window] { window.cssDocument()->offerRecovery(); });
    return QApplication::exec();
}
