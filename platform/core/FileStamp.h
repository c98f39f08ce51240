#pragma once
// What tells one state of a file on disk from another without reading it: whether it is
// there, its size, its modification time and its inode. Editors that save by writing a
// new file and renaming it over the old one change the inode even when size and time
// happen to match.

#include <QString>

#include <cstdint>

namespace platform {

struct FileStamp
{
    bool exists = false;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // nanoseconds since the epoch
    std::uint64_t inode = 0;
    std::uint64_t device = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file `path` names (following symbolic links); `exists` is false when
// nothing can be found there.
FileStamp fileStamp(const QString& path);

} // namespace platform
