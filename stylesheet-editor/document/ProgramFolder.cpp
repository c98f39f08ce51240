/*
 * Picks the folder that holds Sample.htm: the executable's folder first, then the data folder
 * reached by the relative path, and otherwise the executable's folder.
 */
#include "stylesheet-editor/document/ProgramFolder.h"

#include "stylesheet-editor/document/DocumentCaptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ostinel::document {

QString programFolder(const QString& executableFolder, const QString& relativeDataFolder)
{
    const auto holdsPage = [](const QString& folder) {
        return QFileInfo(QDir(folder).filePath(kSampleFileName)).isFile();
    };
    if (holdsPage(executableFolder)) {
        return executableFolder;
    }
    // cleanPath folds the ".." parts, so "/usr/bin" with "../share/verbask" gives
    // "/usr/share/verbask".
    const QString data = QDir::cleanPath(QDir(executableFolder).filePath(relativeDataFolder));
    return holdsPage(data) ? data : executableFolder;
}

QString programFolder()
{
    return programFolder(QCoreApplication::applicationDirPath(),
                         QStringLiteral(OSTINEL_DATA_INSTALL_DIR));
}

} // namespace ostinel::document
