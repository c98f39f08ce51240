/*
 * Draws the colour list. The delegate paints each row in the fill and text colours that rowColours
 * gives for its text, and frames the focused row with a dotted line. The list box installs the
 * model's selection model in place of its own and reports mouse moves over its rows as a signal.
 */
#include "gradient/list/ColourListBox.h"

#include "gradient/core/ColourList.h"
#include "gradient/list/ColourListModel.h"

#include <QEvent>
#include <QPainter>

namespace gradient {

int ColourRowDelegate::rowHeight(const QFont& font)
{
    // For a font whose "Wg" line is 13 pixels tall, rows are 15 pixels: one pixel of margin above
    // and one below the text.
    return QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("Wg")).height() + 2;
}

void ColourRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    const QString entry = index.data(Qt::DisplayRole).toString();
    const auto colours = rowColours(entry);
    // An entry that is no colour (from a loaded file) shows in the list's normal colours.
    const QColor fill = colours ? colours->fill : option.palette.color(QPalette::Base);
    const QColor text = colours ? colours->text : option.palette.color(QPalette::Text);

    painter->save();
    painter->fillRect(option.rect, fill);
    painter->setFont(option.font);
    painter->setPen(text);
    const QFontMetrics metrics(option.font);
    // The text starts one pixel in from the left. Its baseline sits one pixel plus the ascent
    // below the row's top, matching the 2 pixels that rowHeight adds.
    painter->drawText(QPoint(option.rect.left() + 1, option.rect.top() + 1 + metrics.ascent()),
                      entry);
    // The dotted rectangle in the text colour is the only mark of the current row; no selection
    // highlight is painted.
    if (option.state & QStyle::State_HasFocus) {
        QPen dotted(text, 1, Qt::DotLine);
        painter->setPen(dotted);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize ColourRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // A zero or negative width from the option becomes 1. Every row gets the same height, as
    // setUniformItemSizes expects.
    return {option.rect.width() > 0 ? option.rect.width() : 1, rowHeight(option.font)};
}

ColourListBox::ColourListBox(ColourListModel* model, QWidget* parent)
    : QListView(parent)
{
    setModel(model);
    // The view's own selection model is deleted once the model's is installed, so the box and the
    // model act on one selection.
    QItemSelectionModel* own = selectionModel();
    setSelectionModel(model->selectionModel());
    delete own;
    setItemDelegate(new ColourRowDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse tracking delivers moves with no button held, which viewportEvent turns into
    // mouseMoved.
    viewport()->setMouseTracking(true);
}

bool ColourListBox::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        emit mouseMoved();
    }
    return QListView::viewportEvent(event);
}

} // namespace gradient
