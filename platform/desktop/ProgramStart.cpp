/*
 * Runs the shared start-up: picks and installs the interface language, then sets the application
 * name, organisation, window icon and desktop file name from identity.
 */
#include "platform/desktop/ProgramStart.h"

#include <QApplication>

namespace platform {

InterfaceLanguage startProgram(QApplication& app, const ProgramIdentity& identity,
                               LanguageChoice choice)
{
    const InterfaceLanguage language = chooseLanguage(choice);
    installTranslations(app, language);
    // Translations are installed first, so a name with a context is looked up in the chosen
    // language; a name without a context is used unchanged.
    QApplication::setApplicationName(
        identity.nameContext
            ? QCoreApplication::translate(identity.nameContext, identity.name.toUtf8().constData())
            : identity.name);
    QApplication::setOrganizationName(identity.organisation);
    if (!identity.icon.isNull()) {
        QApplication::setWindowIcon(identity.icon);
    }
    QGuiApplication::setDesktopFileName(identity.desktopFileName);
    return language;
}

} // namespace platform
