#pragma once
// The colour list's commands, on the entries and the selected row: what the list box
// shows, without the list box.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace gradient {

// The list as the designer starts it: blue, green, red.
QStringList startingEntries();

// The entry for a colour chosen when adding ("ff0000") and when changing ("FF0000").
QString addedEntry(const QColor& colour);
QString changedEntry(const QColor& colour);

struct ColourList
{
    QStringList entries;
    int selected = -1; // -1: no entry selected

    bool hasSelection() const { return selected >= 0 && selected < entries.size(); }
};

// What a command did.
enum class ListChange {
    Changed,     // the list changed: repaint and rebuild the gradient
    Unchanged,   // nothing to do (moving the first entry up, the last one down)
    NoSelection, // no entry is selected: the user is told
};

// Appends `entry` and selects it.
void appendEntry(ColourList& list, const QString& entry);

// Replaces the selected entry.
ListChange replaceSelected(ColourList& list, const QString& entry);

// Removes the selected entry and selects the one before it (none after the first).
ListChange deleteSelected(ColourList& list);

// Moves the selected entry one row up or down, the selection with it.
ListChange moveSelectedUp(ColourList& list);
ListChange moveSelectedDown(ColourList& list);

// Reverses the order; the selected entry stays selected in its mirrored row.
void invertList(ColourList& list);

// How a row is painted: in its own colour with the inverse colour for the text; nothing
// for an entry that is not a colour, which is drawn in the list's normal colours.
struct RowColours
{
    QColor fill;
    QColor text;
};
std::optional<RowColours> rowColours(QStringView entry);

} // namespace gradient
