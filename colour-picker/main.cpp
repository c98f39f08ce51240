/*
 * Starts the application with its name, organisation and desktop file name, shows the picker
 * window and runs the event loop until the program quits.
 */
#include "colour-picker/PickerWindow.h"

#include "platform/desktop/ProgramStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::startProgram(app, {.name = QStringLiteral("Tintrel"),
                                 .organisation = QStringLiteral("Harvok"),
                                 .desktopFileName = QStringLiteral("org.verbask.Tintrel")});

    tintrel::PickerWindow mainForm;
    mainForm.show();
    return QApplication::exec();
}
