/*
 * Runs the colour list commands on a plain value, the entries plus the selected row, so they work
 * without any widget. Entries are six hex digits in 0xRRGGBB order, made from a QColor by taking
 * its desktop value and swapping red and blue. Added entries are lower case and changed ones upper
 * case. Each command that needs a selection first checks hasSelection and returns NoSelection.
 * Otherwise it edits the entries and moves `selected` so it keeps pointing at the same entry.
 */
#include "gradient/core/ColourList.h"

#include "gradient/core/GradientColour.h"
#include "platform/desktop/QtColour.h"

#include <algorithm>

namespace gradient {

namespace {

// Masks to 24 bits and pads with zeros to six digits, so 0xff gives "0000ff".
QString sixDigits(std::uint32_t rgb)
{
    return QStringLiteral("%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

} // namespace

QStringList startingEntries()
{
    return {QStringLiteral("0000ff"), QStringLiteral("00ff00"), QStringLiteral("ff0000")};
}

QString addedEntry(const QColor& colour)
{
    // The desktop value keeps red in the low byte, so SwapRedBlue reorders it before formatting:
    // pure red becomes "ff0000".
    return sixDigits(SwapRedBlue(platform::colourRefOf(colour))).toLower();
}

QString changedEntry(const QColor& colour)
{
    return sixDigits(SwapRedBlue(platform::colourRefOf(colour))).toUpper();
}

void appendEntry(ColourList& list, const QString& entry)
{
    list.entries.append(entry);
    // The new entry is the last one, so the selection moves to size minus one.
    list.selected = static_cast<int>(list.entries.size()) - 1;
}

ListChange replaceSelected(ColourList& list, const QString& entry)
{
    if (!list.hasSelection()) {
        return ListChange::NoSelection;
    }
    list.entries[list.selected] = entry;
    return ListChange::Changed;
}

ListChange deleteSelected(ColourList& list)
{
    if (!list.hasSelection()) {
        return ListChange::NoSelection;
    }
    list.entries.removeAt(list.selected);
    // Deleting row 3 selects row 2; deleting row 0 leaves -1, which hasSelection treats as no
    // selection.
    list.selected -= 1;
    return ListChange::Changed;
}

ListChange moveSelectedUp(ColourList& list)
{
    if (!list.hasSelection()) {
        return ListChange::NoSelection;
    }
    if (list.selected == 0) {
        return ListChange::Unchanged;
    }
    list.entries.swapItemsAt(list.selected, list.selected - 1);
    list.selected -= 1;
    return ListChange::Changed;
}

ListChange moveSelectedDown(ColourList& list)
{
    if (!list.hasSelection()) {
        return ListChange::NoSelection;
    }
    if (list.selected == list.entries.size() - 1) {
        return ListChange::Unchanged;
    }
    list.entries.swapItemsAt(list.selected, list.selected + 1);
    list.selected += 1;
    return ListChange::Changed;
}

void invertList(ColourList& list)
{
    std::reverse(list.entries.begin(), list.entries.end());
    if (list.hasSelection()) {
        // Mirrors the row: with 5 entries, row 1 becomes row 5 - 1 - 1 = 3.
        list.selected = static_cast<int>(list.entries.size()) - 1 - list.selected;
    }
}

std::optional<RowColours> rowColours(QStringView entry)
{
    // An entry HexToColor rejects gets nullopt. A valid value is swapped back to desktop order for
    // toQColor, and XOR with 0xFFFFFF complements each channel for the text colour.
    const auto rgb = HexToColor(entry);
    if (!rgb) {
        return std::nullopt;
    }
    const std::uint32_t value = SwapRedBlue(*rgb);
    return RowColours{platform::toQColor(value), platform::toQColor(value ^ 0xFFFFFFu)};
}

} // namespace gradient
