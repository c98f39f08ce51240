/*
 * Opens the settings store and reads and writes the two stored output choices as integers. On
 * reading, each choice is kept to a fixed range before it is cast to its enum. Each access runs
 * inside an OpenKey scope, opened with false when loading and with true when saving.
 */
#include "gradient/io/StoredOutput.h"

#include "platform/core/SettingsStore.h"

namespace gradient {

namespace {

// The stored number if it is one of 0 .. count - 1.
std::optional<int> readChoice(platform::SettingsStore& store, const QString& name, int count)
{
    // Any SettingsError from the read gives no value, as does a number outside 0 .. count - 1.
    // With count 3, a stored 3 or -1 is ignored.
    try {
        const int value = store.readInteger(name);
        if (value >= 0 && value < count) {
            return value;
        }
    } catch (const platform::SettingsError&) {
    }
    return std::nullopt;
}

} // namespace

std::unique_ptr<platform::SettingsStore> openOutputStore(const QString& iniFile)
{
    // An empty path means the program's own store; a given path is used as an INI file.
    if (!iniFile.isEmpty()) {
        return std::make_unique<platform::SettingsStore>(iniFile);
    }
    return std::make_unique<platform::SettingsStore>(kSettingsOrganisation, kSettingsProgram);
}

OutputChoice loadOutputChoice(platform::SettingsStore& store)
{
    const platform::OpenKey key(store, false);
    OutputChoice choice;
    // The counts 3 and 2 bound the integers cast to OutputFormat and ColourMixing. A value outside
    // them, or one that cannot be read, leaves the default from OutputChoice.
    if (const auto format = readChoice(store, kOutputFormatValue, 3)) {
        choice.format = static_cast<OutputFormat>(*format);
    }
    if (const auto mixing = readChoice(store, kColourMixingValue, 2)) {
        choice.mixing = static_cast<ColourMixing>(*mixing);
    }
    return choice;
}

void saveOutputFormat(platform::SettingsStore& store, OutputFormat format)
{
    const platform::OpenKey key(store, true);
    // The enum is stored as its underlying integer, the form loadOutputChoice reads back.
    store.writeInteger(kOutputFormatValue, static_cast<int>(format));
}

void saveColourMixing(platform::SettingsStore& store, ColourMixing mixing)
{
    const platform::OpenKey key(store, true);
    store.writeInteger(kColourMixingValue, static_cast<int>(mixing));
}

} // namespace gradient
