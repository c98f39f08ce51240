#pragma once
// Reading a file a user named, with the checks every loader needs: a window refuses a
// path that is no regular file (a folder, a FIFO, a device) before it could block or read
// without end, and no reader takes in more than its limit, whatever size the file reports
// (/dev/zero and /proc files report 0).
//
// A FIFO is opened without waiting for a writer and the kind of file is checked on the
// open handle, so a path swapped between the check and the read cannot slip through.

#include <QByteArray>
#include <QString>

namespace platform {

enum class FileSource {
    RegularFile, // windows: anything else is refused
    AnyFile,     // command-line tools: pipes and standard input are read as Unix tools do
};

// Why a limited read failed, for callers that word their own message.
enum class ReadRefusal { None, Folder, NotRegular, TooLarge, System };

struct LimitedRead
{
    QByteArray bytes;
    ReadRefusal refusal = ReadRefusal::None;
    QString reason; // a sentence for the user when refused; empty when read

    explicit operator bool() const { return refusal == ReadRefusal::None; }
};

// Reads at most `maxBytes` bytes of `path`. A file that has more is refused as too large.
LimitedRead readLimitedFile(const QString& path, qint64 maxBytes,
                            FileSource source = FileSource::RegularFile);

// Whether `path` names something that exists and is neither a regular file nor a folder
// (a FIFO, a device, a socket): for a reader that cannot be given a handle (a browser).
bool isSpecialFile(const QString& path);

// The sentences the refusals give, so messages agree across the programs.
QString notRegularReason();
QString folderReason();
QString tooLargeReason(qint64 maxBytes);

} // namespace platform
