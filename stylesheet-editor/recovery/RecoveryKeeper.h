#pragma once
// Keeps the recovery file of the running program up to date: a few seconds after the
// text changes, a copy of it is written away from the user-interface thread, so typing
// never waits for the disk. Saving or giving up the text removes the file.

#include "stylesheet-editor/recovery/RecoveryFiles.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

#include <functional>
#include <memory>
#include <optional>

namespace ostinel::recovery {

class RecoveryKeeper : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDelayMs = 5000;

    // `snapshot` is taken on the user-interface thread and should be cheap (the editor's
    // bytes as they are); it gives nothing while there is no unsaved text to keep.
    RecoveryKeeper(QString folder, std::function<std::optional<RecoveredText>()> snapshot,
                   QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    // The text changed: a copy is written within kDelayMs, however fast the user types.
    void textChanged();
    // The text is saved or given up: the file goes.
    void discard();
    // Writes the copy now (the delay is over, or a restored text must be kept at once).
    void writeNow();
    // Waits until every write and removal asked for so far is done.
    void waitForWrites();

    QString filePath() const;
    void setDelay(int ms) { timer_.setInterval(ms); }

signals:
    // A copy could not be written (the folder cannot be made, the disk is full): said
    // once, the first time, so the user knows the text is not protected.
    void copyFailed(const QString& folder, const QString& reason);

private:
    QString folder_;
    std::shared_ptr<RecoverySlot> slot_;
    std::atomic<bool> failureTold_{false};
    std::function<std::optional<RecoveredText>()> snapshot_;
    QTimer timer_;
    QThreadPool writer_;
};

} // namespace ostinel::recovery
