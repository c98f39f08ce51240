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

namespace {

// An erase followed by an insertion at the same place (the selection replaced) is one
// replacement; every other edit is one of its own.
bool replacesErase(const TextEdit& erase, const TextEdit& insert)
{
    return erase.inserted.empty() && insert.removed.empty() && erase.position == insert.position;
}

// One edit, or an erase and the insertion that replaced it, made (forward) or taken back.
void apply(EditTarget& target, const TextEdit& first, const TextEdit* second, bool forward)
{
    const std::int64_t position = first.position;
    const std::string& removed = first.removed;
    const std::string& inserted = second ? second->inserted : first.inserted;
    const std::string& gone = forward ? removed : inserted;
    const std::string& back = forward ? inserted : removed;
    if (!gone.empty() && !back.empty()) {
        target.replaceBytes(position, static_cast<std::int64_t>(gone.size()), back);
    } else if (!gone.empty()) {
        target.eraseBytes(position, static_cast<std::int64_t>(gone.size()));
    } else if (!back.empty()) {
        target.insertBytes(position, back);
    }
}

} // namespace

const UndoStep* UndoHistory::undo(EditTarget& target)
{
    if (!canUndo()) {
        return nullptr;
    }
    const UndoStep& step = steps_[--done_];
    const std::vector<TextEdit>& edits = step.edits;
    for (std::size_t i = edits.size(); i > 0; --i) {
        const TextEdit& edit = edits[i - 1];
        if (i > 1 && replacesErase(edits[i - 2], edit)) {
            apply(target, edits[i - 2], &edit, false);
            --i;
        } else {
            apply(target, edit, nullptr, false);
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
    const std::vector<TextEdit>& edits = step.edits;
    for (std::size_t i = 0; i < edits.size(); ++i) {
        if (i + 1 < edits.size() && replacesErase(edits[i], edits[i + 1])) {
            apply(target, edits[i], &edits[i + 1], true);
            ++i;
        } else {
            apply(target, edits[i], nullptr, true);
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
