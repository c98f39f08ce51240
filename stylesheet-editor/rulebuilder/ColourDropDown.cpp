/*
 * Builds a combo box with one item per entry of kBasicColours, each shown as a swatch icon and
 * holding the entry's colour value as item data. colour() reads that data back from the current
 * item, so the chosen colour comes from the item's data and not from its icon.
 */
#include "stylesheet-editor/rulebuilder/ColourDropDown.h"

#include "stylesheet-editor/rulebuilder/BasicColours.h"

#include "platform/desktop/QtColour.h"

#include <QPainter>
#include <QPixmap>

namespace ostinel {

namespace {

constexpr QSize kSwatchSize(24, 12);

QIcon swatch(ColourRef value)
{
    QPixmap pixmap(kSwatchSize);
    pixmap.fill(platform::toQColor(value));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    // The outline is drawn one pixel short of the pixmap size, so its right and bottom edges stay
    // inside the 24×12 swatch.
    painter.drawRect(0, 0, kSwatchSize.width() - 1, kSwatchSize.height() - 1);
    return QIcon(pixmap);
}

} // namespace

ColourDropDown::ColourDropDown(QWidget* parent)
    : QComboBox(parent)
{
    setIconSize(kSwatchSize);
    for (const BasicColour& entry : kBasicColours) {
        // The ColourRef is kept as item data; colour() reads it back.
        addItem(swatch(entry.value), QString(), QVariant::fromValue(entry.value));
        // The swatch alone is shown; the name is there for tool tips and screen readers.
        const int row = count() - 1;
        setItemData(row, QString::fromLatin1(entry.name), Qt::ToolTipRole);
        setItemData(row, QString::fromLatin1(entry.name), Qt::AccessibleTextRole);
    }
    setCurrentIndex(0);
}

ColourRef ColourDropDown::colour() const
{
    return currentData().value<ColourRef>();
}

} // namespace ostinel
