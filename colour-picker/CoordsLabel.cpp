/*
 * Paints the label's text itself after turning every carriage return, alone or before a line feed,
 * into a line feed, so the style draws a line break there.
 */
#include "colour-picker/CoordsLabel.h"

#include <QPainter>
#include <QStyle>

namespace tintrel {

void CoordsLabel::paintEvent(QPaintEvent*)
{
    QString shown = text();
    // The pair is replaced first, so "\r\n" gives one break and not two.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QPainter painter(this);
    int flags = static_cast<int>(alignment());
    if (wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), shown,
                          foregroundRole());
}

} // namespace tintrel
