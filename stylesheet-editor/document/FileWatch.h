#pragma once
// Watches the file of a DocumentState on disk and reports when it is no longer as the
// state last loaded or saved it: changed, replaced or deleted by another program. It asks
// nothing and changes nothing; what a change means is the document's to decide.
//
// The folder is watched too: a program that saves by renaming a new file over the old
// one replaces the file watched, and the watch on it ends. A notice is looked at only
// once the file has been quiet for kSettleMs, so programs that save in several steps are
// done by then; the stamp (size, modification time, inode) confirms it.

#include "platform/core/FileStamp.h"

#include <QObject>

class QFileSystemWatcher;
class QTimer;

namespace ostinel::document {

class DocumentState;

class FileWatch : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSettleMs = 250;

    // Follows `state`'s path and stamp from now on.
    explicit FileWatch(const DocumentState& state, QObject* parent = nullptr);

    // Looks at the file now instead of waiting for a notice.
    void check();
    // This state of the file was dealt with: it is not reported again (a later change is).
    void markSeen(const platform::FileStamp& stamp) { seen_ = stamp; }

signals:
    // The file is not as the state knows it: `now` is its stamp (`exists` false: deleted).
    void changedOnDisk(const platform::FileStamp& now);

private:
    // The state names another file or a new stamp: watch that, and forget what was seen.
    void follow();
    void watch(const QString& path);

    const DocumentState& state_;
    platform::FileStamp seen_;
    QFileSystemWatcher* watcher_;
    QTimer* settle_;
};

} // namespace ostinel::document
