#include "platform/desktop/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

QStringList qtCatalogNames()
{
    // qtbase: message-box buttons, the file, colour and font dialogs, edit-field menus;
    // qtwebengine: the preview browser's own menu.
    return {QStringLiteral("qtbase"), QStringLiteral("qtwebengine")};
}

QStringList installRussianQtTranslations(QCoreApplication& app, const QString& folder)
{
    const QString from =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QStringList installed;
    for (const QString& name : qtCatalogNames()) {
        auto* translator = new QTranslator(&app);
        if (translator->load(russian, name, QStringLiteral("_"), from) &&
            QCoreApplication::installTranslator(translator)) {
            installed << name;
        } else {
            delete translator;
        }
    }
    return installed;
}

} // namespace platform
