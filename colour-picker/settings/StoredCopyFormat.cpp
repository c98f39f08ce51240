/*
 * Reads and writes the stored copy notation under the name "CopyFormat"; a load opens the key
 * without creating it and falls back to HEX, while a save creates the key.
 */
#include "colour-picker/settings/StoredCopyFormat.h"

#include "platform/core/SettingsStore.h"

namespace tintrel::settings {

CopyFormat loadCopyFormat(platform::SettingsStore& store)
{
    const platform::OpenKey key(store, false);
    try {
        // An unknown stored number gives no format and so HEX, the same as a value that cannot be
        // read.
        return copyFormatFromStored(store.readInteger(kCopyFormatValue)).value_or(CopyFormat::Hex);
    } catch (const platform::SettingsError&) {
        return CopyFormat::Hex;
    }
}

void saveCopyFormat(platform::SettingsStore& store, CopyFormat format)
{
    const platform::OpenKey key(store, true);
    store.writeInteger(kCopyFormatValue, static_cast<std::int32_t>(format));
}

} // namespace tintrel::settings
