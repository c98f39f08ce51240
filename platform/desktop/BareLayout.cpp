/*
 * Builds box layouts with no margins and no spacing; both public functions share one helper and
 * differ only in direction.
 */
#include "platform/desktop/BareLayout.h"

#include <QBoxLayout>
#include <QWidget>

namespace platform {

namespace {

QBoxLayout* bare(QWidget* widget, QBoxLayout::Direction direction)
{
    // Passing the widget makes the new layout that widget's layout.
    auto* layout = new QBoxLayout(direction, widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

QBoxLayout* bareColumn(QWidget* widget)
{
    return bare(widget, QBoxLayout::TopToBottom);
}

QBoxLayout* bareRow(QWidget* widget)
{
    return bare(widget, QBoxLayout::LeftToRight);
}

} // namespace platform
