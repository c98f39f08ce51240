#include "platform/desktop/ProgramStart.h"

#include "platform/desktop/QtTranslations.h"

#include <QApplication>

namespace platform {

void startProgram(QApplication& app, const ProgramIdentity& identity)
{
    QApplication::setApplicationName(identity.name);
    QApplication::setOrganizationName(identity.organisation);
    if (!identity.icon.isNull()) {
        QApplication::setWindowIcon(identity.icon);
    }
    installRussianQtTranslations(app);
    QGuiApplication::setDesktopFileName(identity.desktopFileName);
}

} // namespace platform
