#pragma once
// Writing a whole file so that it stays the file it was: its owner, group, mode, its
// other hard links and, through a symbolic link, the link itself.
//
// The usual way is a replace: the bytes go to a new file beside the target, which is
// synced and renamed over it, and the folder is synced; a failure at any point leaves the
// old file untouched. A replace makes a new file, though, so it is used only when that
// new file would be the same as the old one in every way a user sees. Otherwise the
// bytes are written into the existing file: when the new file would get another owner
// or group, when the file has more than one name, or when the folder does not let us
// create a file but the file itself is writable. Before an in-place write the old bytes
// are copied to a private backup; when the write fails they are put back.

#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>

namespace platform {

enum class WriteMethod { Replace, InPlace };

struct WriteOptions
{
    // Where the backups of in-place writes go (created 0700 when missing); empty: the
    // user's state folder (see userStateFolder()).
    QString backupFolder;
    // The permissions a file that did not exist is made with, before the umask; an
    // existing file keeps its own.
    unsigned newFileMode = 0666;
};

// Writes `bytes` as the whole content of `path` (see above). On success the result is
// the way the file was written; on failure the message says why, and the old bytes are
// what the file holds.
Result<WriteMethod> writeWholeFile(const QString& path, const QByteArray& bytes,
                                   const WriteOptions& options = {});

// $XDG_STATE_HOME, or ~/.local/state when it is unset or not absolute; followed by the
// application's organisation and name when they are set.
QString userStateFolder();

} // namespace platform
