/*
 * Turns reported byte changes into undo steps on the attached UndoHistory, reading selections and
 * bytes through Document. Steps nest by a depth counter, and only the outermost endStep says
 * whether the text changed. An insert is kept as a range and noted on the next change, step end or
 * take, because its bytes exist only after noteChange returns.
 */
#include "stylesheet-editor/syntaxmemo/UndoRecorder.h"

namespace ostinel {

UndoRecorder::UndoRecorder(Document& document)
    : document_(document)
{}

void UndoRecorder::beginStep(UndoKind kind)
{
    // Only the outermost beginStep clears the flag, so changes in nested steps add up to one
    // result.
    if (stepDepth_++ == 0) {
        changedInStep_ = false;
    }
    if (history_ && !replaying_) {
        history_->beginStep(kind, document_.selection());
    }
}

bool UndoRecorder::endStep()
{
    flushPendingInsert();
    if (history_ && !replaying_ && history_->stepOpen()) {
        history_->endStep(document_.selection());
    }
    if (--stepDepth_ == 0 && changedInStep_) {
        changedInStep_ = false;
        return true;
    }
    return false;
}

bool UndoRecorder::noteChange(std::int64_t position, std::int64_t length, bool inserting)
{
    const bool opened = stepDepth_ == 0;
    if (opened) {
        beginStep(UndoKind::Unnamed);
        implicitStep_ = true;
    }
    flushPendingInsert();
    if (history_ && !replaying_) {
        if (inserting) {
            pendingInsert_ = Selection{position, position + length};
        } else {
            // Erased bytes must be read now, while they are still in the document.
            history_->noteErase(position, document_.bytes(position, position + length));
        }
    }
    // This counts even while the history is taken out, which is what lets put detect changes made
    // without it.
    ++changeCount_;
    changedInStep_ = true;
    return opened;
}

void UndoRecorder::flushPendingInsert()
{
    if (!pendingInsert_) {
        return;
    }
    const Selection range = *pendingInsert_;
    pendingInsert_.reset();
    if (history_) {
        history_->noteInsert(range.start, document_.bytes(range.start, range.end));
    }
}

std::unique_ptr<UndoHistory> UndoRecorder::take()
{
    flushPendingInsert();
    takenHistory_ = history_.get();
    // For example, taken at count 5 and put back after two unrecorded changes (count 7), the
    // history is cleared.
    changeCountAtTake_ = changeCount_;
    return std::move(history_);
}

void UndoRecorder::put(std::unique_ptr<UndoHistory> history)
{
    // Steps recorded against another text would edit the wrong bytes.
    if (history && (history.get() != takenHistory_ || changeCount_ != changeCountAtTake_)) {
        history->clear();
    }
    takenHistory_ = nullptr;
    history_ = std::move(history);
}

bool UndoRecorder::clearHistory()
{
    if (!history_) {
        return false;
    }
    history_->clear();
    return true;
}

} // namespace ostinel
