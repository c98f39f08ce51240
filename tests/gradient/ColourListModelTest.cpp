// The colour list model without a list box: edits, what they report, and the selection
// that a view shares.

#include "gradient/list/ColourListModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace gradient;

namespace {

const QStringList kStart = {"0000ff", "00ff00", "ff0000"};

ListChange invert(ColourList& list)
{
    invertList(list);
    return ListChange::Changed;
}

} // namespace

TEST(ColourListModel, ShowsAListWithoutCallingItAnEdit)
{
    ColourListModel model;
    QSignalSpy edited(&model, &ColourListModel::edited);
    model.setList({kStart, 1});
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(2)).toString(), QStringLiteral("ff0000"));
    EXPECT_EQ(model.list().entries, kStart);
    EXPECT_EQ(model.list().selected, 1);
    EXPECT_EQ(model.selectionModel()->currentIndex().row(), 1) << "the row a view frames";

    // A row out of range is no selection.
    model.setList({kStart, 3});
    EXPECT_EQ(model.list().selected, -1);
    EXPECT_FALSE(model.selectionModel()->currentIndex().isValid());
    EXPECT_EQ(edited.count(), 0);
}

TEST(ColourListModel, AnEditThatChangesTheListSaysSoOnce)
{
    struct Case
    {
        const char* what;
        ColourList before;
        ListChange (*command)(ColourList&);
        ListChange result;
        ColourList after;
    };
    const Case cases[] = {
        {"delete the last",
         {kStart, 2},
         deleteSelected,
         ListChange::Changed,
         {{"0000ff", "00ff00"}, 1}},
        {"delete the first",
         {kStart, 0},
         deleteSelected,
         ListChange::Changed,
         {{"00ff00", "ff0000"}, -1}},
        {"move up",
         {kStart, 1},
         moveSelectedUp,
         ListChange::Changed,
         {{"00ff00", "0000ff", "ff0000"}, 0}},
        {"move the first up", {kStart, 0}, moveSelectedUp, ListChange::Unchanged, {kStart, 0}},
        {"move down without a selection",
         {kStart, -1},
         moveSelectedDown,
         ListChange::NoSelection,
         {kStart, -1}},
        {"invert", {kStart, 0}, invert, ListChange::Changed, {{"ff0000", "00ff00", "0000ff"}, 2}},
        // Inverting nothing is still an edit: the outputs are rebuilt and report the empty list.
        {"invert nothing", {{}, -1}, invert, ListChange::Changed, {{}, -1}},
    };
    for (const Case& c : cases) {
        ColourListModel model;
        model.setList(c.before);
        QSignalSpy edited(&model, &ColourListModel::edited);
        EXPECT_EQ(model.apply(c.command), c.result) << c.what;
        EXPECT_EQ(model.list().entries, c.after.entries) << c.what;
        EXPECT_EQ(model.list().selected, c.after.selected) << c.what;
        EXPECT_EQ(edited.count(), c.result == ListChange::Changed ? 1 : 0) << c.what;
    }
}

TEST(ColourListModel, TheSelectionAViewMakesIsTheOneCommandsActOn)
{
    ColourListModel model;
    model.setList({kStart, -1});
    // What a click in a list box sharing the selection does.
    model.selectionModel()->setCurrentIndex(model.index(2), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(model.apply(deleteSelected), ListChange::Changed);
    EXPECT_EQ(model.list().entries, QStringList({"0000ff", "00ff00"}));
    EXPECT_EQ(model.list().selected, 1);

    // A new list of another length drops the old selection with the old rows.
    model.setList({{"123456"}, -1});
    EXPECT_EQ(model.list().selected, -1);
    EXPECT_TRUE(model.selectionModel()->selectedIndexes().isEmpty());
}
