#pragma once
// The font names the rule builder offers: family names as a stylesheet writes them, so
// that what is inserted is what a browser matches.

#include <QList>
#include <QString>
#include <QStringList>

namespace ostinel {

// One family as the font database lists it.
struct InstalledFamily
{
    QString name;          // may carry a foundry, "C059 [urw]", where several foundries give it
    bool scalable = false; // drawn from outlines (TrueType, OpenType), not bitmaps
};

// The scalable families under their bare names: no foundry suffix, none of the generic
// aliases the font configuration adds ("Sans Serif", "Monospace", …), each name once,
// sorted without regard to case in the user's locale.
QStringList cssFontFamilies(const QList<InstalledFamily>& installed);

// The same for the fonts installed on this desktop.
QStringList installedCssFontFamilies();

} // namespace ostinel
