#include "stylesheet-editor/recovery/RecoveryKeeper.h"

namespace ostinel::recovery {

RecoveryKeeper::RecoveryKeeper(QString folder,
                               std::function<std::optional<RecoveredText>()> snapshot,
                               QObject* parent)
    : QObject(parent)
    , folder_(folder)
    , slot_(std::make_shared<RecoverySlot>(std::move(folder)))
    , snapshot_(std::move(snapshot))
{
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    // One thread: the writes and removals happen in the order they were asked for.
    writer_.setMaxThreadCount(1);
}

RecoveryKeeper::~RecoveryKeeper()
{
    writer_.waitForDone();
}

void RecoveryKeeper::textChanged()
{
    // Not restarted by later changes: steady typing must not put the copy off for ever.
    if (!timer_.isActive()) {
        timer_.start();
    }
}

void RecoveryKeeper::writeNow()
{
    timer_.stop();
    std::optional<RecoveredText> taken = snapshot_();
    if (!taken) {
        discard();
        return;
    }
    writer_.start([this, slot = slot_, copy = std::move(*taken)] {
        // A copy that cannot be written leaves the last one; the next change tries again.
        const platform::Result<> written = slot->write(copy);
        if (!written && !failureTold_.exchange(true)) {
            // The keeper outlives its writes (its destructor waits for them).
            QMetaObject::invokeMethod(
                this, [this, reason = written.error()] { emit copyFailed(folder_, reason); },
                Qt::QueuedConnection);
        }
    });
}

void RecoveryKeeper::discard()
{
    timer_.stop();
    writer_.start([slot = slot_] { slot->remove(); });
}

void RecoveryKeeper::waitForWrites()
{
    writer_.waitForDone();
}

QString RecoveryKeeper::filePath() const
{
    return slot_->path();
}

} // namespace ostinel::recovery
