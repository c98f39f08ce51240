#pragma once
// How the editor's changes become undo steps, kept apart from the widget so it can be
// tested alone (plain C++, like UndoHistory).
//
// The editor opens a step around every editing action (beginStep/endStep) and reports
// every change of its bytes just before it happens (noteChange). Inserted bytes are read
// once they are in (the change is reported before they exist), deleted ones while they
// are still there. A change reported with no step open (one of the underlying editor's
// own commands) opens an unnamed step of its own, which the editor closes once the
// command is done. Undo, redo and replacing the whole text go unrecorded (Unrecorded).
//
// The history can be taken out (nothing is recorded meanwhile) and put back; a history
// put back after the text changed without it no longer fits the text and is emptied.

#include "stylesheet-editor/syntaxmemo/UndoHistory.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace ostinel {

class UndoRecorder
{
public:
    // What the recorder reads from the document it records.
    class Document
    {
    public:
        virtual ~Document() = default;
        // The selection in editor positions.
        virtual Selection selection() const = 0;
        // The bytes in [start, end).
        virtual std::string bytes(std::int64_t start, std::int64_t end) const = 0;
    };

    explicit UndoRecorder(Document& document);

    void beginStep(UndoKind kind);
    // True when this closed the outermost step and the text changed during it: the
    // moment to tell that the text and the history changed.
    bool endStep();
    // Before `length` bytes at `position` are inserted (or erased). True when no step was
    // open and an unnamed one was opened for the change: once the command that made the
    // change is done, the caller closes it with endStep if takeImplicitStep says so.
    bool noteChange(std::int64_t position, std::int64_t length, bool inserting);
    // True once for the step noteChange opened.
    bool takeImplicitStep() { return std::exchange(implicitStep_, false); }
    // The text counts as changed in the open step even without a reported change (the
    // whole text replaced by the same text).
    void markChanged() { changedInStep_ = true; }

    // Changes made while one of these lives are not recorded.
    class Unrecorded
    {
    public:
        explicit Unrecorded(UndoRecorder& recorder)
            : recorder_(recorder)
        {
            recorder_.replaying_ = true;
        }
        ~Unrecorded() { recorder_.replaying_ = false; }
        Unrecorded(const Unrecorded&) = delete;
        Unrecorded& operator=(const Unrecorded&) = delete;

    private:
        UndoRecorder& recorder_;
    };

    // Null while taken out.
    UndoHistory* history() { return history_.get(); }
    const UndoHistory* history() const { return history_.get(); }
    std::unique_ptr<UndoHistory> take();
    void put(std::unique_ptr<UndoHistory> history);
    // Empties the attached history; false when none is attached.
    bool clearHistory();

private:
    void flushPendingInsert();

    Document& document_;
    std::unique_ptr<UndoHistory> history_ = std::make_unique<UndoHistory>();
    const UndoHistory* takenHistory_ = nullptr; // identity of the history taken out
    std::uint64_t changeCount_ = 0;
    std::uint64_t changeCountAtTake_ = 0;
    int stepDepth_ = 0;
    bool replaying_ = false;
    bool implicitStep_ = false;
    bool changedInStep_ = false;
    std::optional<Selection> pendingInsert_; // bytes gone in, not yet noted in the history
};

} // namespace ostinel
