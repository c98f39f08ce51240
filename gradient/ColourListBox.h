#pragma once
// The colour list box: every row painted in its own colour with its text in the inverse
// colour; the selection shows only as the focus rectangle around the current row.

#include <QListWidget>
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

class ColourListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ColourListBox(QWidget* parent = nullptr);

signals:
    void mouseMoved();

protected:
    bool viewportEvent(QEvent* event) override;
};

} // namespace gradient
