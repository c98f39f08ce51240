#include "stylesheet-editor/syntaxmemo/UndoHistory.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ostinel;

namespace {

// A document that is a plain byte string: edits go in exactly as the widget would make them.
struct Text : EditTarget
{
    std::string bytes;
    int changes = 0; // changes of the document, a replacement counting one
    void eraseBytes(std::int64_t position, std::int64_t length) override
    {
        bytes.erase(static_cast<std::size_t>(position), static_cast<std::size_t>(length));
        ++changes;
    }
    void insertBytes(std::int64_t position, std::string_view b) override
    {
        bytes.insert(static_cast<std::size_t>(position), b);
        ++changes;
    }
    void replaceBytes(std::int64_t position, std::int64_t length, std::string_view b) override
    {
        bytes.replace(static_cast<std::size_t>(position), static_cast<std::size_t>(length), b);
        ++changes;
    }
};

// Drives a history and a text together, as the widget does: each edit goes to both.
struct Editor
{
    Text text;
    UndoHistory history;
    Selection sel;

    void insert(UndoKind kind, std::int64_t at, std::string_view s)
    {
        history.beginStep(kind, sel);
        history.noteInsert(at, s);
        text.insertBytes(at, s);
        sel = {at + static_cast<std::int64_t>(s.size()), at + static_cast<std::int64_t>(s.size())};
        history.endStep(sel);
    }
    void erase(UndoKind kind, std::int64_t at, std::int64_t n)
    {
        history.beginStep(kind, sel);
        history.noteErase(at, text.bytes.substr(static_cast<std::size_t>(at), n));
        text.eraseBytes(at, n);
        sel = {at, at};
        history.endStep(sel);
    }
    void type(std::string_view s)
    {
        for (char c : s) {
            insert(UndoKind::Typing, sel.end, std::string_view(&c, 1));
        }
    }
};

} // namespace

TEST(UndoHistory, EachTypedCharacterIsOneStepWithItsSelections)
{
    Editor e;
    e.type("abc");
    ASSERT_EQ(e.history.undoCount(), 3u);
    EXPECT_EQ(e.history.nextUndoKind(), UndoKind::Typing);
    EXPECT_EQ(e.history.nextRedoKind(), std::nullopt);
    EXPECT_EQ(e.history.undoStep(0).before, (Selection{2, 2}));
    EXPECT_EQ(e.history.undoStep(0).after, (Selection{3, 3}));
    EXPECT_EQ(e.history.undoStep(2).before, (Selection{0, 0}));

    const UndoStep* undone = e.history.undo(e.text);
    ASSERT_NE(undone, nullptr);
    EXPECT_EQ(undone->before, (Selection{2, 2}));
    EXPECT_EQ(e.text.bytes, "ab");
    EXPECT_EQ(e.history.nextRedoKind(), UndoKind::Typing);
    e.history.undo(e.text);
    e.history.undo(e.text);
    EXPECT_EQ(e.text.bytes, "");
    EXPECT_EQ(e.history.undo(e.text), nullptr);
    EXPECT_EQ(e.history.nextUndoKind(), std::nullopt);

    e.history.redo(e.text);
    e.history.redo(e.text);
    EXPECT_EQ(e.text.bytes, "ab");
    EXPECT_EQ(e.history.undoCount(), 2u);
    EXPECT_EQ(e.history.redoCount(), 1u);
}

TEST(UndoHistory, StepWithSeveralEditsIsReversedInOrder)
{
    // Typing "X" over the selection "bc" of "abcd": one step, an erase then an insert.
    Editor e;
    e.text.bytes = "abcd";
    e.sel = {1, 3};
    e.history.beginStep(UndoKind::Typing, e.sel);
    e.history.noteErase(1, "bc");
    e.text.eraseBytes(1, 2);
    e.history.noteInsert(1, "X");
    e.text.insertBytes(1, "X");
    EXPECT_TRUE(e.history.endStep({2, 2}));
    EXPECT_EQ(e.text.bytes, "aXd");

    const UndoStep* step = e.history.undo(e.text);
    EXPECT_EQ(e.text.bytes, "abcd");
    EXPECT_EQ(step->before, (Selection{1, 3}));
    e.history.redo(e.text);
    EXPECT_EQ(e.text.bytes, "aXd");

    // Block indent of three lines: three inserts in one step, undone back to front.
    Editor b;
    b.text.bytes = "a\r\nb\r\nc";
    b.history.beginStep(UndoKind::Unnamed, {0, 7});
    for (std::int64_t at : {0, 4, 8}) {
        b.history.noteInsert(at, " ");
        b.text.insertBytes(at, " ");
    }
    b.history.endStep({0, 10});
    EXPECT_EQ(b.text.bytes, " a\r\n b\r\n c");
    b.history.undo(b.text);
    EXPECT_EQ(b.text.bytes, "a\r\nb\r\nc");
    b.history.redo(b.text);
    EXPECT_EQ(b.text.bytes, " a\r\n b\r\n c");
}

