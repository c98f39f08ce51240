#pragma once
// The private files that keep the unsaved text of a running Ostinel, so that a kill, a
// crash, a power cut or a logout does not lose it.
//
// Each running program owns one file, named after it and held by a lock on a file beside
// it for as long as the program lives; the system drops the lock when the process goes,
// however it goes. A file whose lock can be taken belongs to a program that is gone; a
// second Ostinel never touches the file of one that still runs. The folder is 0700 and
// the files 0600, written whole by a replace (platform::writeWholeFile).

#include "platform/core/Result.h"
#include "platform/core/TextEncoding.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace ostinel::recovery {

// What a recovery file holds: the document's file name (empty when untitled), the
// encoding it is saved in, and the text as the editor holds it (UTF-8, CR LF). The file is
// one line of JSON with the first three, then the text's bytes as they are: no copy of
// the text is converted on the way to the disk.
struct RecoveredText
{
    QString path;
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    bool hadBom = false;
    QByteArray utf8;
    friend bool operator==(const RecoveredText&, const RecoveredText&) = default;
};

QByteArray encodeRecovery(const RecoveredText& text);
std::optional<RecoveredText> decodeRecovery(const QByteArray& bytes);

// $XDG_STATE_HOME/Harvok/Ostinel (~/.local/state/… by default).
QString defaultRecoveryFolder();

// This program's own recovery file. Nothing is made on disk before the first write.
class RecoverySlot
{
public:
    explicit RecoverySlot(QString folder);
    ~RecoverySlot();
    RecoverySlot(const RecoverySlot&) = delete;
    RecoverySlot& operator=(const RecoverySlot&) = delete;

    platform::Result<> write(const RecoveredText& text);
    // Removes the file (the text was saved or given up); the lock stays while we live.
    void remove();
    QString path() const;

private:
    bool lock();

    QString folder_;
    QString id_;
    int lockFd_ = -1;
};

// A recovery file left by a program that is gone, locked for us while we hold it.
class Orphan
{
public:
    Orphan(QString path, int lockFd, RecoveredText text);
    ~Orphan();
    Orphan(Orphan&& other) noexcept;
    Orphan& operator=(Orphan&&) = delete;

    const QString& path() const { return path_; }
    const RecoveredText& text() const { return text_; }
    // Deletes the file and its lock: its text is restored or given up.
    void discard();

private:
    QString path_;
    int lockFd_ = -1;
    RecoveredText text_;
};

// The recovery files in `folder` whose programs are gone, oldest first. Files that cannot
// be read as recovery files are left where they are.
std::vector<Orphan> takeOrphans(const QString& folder);

} // namespace ostinel::recovery
