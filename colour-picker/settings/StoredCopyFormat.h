#pragma once
// The notation "Копировать как" used last, which Ctrl+Shift+C copies in: "CopyFormat",
// kept beside "Method" and read after it.

#include "colour-picker/core/CopyFormat.h"

#include <QString>

namespace platform {
class SettingsStore;
}

namespace tintrel::settings {

inline const QString kCopyFormatValue = QStringLiteral("CopyFormat");

// The stored format; HEX when none is stored or the value is no format. Nothing is
// written here: a file from before the value existed stays as it was.
CopyFormat loadCopyFormat(platform::SettingsStore& store);

// Writes "CopyFormat", creating the key. Throws platform::SettingsError when it cannot.
void saveCopyFormat(platform::SettingsStore& store, CopyFormat format);

} // namespace tintrel::settings
