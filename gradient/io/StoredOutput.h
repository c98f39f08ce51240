#pragma once
// The designer's two stored choices: the output format and the colour mixing. Nothing is
// stored until the user changes one, so by default the designer keeps no settings and
// writes what it always wrote.
//
// The store: HKEY_CURRENT_USER\Software\Harvok\gradient on Windows, the INI file
// Harvok/gradient.conf under the XDG config folder on Linux.

#include "gradient/core/GradientColour.h"
#include "gradient/core/GradientText.h"

#include <QString>

#include <memory>

namespace platform {
class SettingsStore;
}

namespace gradient {

inline const QString kSettingsOrganisation = QStringLiteral("Harvok");
inline const QString kSettingsProgram = QStringLiteral("gradient");
inline const QString kOutputFormatValue = QStringLiteral("OutputFormat");
inline const QString kColourMixingValue = QStringLiteral("ColourMixing");

struct OutputChoice
{
    OutputFormat format = OutputFormat::FontTags;
    ColourMixing mixing = ColourMixing::Srgb;
};

// The program's own store, or the INI file `iniFile` when one is given (tests).
std::unique_ptr<platform::SettingsStore> openOutputStore(const QString& iniFile = {});

// The stored choices; each missing or unreadable one is the default. Writes nothing.
OutputChoice loadOutputChoice(platform::SettingsStore& store);

// Write one choice. Throw platform::SettingsError when it cannot be stored.
void saveOutputFormat(platform::SettingsStore& store, OutputFormat format);
void saveColourMixing(platform::SettingsStore& store, ColourMixing mixing);

} // namespace gradient
