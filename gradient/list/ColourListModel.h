#pragma once
// The colour list as a Qt model: the entries, and the selection that the list box shows
// and the commands act on. The list box draws straight from it, so the entries have one
// home and nothing copies them back and forth.

#include "gradient/core/ColourList.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>

#include <functional>

namespace gradient {

class ColourListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ColourListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The selection; a view of this model shares it instead of keeping its own.
    QItemSelectionModel* selectionModel() const { return selection_; }

    // The entries with the selected row (-1: none).
    ColourList list() const;
    // Shows `list` as it is, as a starting state: not an edit, so no `edited`.
    void setList(const ColourList& list);

    // Runs a command on the list. When it reports a change, the model shows the new list
    // and selection and says `edited`; otherwise the list stays as it was.
    ListChange apply(const std::function<ListChange(ColourList&)>& command);

signals:
    // An edit ran on the list: whatever is made from the list is out of date.
    void edited();

private:
    void selectRow(int row);

    QStringList entries_;
    QItemSelectionModel* selection_;
};

} // namespace gradient
