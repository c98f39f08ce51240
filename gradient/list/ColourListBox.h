#pragma once
// The colour list box: every row painted in its own colour with its text in the inverse
// colour; the selection shows only as the focus rectangle around the current row.

#include <QListView>
#include <QStyledItemDelegate>

namespace gradient {

class ColourRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Every row's height: the text "Wg" in `font`, plus 2.
    static int rowHeight(const QFont& font);
};

class ColourListModel;

// Shows a colour list model and shares its selection.
class ColourListBox : public QListView
{
    Q_OBJECT
public:
    ColourListBox(ColourListModel* model, QWidget* parent = nullptr);

signals:
    void mouseMoved();

protected:
    bool viewportEvent(QEvent* event) override;
};

} // namespace gradient
