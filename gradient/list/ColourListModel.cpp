/*
 * Holds the colour entries as a flat list model with a selection model that views share. list and
 * setList convert between the model and a ColourList value carrying a selected row. apply runs an
 * edit command on a copy and shows the result only when the command reports a change.
 */
#include "gradient/list/ColourListModel.h"

namespace gradient {

ColourListModel::ColourListModel(QObject* parent)
    : QAbstractListModel(parent)
    , selection_(new QItemSelectionModel(this, this))
{}

int ColourListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant ColourListModel::data(const QModelIndex& index, int role) const
{
    // Rows past the end, and any role other than display or accessible text, give an empty value.
    if (!index.isValid() || index.row() >= entries_.size() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    return entries_.at(index.row());
}

ColourList ColourListModel::list() const
{
    const QModelIndexList selected = selection_->selectedIndexes();
    // Only the first selected index counts; the list box allows at most one selected row.
    return {entries_, selected.isEmpty() ? -1 : selected.constFirst().row()};
}

void ColourListModel::setList(const ColourList& list)
{
    if (list.entries.size() == entries_.size()) {
        // Rows keep their places, so a view keeps its scroll position.
        entries_ = list.entries;
        if (!entries_.isEmpty()) {
            emit dataChanged(index(0), index(static_cast<int>(entries_.size()) - 1),
                             {Qt::DisplayRole});
        }
    } else {
        // A different row count resets the model, which drops the view's scroll position.
        beginResetModel();
        entries_ = list.entries;
        endResetModel();
    }
    // The row is selected after the entries are set, so its index exists. A list with no selection
    // clears the selection.
    selectRow(list.hasSelection() ? list.selected : -1);
}

ListChange ColourListModel::apply(const std::function<ListChange(ColourList&)>& command)
{
    // The command edits a copy, so a command reporting no change leaves the shown list and
    // selection untouched even if it altered the copy.
    ColourList edited = list();
    const ListChange change = command(edited);
    if (change == ListChange::Changed) {
        setList(edited);
        emit this->edited();
    }
    return change;
}

void ColourListModel::selectRow(int row)
{
    // Clearing removes both the selection and the current index, so no row is framed.
    if (row < 0) {
        selection_->clear();
        return;
    }
    // The current row is the one the list box frames, as it frames the selected one.
    selection_->setCurrentIndex(index(row), QItemSelectionModel::ClearAndSelect);
}

} // namespace gradient
