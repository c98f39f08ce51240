#include "stylesheet-editor/rulebuilder/ColorToHex.h"

#include <QGuiApplication>
#include <QPalette>

namespace ostinel {

ColourValue resolveSystemColour(ColourValue c)
{
    if (!isSystemColour(c)) {
        return c;
    }
    const auto role = static_cast<QPalette::ColorRole>(c & 0xFFu);
    if (role >= QPalette::NColorRoles) {
        return rgbValue(0, 0, 0);
    }
    const QColor colour = QGuiApplication::palette().color(QPalette::Active, role);
    return rgbValue(colour.red(), colour.green(), colour.blue());
}

QString ColorToHex(ColourValue c)
{
    const ColourValue rgb = resolveSystemColour(c);
    const auto channel = [](unsigned value) {
        return QStringLiteral("%1").arg(value & 0xFFu, 2, 16, QLatin1Char('0')).toUpper();
    };
    return channel(rgb) + channel(rgb >> 8) + channel(rgb >> 16);
}

} // namespace ostinel
