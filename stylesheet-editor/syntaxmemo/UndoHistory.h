#pragma once
// The editor's own undo history, kept apart from the widget so it can be tested alone.
//
// A step is what the user sees as one editing action (one typed character, one deletion,
// one paste, one insertion by the program, one block indent). It holds the byte-level
// edits that made it, its kind, and the selection in effect when it began and when it
// ended. Edits are placed by byte offsets into the document (UTF-8), as the widget keeps
// it; selections are in the editor's positions (characters, a line break counting one),
// taken when the step began and ended, so they can be compared and reported as they were.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostinel {

// The named kinds come first, in the order of the caption words that name them: the six
// of the Undo captions, then the layout commands Format and Minify.
enum class UndoKind { DragDrop, Typing, Deletion, Paste, Cut, Template, Format, Minify, Unnamed };

struct Selection
{
    std::int64_t start = 0;
    std::int64_t end = 0;
    friend bool operator==(const Selection&, const Selection&) = default;
};

// One change of the bytes at `position`: `removed` went out, `inserted` came in.
struct TextEdit
{
    std::int64_t position = 0;
    std::string removed;
    std::string inserted;
};

struct UndoStep
{
    UndoKind kind = UndoKind::Unnamed;
    Selection before;
    Selection after;
    std::vector<TextEdit> edits; // in the order they were made
};

// What the history changes when it undoes or redoes a step.
class EditTarget
{
public:
    virtual ~EditTarget() = default;
    virtual void eraseBytes(std::int64_t position, std::int64_t length) = 0;
    virtual void insertBytes(std::int64_t position, std::string_view bytes) = 0;
    // `length` bytes at `position` replaced by `bytes` in one change. A step that replaced
    // a stretch (a paste over a selection, "Заменить все") is undone and redone this way:
    // an editor lays out a long line once for the change instead of once per half of it.
    virtual void replaceBytes(std::int64_t position, std::int64_t length, std::string_view bytes)
    {
        eraseBytes(position, length);
        insertBytes(position, bytes);
    }
};

class UndoHistory
{
public:
    // Opens a step; edits noted until the matching endStep belong to it. Nested opens
    // join the outer step, whose kind and starting selection stay.
    void beginStep(UndoKind kind, Selection before);
    bool stepOpen() const { return depth_ > 0; }
    void noteInsert(std::int64_t position, std::string_view bytes);
    void noteErase(std::int64_t position, std::string_view bytes);
    // Closes the step. The outermost close records it when it holds any edit (which
    // drops every step that could have been redone) and returns true then.
    bool endStep(Selection after);

    bool canUndo() const { return undoCount() > 0; }
    bool canRedo() const { return redoCount() > 0; }
    std::size_t undoCount() const { return done_; }
    std::size_t redoCount() const { return steps_.size() - done_; }

    // Kind of the step that undo (redo) acts on next, or nothing.
    std::optional<UndoKind> nextUndoKind() const;
    std::optional<UndoKind> nextRedoKind() const;

    // The i-th step undo would reverse (0 = next), the i-th step redo would re-apply.
    const UndoStep& undoStep(std::size_t i) const { return steps_[done_ - 1 - i]; }
    const UndoStep& redoStep(std::size_t i) const { return steps_[done_ + i]; }

    // Reverses (re-applies) one step on the target and returns it, so the caller can
    // restore its selection; nothing when there is nothing to undo (redo).
    const UndoStep* undo(EditTarget& target);
    const UndoStep* redo(EditTarget& target);

    // How many steps a grouped undo (redo) takes: a run of typing or deleting whose
    // steps follow on from one another without the selection moving in between, or a
    // single step of any other kind; 0 when there is nothing to undo (redo).
    std::size_t undoGroupLength() const;
    std::size_t redoGroupLength() const;

    void clear();

private:
    std::vector<UndoStep> steps_;
    std::size_t done_ = 0; // steps_[0, done_) are applied
    UndoStep open_;
    int depth_ = 0;
};

} // namespace ostinel
