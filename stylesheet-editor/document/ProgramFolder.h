#pragma once
// The program's folder, where New takes the sample page from: the folder that holds the
// program's own files. In the build tree they lie beside the executable; an installed
// program finds them in the suite's data folder (<prefix>/share/verbask), reached from
// the executable's folder by a relative path, so any prefix works.

#include <QString>

namespace ostinel::document {

// `executableFolder` when the sample page is there; else the data folder
// (`relativeDataFolder` from the executable's folder) when the page is there; else the
// executable's folder, where a missing page is then reported.
QString programFolder(const QString& executableFolder, const QString& relativeDataFolder);

// The running program's folder.
QString programFolder();

} // namespace ostinel::document
