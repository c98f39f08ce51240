#pragma once
// Tintrel's one stored setting, the sampling method: where it is kept, how it is read at
// start and written after the options dialog.

#include <QString>

#include <cstdint>
#include <memory>

namespace platform {
class SettingsStore;
}

namespace tintrel::settings {

// The store: HKEY_CURRENT_USER\Software\Harvok\Tintrel on Windows, the INI file
// Harvok/Tintrel.conf under the XDG config folder on Linux.
inline const QString kOrganisation = QStringLiteral("Harvok");
inline const QString kProgram = QStringLiteral("Tintrel");
inline const QString kMethodValue = QStringLiteral("Method");

// The program's own store, or the INI file `iniFile` when one is given (tests).
std::unique_ptr<platform::SettingsStore> openSettingsStore(const QString& iniFile = {});

struct LoadedMethod
{
    std::uint8_t method = 0;
    // Set when the value had to be reset to 0 and that write failed: the method works for
    // this run but will not be remembered.
    QString resetError;
};

// Reads "Method", creating the key. A missing or unreadable value is reset to 0 without a
// word; only the low 8 bits of a stored number count.
LoadedMethod loadMethod(platform::SettingsStore& store);

// Writes "Method" into the existing key. Throws platform::SettingsError when it cannot.
void saveMethod(platform::SettingsStore& store, int method);

} // namespace tintrel::settings
