// The colour list commands on entries and selection, and how rows are painted.

#include "gradient/core/ColourList.h"
#include "platform/desktop/QtColour.h"

#include <gtest/gtest.h>

using namespace gradient;

namespace {

// Sets the selection exactly as given, with no range check, so a test can start from any state,
// including -1 for no selection.
ColourList make(std::initializer_list<const char*> entries, int selected)
{
    ColourList list;
    for (const char* e : entries) {
        list.entries << QString::fromLatin1(e);
    }
    list.selected = selected;
    return list;
}

} // namespace

TEST(ColourListEntries, AddingWritesLowerCaseAndChangingUpperCase)
{
    EXPECT_EQ(startingEntries(), QStringList({"0000ff", "00ff00", "ff0000"}));
    // The packed value has red in its low byte, so pure red reads 0x0000FF, the opposite byte
    // order to the hex text "ff0000".
    EXPECT_EQ(platform::colourRefOf(QColor(255, 0, 0)), 0x0000FFu);
    EXPECT_EQ(addedEntry(QColor(255, 0, 0)), QStringLiteral("ff0000"));
    EXPECT_EQ(changedEntry(QColor(255, 0, 0)), QStringLiteral("FF0000"));
    EXPECT_EQ(addedEntry(QColor(0x0a, 0xbc, 0x01)), QStringLiteral("0abc01"));
    EXPECT_EQ(changedEntry(QColor(0x0a, 0xbc, 0x01)), QStringLiteral("0ABC01"));

    // Appending to a list with no selection selects the new entry, which is the last one: index 1
    // here.
    ColourList list = make({"0000ff"}, -1);
    appendEntry(list, QStringLiteral("ff0000"));
    EXPECT_EQ(list.entries, QStringList({"0000ff", "ff0000"}));
    EXPECT_EQ(list.selected, 1);
}

TEST(ColourListCommands, NeedASelectionAndLeaveTheListAsItWasWithout)
{
    using Command = ListChange (*)(ColourList&);
    // The lambda captures nothing, so it converts to the same function pointer type as the three
    // commands beside it.
    const Command commands[] = {&deleteSelected, &moveSelectedUp, &moveSelectedDown,
                                [](ColourList& l) { return replaceSelected(l, "FF0000"); }};
    for (const Command command : commands) {
        // Each list is a fresh copy per pass, so a command that wrongly changed one list cannot
        // leak into the next run. Both a non-empty and an empty list must report NoSelection.
        for (ColourList list : {make({"0000ff", "00ff00"}, -1), make({}, -1)}) {
            const ColourList before = list;
            EXPECT_EQ(command(list), ListChange::NoSelection);
            EXPECT_EQ(list.entries, before.entries);
            EXPECT_EQ(list.selected, -1);
        }
    }
}

TEST(ColourListCommands, DeleteSelectsTheEntryBefore)
{
    // There is no entry before index 0, so deleting it leaves -1 rather than selecting the new
    // first entry.
    ColourList first = make({"a", "b", "c"}, 0);
    EXPECT_EQ(deleteSelected(first), ListChange::Changed);
    EXPECT_EQ(first.entries, QStringList({"b", "c"}));
    EXPECT_EQ(first.selected, -1) << "after removing the first entry none is selected";

    ColourList third = make({"a", "b", "c"}, 2);
    deleteSelected(third);
    EXPECT_EQ(third.entries, QStringList({"a", "b"}));
    EXPECT_EQ(third.selected, 1);

    // Deleting the sole entry leaves the list empty; the selection afterwards is not checked here.
    ColourList only = make({"a"}, 0);
    deleteSelected(only);
    EXPECT_TRUE(only.entries.isEmpty());
}

TEST(ColourListCommands, MovesCarryTheSelectionAndStopAtTheEnds)
{
    ColourList list = make({"a", "b", "c"}, 1);
    EXPECT_EQ(moveSelectedUp(list), ListChange::Changed);
    EXPECT_EQ(list.entries, QStringList({"b", "a", "c"}));
    EXPECT_EQ(list.selected, 0);
    // At the top the move reports Unchanged and leaves the order as it was.
    EXPECT_EQ(moveSelectedUp(list), ListChange::Unchanged);
    EXPECT_EQ(list.entries, QStringList({"b", "a", "c"}));

    list.selected = 1;
    EXPECT_EQ(moveSelectedDown(list), ListChange::Changed);
    EXPECT_EQ(list.entries, QStringList({"b", "c", "a"}));
    EXPECT_EQ(list.selected, 2);
    EXPECT_EQ(moveSelectedDown(list), ListChange::Unchanged);
    EXPECT_EQ(list.selected, 2);
}

TEST(ColourListCommands, InvertMirrorsTheListAndTheSelection)
{
    struct Case
    {
        ColourList before;
        QStringList entries;
        int selected;
    };
    // The selection mirrors as count - 1 - selected: with 4 entries, 1 becomes 2; with 3, the
    // middle 1 stays 1; -1 stays -1.
    const Case cases[] = {
        {make({"0000ff", "00ff00", "ff0000"}, -1), {"ff0000", "00ff00", "0000ff"}, -1},
        {make({"a", "b", "c", "d"}, 1), {"d", "c", "b", "a"}, 2},
        {make({"a", "b", "c"}, 1), {"c", "b", "a"}, 1},
        {make({"a"}, 0), {"a"}, 0},
        {make({}, -1), {}, -1},
    };
    // Taken by value, since the array is const and invertList changes its argument.
    for (Case c : cases) {
        invertList(c.before);
        EXPECT_EQ(c.before.entries, c.entries);
        EXPECT_EQ(c.before.selected, c.selected);
    }
}

TEST(RowColours, PaintTheRowInItsColourWithInverseText)
{
    const auto yellow = rowColours(u"ffff00");
    ASSERT_TRUE(yellow);
    EXPECT_EQ(yellow->fill, QColor(255, 255, 0));
    // The text is each channel's inverse, 255 minus the fill: 0x1a, 0x2b, 0x3c become 0xe5, 0xd4,
    // 0xc3. Upper-case entries are read too.
    EXPECT_EQ(yellow->text, QColor(0, 0, 255));
    const auto upper = rowColours(u"1A2B3C");
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->fill, QColor(0x1a, 0x2b, 0x3c));
    EXPECT_EQ(upper->text, QColor(0xe5, 0xd4, 0xc3));
    // An empty entry or one that is not hex gives no colours at all.
    EXPECT_FALSE(rowColours(u""));
    EXPECT_FALSE(rowColours(u"red"));
}