// A stretch replaced (a paste over a selection, "Заменить все") goes back and forth as one
// change: an editor lays out a long line once per change. Edits at different places stay
// changes of their own.
TEST(UndoHistory, AReplacedStretchIsUndoneAndRedoneAsOneChange)
{
    struct Edit
    {
        bool erase;
        std::int64_t at;
        std::string_view bytes;
    };
    const struct
    {
        const char* name;
        std::vector<Edit> edits;
        const char* after;
        int changes;
    } rows[] = {
        {"replaced", {{true, 1, "bcd"}, {false, 1, "XY"}}, "aXYe", 1},
        {"erased then inserted elsewhere", {{true, 1, "b"}, {false, 2, "Z"}}, "acZde", 2},
        {"inserted then erased", {{false, 1, "Q"}, {true, 1, "Q"}}, "abcde", 2},
        {"two replacements", {{true, 0, "a"}, {false, 0, "A"}, {true, 4, "e"}, {false, 4, "E"}},
         "AbcdE", 2},
    };
    for (const auto& row : rows) {
        Editor e;
        e.text.bytes = "abcde";
        e.history.beginStep(UndoKind::Paste, {0, 0});
        for (const Edit& edit : row.edits) {
            if (edit.erase) {
                e.history.noteErase(edit.at, edit.bytes);
                e.text.eraseBytes(edit.at, std::int64_t(edit.bytes.size()));
            } else {
                e.history.noteInsert(edit.at, edit.bytes);
                e.text.insertBytes(edit.at, edit.bytes);
            }
        }
        e.history.endStep({0, 0});
        ASSERT_EQ(e.text.bytes, row.after) << row.name;
        e.text.changes = 0;
        e.history.undo(e.text);
        EXPECT_EQ(e.text.bytes, "abcde") << row.name;
        EXPECT_EQ(e.text.changes, row.changes) << row.name;
        e.text.changes = 0;
        e.history.redo(e.text);
        EXPECT_EQ(e.text.bytes, row.after) << row.name;
        EXPECT_EQ(e.text.changes, row.changes) << row.name;
    }
}

TEST(UndoHistory, NestedAndEmptyStepsAndNewStepsDropRedo)
{
    Editor e;
    // A nested step joins the outer one and keeps its kind.
    e.history.beginStep(UndoKind::Paste, {0, 0});
    e.history.beginStep(UndoKind::Typing, {0, 0});
    e.history.noteInsert(0, "ab");
    EXPECT_FALSE(e.history.endStep({2, 2}));
    e.history.noteInsert(2, "cd"); // continues the insertion: kept as one edit
    EXPECT_TRUE(e.history.endStep({4, 4}));
    e.text.bytes = "abcd";
    ASSERT_EQ(e.history.undoCount(), 1u);
    EXPECT_EQ(e.history.nextUndoKind(), UndoKind::Paste);
    EXPECT_EQ(e.history.undoStep(0).edits.size(), 1u);

    // A step without edits records nothing.
    e.history.beginStep(UndoKind::Cut, {0, 0});
    EXPECT_FALSE(e.history.endStep({0, 0}));
    EXPECT_EQ(e.history.undoCount(), 1u);

    e.history.undo(e.text);
    EXPECT_TRUE(e.history.canRedo());
    e.sel = {0, 0};
    e.insert(UndoKind::Unnamed, 0, "z");
    EXPECT_FALSE(e.history.canRedo());
    EXPECT_EQ(e.history.undoCount(), 1u);

    e.history.clear();
    EXPECT_FALSE(e.history.canUndo());
    EXPECT_FALSE(e.history.canRedo());
}

TEST(UndoHistory, GroupsRunsOfTypingAndDeletingThatFollowOnFromEachOther)
{
    Editor e;
    e.type("ab");
    e.sel = {0, 0}; // the caret moves before the third letter
    e.type("c");
    EXPECT_EQ(e.text.bytes, "cab");
    EXPECT_EQ(e.history.undoGroupLength(), 1u);
    e.history.undo(e.text);
    EXPECT_EQ(e.history.undoGroupLength(), 2u);
    e.history.undo(e.text);
    e.history.undo(e.text);
    EXPECT_EQ(e.history.undoGroupLength(), 0u);
    EXPECT_EQ(e.history.redoGroupLength(), 2u);
    e.history.redo(e.text);
    e.history.redo(e.text);
    EXPECT_EQ(e.history.redoGroupLength(), 1u);

    // Kinds do not mix; deletions by Backspace group like typing.
    Editor d;
    d.type("xyz");
    d.erase(UndoKind::Deletion, 2, 1);
    d.erase(UndoKind::Deletion, 1, 1);
    EXPECT_EQ(d.history.undoGroupLength(), 2u);
    d.history.undo(d.text);
    d.history.undo(d.text);
    EXPECT_EQ(d.history.undoGroupLength(), 3u);

    // Any other kind is a group of its own, even in a run.
    Editor p;
    p.insert(UndoKind::Paste, 0, "1");
    p.insert(UndoKind::Paste, 1, "2");
    EXPECT_EQ(p.history.undoGroupLength(), 1u);
    p.insert(UndoKind::Unnamed, 2, "3");
    p.insert(UndoKind::Unnamed, 3, "4");
    EXPECT_EQ(p.history.undoGroupLength(), 1u);
}
