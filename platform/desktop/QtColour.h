#pragma once
// Colour values (platform/core/ColourRef.h) to and from Qt's colours. Header only, so a
// target that has QtGui but no widgets can use it too.

#include "platform/core/ColourRef.h"

#include <QColor>
#include <QRgb>

namespace platform {

inline QRgb toQRgb(ColourRef c)
{
    return qRgb(int(redOf(c)), int(greenOf(c)), int(blueOf(c)));
}
inline QColor toQColor(ColourRef c)
{
    return QColor(toQRgb(c));
}
// The alpha channel is dropped.
inline ColourRef colourRefOf(QRgb rgb)
{
    return colourRef(unsigned(qRed(rgb)), unsigned(qGreen(rgb)), unsigned(qBlue(rgb)));
}
inline ColourRef colourRefOf(const QColor& colour)
{
    return colourRefOf(colour.toRgb().rgb());
}

} // namespace platform
