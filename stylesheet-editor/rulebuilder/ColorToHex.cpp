/*
 * Turns a colour reference into six upper-case hex digits, red then green then blue, with no
 * leading sign; a system colour is first looked up in the application's active palette.
 */
#include "stylesheet-editor/rulebuilder/ColorToHex.h"

#include "platform/desktop/QtColour.h"

#include <QGuiApplication>
#include <QPalette>

namespace ostinel {

ColourRef resolveSystemColour(ColourRef c)
{
    if (!isSystemColour(c)) {
        return c;
    }
    // The low byte names a palette role; a byte past the last role gives black.
    const auto role = static_cast<QPalette::ColorRole>(c & 0xFFu);
    if (role >= QPalette::NColorRoles) {
        return platform::colourRef(0, 0, 0);
    }
    return platform::colourRefOf(QGuiApplication::palette().color(QPalette::Active, role));
}

QString ColorToHex(ColourRef c)
{
    const ColourRef rgb = resolveSystemColour(c);
    // Pads to two digits: 10 gives "0A".
    const auto channel = [](unsigned value) {
        return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    };
    return channel(platform::redOf(rgb)) + channel(platform::greenOf(rgb)) +
           channel(platform::blueOf(rgb));
}

} // namespace ostinel
