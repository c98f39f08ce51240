// How changes reported by the editor become undo steps, on a plain byte string.

#include "stylesheet-editor/syntaxmemo/UndoRecorder.h"

#include <gtest/gtest.h>

using namespace ostinel;

namespace {

// A document as the editor reports it: every change is noted before it is made.
struct Document : UndoRecorder::Document
{
    std::string text;
    Selection sel;
    UndoRecorder recorder{*this};

    Selection selection() const override { return sel; }
    std::string bytes(std::int64_t start, std::int64_t end) const override
    {
        return text.substr(std::size_t(start), std::size_t(end - start));
    }

    // True when no step was open (see noteChange).
    bool insert(std::int64_t at, const std::string& s)
    {
        const bool opened = recorder.noteChange(at, std::int64_t(s.size()), true);
        text.insert(std::size_t(at), s);
        sel = {at + std::int64_t(s.size()), at + std::int64_t(s.size())};
        return opened;
    }
    bool erase(std::int64_t at, std::int64_t length)
    {
        const bool opened = recorder.noteChange(at, length, false);
        text.erase(std::size_t(at), std::size_t(length));
        sel = {at, at};
        return opened;
    }
};

} // namespace

TEST(UndoRecorder, AStepHoldsItsEditsWithTheirBytesAndSelections)
{
    Document d;
    d.text = "color";
    d.sel = {0, 5};
    d.recorder.beginStep(UndoKind::Paste);
    d.recorder.beginStep(UndoKind::Typing); // nested: joins the outer step
    EXPECT_FALSE(d.erase(0, 5));
    // The inserted bytes are read once they are in, after the next change or the end.
    EXPECT_FALSE(d.insert(0, "fill"));
    EXPECT_FALSE(d.recorder.endStep()); // the inner end says nothing
    EXPECT_TRUE(d.recorder.endStep());

    const UndoHistory& h = *d.recorder.history();
    ASSERT_EQ(h.undoCount(), 1u);
    const UndoStep& step = h.undoStep(0);
    EXPECT_EQ(step.kind, UndoKind::Paste);
    EXPECT_EQ(step.before, (Selection{0, 5}));
    EXPECT_EQ(step.after, (Selection{4, 4}));
    ASSERT_EQ(step.edits.size(), 2u);
    EXPECT_EQ(step.edits[0].removed, "color");
    EXPECT_EQ(step.edits[1].inserted, "fill");

    // A step without a change records nothing and has nothing to tell.
    d.recorder.beginStep(UndoKind::Typing);
    EXPECT_FALSE(d.recorder.endStep());
    EXPECT_EQ(h.undoCount(), 1u);
}

TEST(UndoRecorder, AChangeNobodyAnnouncedIsAnUnnamedStepOfItsOwn)
{
    Document d;
    EXPECT_TRUE(d.insert(0, "ab"));
    EXPECT_FALSE(d.insert(2, "c")); // the same command goes on: the same step
    ASSERT_TRUE(d.recorder.takeImplicitStep());
    EXPECT_FALSE(d.recorder.takeImplicitStep());
    EXPECT_TRUE(d.recorder.endStep());

    const UndoHistory& h = *d.recorder.history();
    ASSERT_EQ(h.undoCount(), 1u);
    EXPECT_EQ(h.undoStep(0).kind, UndoKind::Unnamed);
    std::string inserted; // both changes, however the history joins them
    for (const TextEdit& edit : h.undoStep(0).edits) {
        inserted += edit.inserted;
    }
    EXPECT_EQ(inserted, "abc");
}

TEST(UndoRecorder, ChangesWhileUnrecordedAreToldButNotRecorded)
{
    Document d;
    {
        const UndoRecorder::Unrecorded replacing(d.recorder);
        d.recorder.beginStep(UndoKind::Unnamed);
        d.insert(0, "whole text");
        EXPECT_TRUE(d.recorder.endStep());
    }
    EXPECT_FALSE(d.recorder.history()->canUndo());

    // The same text put in again still counts as a change when marked so.
    {
        const UndoRecorder::Unrecorded replacing(d.recorder);
        d.recorder.beginStep(UndoKind::Unnamed);
        d.recorder.markChanged();
        EXPECT_TRUE(d.recorder.endStep());
    }
}

TEST(UndoRecorder, AHistoryPutBackFitsOnlyTheTextItWasTakenFrom)
{
    const auto typed = [](Document& d) {
        d.recorder.beginStep(UndoKind::Typing);
        d.insert(std::int64_t(d.text.size()), "x");
        d.recorder.endStep();
    };
    Document d;
    typed(d);

    // Taken out and put back with the text unchanged: undo is as it was.
    std::unique_ptr<UndoHistory> taken = d.recorder.take();
    EXPECT_EQ(d.recorder.history(), nullptr);
    EXPECT_FALSE(d.recorder.clearHistory());
    typed(d); // nothing is recorded meanwhile...
    d.recorder.put(std::move(taken));
    // ...but the text changed, so the history no longer fits it and is emptied.
    EXPECT_FALSE(d.recorder.history()->canUndo());

    typed(d);
    taken = d.recorder.take();
    d.recorder.put(std::move(taken));
    EXPECT_EQ(d.recorder.history()->undoCount(), 1u);

    // Another history than the one taken out is emptied too.
    auto other = std::make_unique<UndoHistory>();
    other->beginStep(UndoKind::Typing, {});
    other->noteInsert(0, "y");
    other->endStep({});
    taken = d.recorder.take();
    d.recorder.put(std::move(other));
    EXPECT_FALSE(d.recorder.history()->canUndo());

    EXPECT_TRUE(d.recorder.clearHistory());
}
