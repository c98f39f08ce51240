#pragma once
// Per-user settings with the failure rules of a typed registry key.
//
// The key "Software/<Organisation>/<Program>" is a QSettings store in the native format:
// the registry key of that name under HKEY_CURRENT_USER on Windows, an INI file
// <XDG_CONFIG_HOME>/<Organisation>/<Program>.conf on Linux.
//
// Reads fail the way typed registry reads fail: an integer that is missing, or that is
// not a whole 32-bit number, throws SettingsError; a missing string reads empty, while a
// value that is not a string (a list, say) throws. Every write is flushed at once and
// throws SettingsError("Failed to set data for '<name>'") when it does not reach storage.
// A settings file that is a FIFO, a device or a folder is never opened: the key reads as
// missing and every write fails.

#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>

class QSettings;

namespace platform {

class SettingsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class SettingsStore
{
public:
    // The real per-user store of the program.
    SettingsStore(const QString& organisation, const QString& program);
    // A store in an INI file of the caller's choice (tests, portable use).
    explicit SettingsStore(const QString& iniFilePath);
    ~SettingsStore();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens the key. With create = false it fails (returns false) when the key holds
    // nothing yet; with create = true it fails only when the storage cannot be written.
    bool openKey(bool create);
    void closeKey();
    bool keyExists() const;
    bool hasValue(const QString& name) const;

    std::int32_t readInteger(const QString& name) const;
    bool readBool(const QString& name) const; // any integer other than 0 is true
    QString readString(const QString& name) const;

    void writeInteger(const QString& name, std::int32_t value);
    void writeBool(const QString& name, bool value); // 1 or 0
    void writeString(const QString& name, const QString& value);

    // Where the values live: the INI file path, or the registry key on Windows.
    QString location() const;

private:
    void write(const QString& name, const QVariant& value);

    std::unique_ptr<QSettings> settings_; // null when the storage is not a regular file
    QString location_;                    // where it would be, then
    bool open_ = false;
    bool created_ = false;
};

// The key opened for one handler's reads or writes, and closed however they end. A key
// that cannot be opened is not reported here: the first read or write fails instead.
class OpenKey
{
public:
    OpenKey(SettingsStore& store, bool create)
        : store_(store)
    {
        store_.openKey(create);
    }
    ~OpenKey() { store_.closeKey(); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

private:
    SettingsStore& store_;
};

// Parses what a store holds as a 32-bit integer the way a REG_DWORD reads back:
// decimal, optionally signed, up to 0xFFFFFFFF (taken modulo 2^32). Anything else fails.
bool parseStoredInteger(const QVariant& value, std::int32_t& out);

} // namespace platform
