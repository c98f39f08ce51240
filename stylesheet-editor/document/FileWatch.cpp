/*
 * Watches the state's file and its folder, and restarts a single-shot timer on each notice, so
 * check runs only once the notices have stopped for kSettleMs. follow resets seen_ and re-arms the
 * watch whenever the state's path or stamp changes or the state settles. check compares the file's
 * current stamp with the state's and with seen_, and emits changedOnDisk only when it matches
 * neither.
 */
#include "stylesheet-editor/document/FileWatch.h"

#include "stylesheet-editor/document/DocumentState.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace ostinel::document {

FileWatch::FileWatch(const DocumentState& state, QObject* parent)
    : QObject(parent)
    , state_(state)
    , watcher_(new QFileSystemWatcher(this))
    , settle_(new QTimer(this))
{
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMs);
    connect(settle_, &QTimer::timeout, this, &FileWatch::check);
    // Each notice restarts the timer, so a burst of writes gives one check, after the last of
    // them.
    connect(watcher_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    connect(&state, &DocumentState::pathChanged, this, &FileWatch::follow);
    connect(&state, &DocumentState::stampChanged, this, &FileWatch::follow);
    connect(&state, &DocumentState::settled, this, &FileWatch::follow);
    follow();
}

void FileWatch::follow()
{
    seen_ = state_.stamp();
    watch(state_.path());
}

void FileWatch::watch(const QString& path)
{
    // Everything watched is dropped first, so at most one file and its folder are watched at a
    // time.
    if (const QStringList watched = watcher_->files() + watcher_->directories();
        !watched.isEmpty()) {
        watcher_->removePaths(watched);
    }
    if (path.isEmpty()) {
        return;
    }
    const QFileInfo info(path);
    watcher_->addPath(info.absolutePath());
    // A missing file is watched through its folder only; check calls watch again, which adds the
    // file once it exists.
    if (info.exists()) {
        watcher_->addPath(path);
    }
}

void FileWatch::check()
{
    const QString path = state_.path();
    if (path.isEmpty()) {
        return;
    }
    const platform::FileStamp now = platform::fileStamp(path);
    // A file renamed over the old one is a new file to watch.
    watch(path);
    // A stamp equal to seen_ was already reported or marked as dealt with, so it is not reported
    // twice.
    if (now == state_.stamp() || now == seen_) {
        return;
    }
    emit changedOnDisk(now);
}

} // namespace ostinel::document
