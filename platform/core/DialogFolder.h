#pragma once
// Where a file dialog opens. Each dialog is given its folder by whoever shows it, from the
// file it is about; nothing takes the folder another dialog last visited (Qt's dialogs
// would, for a folder that is empty or gone).

#include <QString>

#include <initializer_list>

namespace platform {

// The folder of the first non-empty path in `files` (made absolute from the current
// folder), or the user's home folder when every one is empty.
QString dialogFolderFor(std::initializer_list<QString> files);

// The folder a dialog can open in for `folder`: the folder itself, else the nearest one
// above it that still exists, else (empty, or nothing of it exists) the user's home.
QString openableFolder(const QString& folder);

} // namespace platform
