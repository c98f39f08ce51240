#pragma once
// Qt's own Russian catalogs for the standard dialogs, buttons and edit-field menus, so
// they read in the same language as the rest of the interface.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace platform {

// The catalogs the programs take from Qt's translations folder.
QStringList qtCatalogNames();

// Installs Qt's Russian catalogs from `folder` (by default Qt's translations folder,
// QLibraryInfo::TranslationsPath) into `app`, whatever the user's locale: every window
// of the programs is Russian. A catalog that is not installed is left out. Returns the
// names of the catalogs installed.
QStringList installRussianQtTranslations(QCoreApplication& app, const QString& folder = {});

} // namespace platform
