/*
 * Opens the settings store and reads and writes the stored sampling method in it. A load creates
 * the key, turns an unreadable value into 0 and writes that 0 back. When that write fails, the
 * text of the error is kept in resetError and not thrown.
 */
#include "colour-picker/settings/StoredMethod.h"

#include "colour-picker/core/Sampling.h"

#include "platform/core/SettingsStore.h"

namespace tintrel::settings {

std::unique_ptr<platform::SettingsStore> openSettingsStore(const QString& iniFile)
{
    // Tests pass an INI path; an empty path means the program's own store, named by kOrganisation
    // and kProgram.
    if (!iniFile.isEmpty()) {
        return std::make_unique<platform::SettingsStore>(iniFile);
    }
    return std::make_unique<platform::SettingsStore>(kOrganisation, kProgram);
}

LoadedMethod loadMethod(platform::SettingsStore& store)
{
    const platform::OpenKey key(store, true);
    LoadedMethod loaded;
    try {
        loaded.method = methodFromStored(store.readInteger(kMethodValue));
    } catch (const platform::SettingsError&) {
        // The 0 is set before the write-back is tried, so the method is 0 for this run even when
        // the write fails.
        loaded.method = 0;
        try {
            store.writeInteger(kMethodValue, 0);
        } catch (const platform::SettingsError& error) {
            loaded.resetError = QString::fromUtf8(error.what());
        }
    }
    return loaded;
}

void saveMethod(platform::SettingsStore& store, int method)
{
    // The key is not created here: loadMethod has already created it at start.
    const platform::OpenKey key(store, false);
    store.writeInteger(kMethodValue, method);
}

} // namespace tintrel::settings
