/*
 * Picks the folder a file dialog opens in, either from a list of files or from a folder that may
 * no longer exist, with the user's home folder as the last resort.
 */
#include "platform/core/DialogFolder.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString dialogFolderFor(std::initializer_list<QString> files)
{
    for (const QString& file : files) {
        if (!file.isEmpty()) {
            return QFileInfo(file).absolutePath();
        }
    }
    return QDir::homePath();
}

QString openableFolder(const QString& folder)
{
    if (folder.isEmpty()) {
        return QDir::homePath();
    }
    QString candidate = QDir::cleanPath(QDir(folder).absolutePath());
    // Walks up one level at a time: if /a/b/c is gone and /a/b exists, the result is /a/b. At a
    // root whose parent is itself, the walk ends at the home folder.
    while (!QFileInfo(candidate).isDir()) {
        const QString parent = QFileInfo(candidate).path();
        if (parent == candidate) {
            return QDir::homePath();
        }
        candidate = parent;
    }
    return candidate;
}

} // namespace platform
