#include "stylesheet-editor/syntaxmemo/UndoHistory.h"

#include <cassert>

namespace ostinel {

void UndoHistory::beginStep(UndoKind kind, Selection before)
{
    if (depth_++ == 0) {
        open_ = UndoStep{kind, before, before, {}};
    }
}

void UndoHistory::noteInsert(std::int64_t position, std::string_view bytes)
{
    if (depth_ == 0 || bytes.empty()) {
        return;
    }
    // Consecutive insertions that continue one another (a paste arriving in pieces)
    // are kept as one edit.
    if (!open_.edits.empty()) {
        TextEdit& last = open_.edits.back();
        if (last.removed.empty() &&
            last.position + static_cast<std::int64_t>(last.inserted.size()) == position) {
            last.inserted.append(bytes);
            return;
        }
    }
    open_.edits.push_back(TextEdit{position, {}, std::string(bytes)});
}

void UndoHistory::noteErase(std::int64_t position, std::string_view bytes)
{
    if (depth_ == 0 || bytes.empty()) {
        return;
    }
    open_.edits.push_back(TextEdit{position, std::string(bytes), {}});
}

bool UndoHistory::endStep(Selection after)
{
    assert(depth_ > 0);
    if (depth_ == 0 || --depth_ > 0) {
        return false;
    }
    if (open_.edits.empty()) {
        return false;
    }
    open_.after = after;
    steps_.resize(done_);
    steps_.push_back(std::move(open_));
    open_ = UndoStep{};
    done_ = steps_.size();
    return true;
}

std::optional<UndoKind> UndoHistory::nextUndoKind() const
{
    if (!canUndo()) {
        return std::nullopt;
    }
    return undoStep(0).kind;
}

std::optional<UndoKind> UndoHistory::nextRedoKind() const
{
    if (!canRedo()) {
        return std::nullopt;
    }
    return redoStep(0).kind;
}

const UndoStep* UndoHistory::undo(EditTarget& target)
{
    if (!canUndo()) {
        return nullptr;
    }
    const UndoStep& step = steps_[--done_];
    for (auto it = step.edits.rbegin(); it != step.edits.rend(); ++it) {
        if (!it->inserted.empty()) {
            target.eraseBytes(it->position, static_cast<std::int64_t>(it->inserted.size()));
        }
        if (!it->removed.empty()) {
            target.insertBytes(it->position, it->removed);
        }
    }
    return &step;
}

const UndoStep* UndoHistory::redo(EditTarget& target)
{
    if (!canRedo()) {
        return nullptr;
    }
    const UndoStep& step = steps_[done_++];
    for (const TextEdit& edit : step.edits) {
        if (!edit.removed.empty()) {
            target.eraseBytes(edit.position, static_cast<std::int64_t>(edit.removed.size()));
        }
        if (!edit.inserted.empty()) {
            target.insertBytes(edit.position, edit.inserted);
        }
    }
    return &step;
}

namespace {

bool groupsRuns(UndoKind kind)
{
    return kind == UndoKind::Typing || kind == UndoKind::Deletion;
}

} // namespace

std::size_t UndoHistory::undoGroupLength() const
{
    if (!canUndo()) {
        return 0;
    }
    const UndoKind kind = undoStep(0).kind;
    std::size_t n = 1;
    if (!groupsRuns(kind)) {
        return n;
    }
    // An older step joins while it is of the same kind and ended where the newer one began.
    while (n < undoCount() && undoStep(n).kind == kind &&
           undoStep(n).after == undoStep(n - 1).before) {
        ++n;
    }
    return n;
}

std::size_t UndoHistory::redoGroupLength() const
{
    if (!canRedo()) {
        return 0;
    }
    const UndoKind kind = redoStep(0).kind;
    std::size_t n = 1;
    if (!groupsRuns(kind)) {
        return n;
    }
    while (n < redoCount() && redoStep(n).kind == kind &&
           redoStep(n).before == redoStep(n - 1).after) {
        ++n;
    }
    return n;
}

void UndoHistory::clear()
{
    steps_.clear();
    done_ = 0;
    // A step being recorded goes on recording into the emptied history.
    open_.edits.clear();
}

} // namespace ostinel
