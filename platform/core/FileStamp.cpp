/*
 * Fills a FileStamp from stat(); an empty path or a failed stat returns the default stamp, with
 * exists false.
 */
#include "platform/core/FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

FileStamp fileStamp(const QString& path)
{
    FileStamp stamp;
    struct stat st
    {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return stamp;
    }
    stamp.exists = true;
    stamp.size = st.st_size;
    // Seconds and nanoseconds combine into one count: 2 s and 5 ns give 2000000005.
    stamp.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    stamp.inode = st.st_ino;
    stamp.device = st.st_dev;
    return stamp;
}

} // namespace platform
