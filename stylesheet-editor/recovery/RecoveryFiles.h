#pragma once
// The private files that keep the unsaved text of a running Ostinel, so that a kill, a
// crash, a power cut or a logout does not lose it.
//
// Each running program owns one file, named after it and held by a lock on a file beside
// it for as long as the program lives; the system drops the lock when the process goes,
// however it goes. A file whose lock can be taken belongs to a program that is gone; a
// second Ostinel never touches the file of one that still runs. The folder is 0700 and
// the files 0600, written whole by a replace (platform::writeWholeFile).

#include "platform/core/LineBreak.h"
#include "platform/core/Result.h"
#include "platform/core/TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ostinel::recovery {

// The preview's page as its editor left it unsaved: the page's path, how its file is
// written, and the text as the editor holds it.
struct RecoveredPage
{
    QString path;
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    bool hadBom = false;
    platform::LineBreak lineBreak = platform::LineBreak::CrLf;
    QByteArray utf8;
    friend bool operator==(const RecoveredPage&, const RecoveredPage&) = default;
};

// What a recovery file holds: the document's file name (empty when untitled), the
// encoding and line break it is saved with, and the text as the editor holds it (UTF-8,
// CR LF); whether the stylesheet itself had changes (a copy may keep only the page's);
// and the page's unsaved text. The file is one line of JSON with all but the texts, then
// the texts' bytes as they are: no copy of a text is converted on the way to the disk.
struct RecoveredText
{
    QString path;
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    bool hadBom = false;
    QByteArray utf8;
    platform::LineBreak lineBreak = platform::LineBreak::CrLf;
    bool cssModified = true;
    std::optional<RecoveredPage> page;
    friend bool operator==(const RecoveredText&, const RecoveredText&) = default;
};

QByteArray encodeRecovery(const RecoveredText& text);
std::optional<RecoveredText> decodeRecovery(const QByteArray& bytes);

// The first line of a recovery file, read without the texts behind it.
struct RecoveryHeader
{
    RecoveredText text; // the names and encodings; the texts are empty
    qint64 cssBytes = 0;
    qint64 pageBytes = 0;
};
std::optional<RecoveryHeader> decodeRecoveryHeader(QByteArrayView line);

// Beyond this a copy's text is not taken back, as the editors refuse such files.
inline constexpr qint64 kMaxRecoveredBytes = qint64(256) * 1024 * 1024;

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

// A recovery file left by a program that is gone, locked for us while we hold it. Only
// its first line is read until the user wants the text back (readText).
class Orphan
{
public:
    Orphan(QString path, int lockFd, RecoveryHeader header);
    ~Orphan();
    Orphan(Orphan&& other) noexcept;
    Orphan& operator=(Orphan&&) = delete;

    const QString& path() const { return path_; }
    // The names and encodings; the texts are read by readText.
    const RecoveredText& text() const { return header_.text; }
    // The whole copy, read now; a file that changed or cannot be read gives nothing.
    std::optional<RecoveredText> readText() const;
    // Deletes the file and its lock: its text is restored or given up.
    void discard();
    // Renames the file to `<name>.bad`, out of the way of every later start; returns the
    // new path.
    QString setAside();

private:
    QString path_;
    int lockFd_ = -1;
    RecoveryHeader header_;
};

// The recovery files in `folder` whose programs are gone, oldest first. A file that is no
// recovery file (empty, junk, cut short, larger than kMaxRecoveredBytes, not a regular file
// or a symbolic link) is renamed to `<name>.bad` once, and its new path added to `setAside`.
std::vector<Orphan> takeOrphans(const QString& folder, QStringList* setAside = nullptr);

} // namespace ostinel::recovery
