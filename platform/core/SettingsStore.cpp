#include "platform/core/SettingsStore.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace platform {

namespace {

SettingsError readFailure(const QString& name)
{
    return SettingsError(QStringLiteral("Invalid data type for '%1'").arg(name).toStdString());
}

SettingsError writeFailure(const QString& name)
{
    return SettingsError(QStringLiteral("Failed to set data for '%1'").arg(name).toStdString());
}

// QSettings reads its files as soon as it is made, and a FIFO there would hold the program
// at that point for good; a device would swallow what is written and report success. A
// path that exists as anything but a regular file (after links) is storage that can be
// neither read nor written.
bool isUsableStorage(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

#ifndef Q_OS_WIN
// Where a native store keeps the user's values: <config folder>/<organisation>/<program>.conf.
// It also reads the organisation's shared <organisation>.conf beside that folder (the
// system-wide files belong to the administrator).
QString nativeUserFile(const QString& organisation, const QString& program)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + organisation + QLatin1Char('/') + program + QStringLiteral(".conf");
}

bool nativeStorageIsUsable(const QString& organisation, const QString& program)
{
    const QString own = nativeUserFile(organisation, program);
    const QString shared = QFileInfo(own).absolutePath() + QStringLiteral(".conf");
    return isUsableStorage(own) && isUsableStorage(shared);
}
#endif

} // namespace

bool parseStoredInteger(const QVariant& value, std::int32_t& out)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        bool ok = false;
        const qlonglong v = value.toLongLong(&ok);
        if (!ok || v < INT32_MIN || v > UINT32_MAX) {
            return false;
        }
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        return true;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        // An INI file gives every number back as text in a new process.
        const QString text = value.toString();
        bool ok = false;
        const qlonglong v = text.toLongLong(&ok, 10);
        if (!ok || text.trimmed() != text || v < INT32_MIN || v > UINT32_MAX) {
            return false;
        }
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        return true;
    }
    default:
        return false;
    }
}

SettingsStore::SettingsStore(const QString& organisation, const QString& program)
{
#ifndef Q_OS_WIN
    if (!nativeStorageIsUsable(organisation, program)) {
        location_ = nativeUserFile(organisation, program);
        return;
    }
#endif
    settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            organisation, program);
}

SettingsStore::SettingsStore(const QString& iniFilePath)
{
    if (!isUsableStorage(iniFilePath)) {
        location_ = iniFilePath;
        return;
    }
    settings_ = std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat);
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::keyExists() const
{
    if (!settings_) {
        return false;
    }
    settings_->sync();
    return !settings_->allKeys().isEmpty();
}

bool SettingsStore::openKey(bool create)
{
    if (!settings_) {
        open_ = created_ = false;
        return false;
    }
    settings_->sync();
    if (keyExists()) {
        open_ = true;
        created_ = create;
        return true;
    }
    if (!create) {
        open_ = false;
        return false;
    }
    open_ = settings_->isWritable();
    created_ = open_;
    return open_;
}

void SettingsStore::closeKey()
{
    if (settings_) {
        settings_->sync();
    }
    open_ = false;
    created_ = false;
}

bool SettingsStore::hasValue(const QString& name) const
{
    return settings_ && settings_->contains(name);
}

std::int32_t SettingsStore::readInteger(const QString& name) const
{
    std::int32_t value = 0;
    if (!hasValue(name) || !parseStoredInteger(settings_->value(name), value)) {
        throw readFailure(name);
    }
    return value;
}

bool SettingsStore::readBool(const QString& name) const
{
    return readInteger(name) != 0;
}

QString SettingsStore::readString(const QString& name) const
{
    if (!hasValue(name)) {
        return {};
    }
    const QVariant value = settings_->value(name);
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return value.toString();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // A number in a registry key is a REG_DWORD, which a string read refuses.
        // (An INI file cannot tell "5" from 5; there it reads as the text "5".)
        throw readFailure(name);
    default:
        throw readFailure(name);
    }
}

void SettingsStore::write(const QString& name, const QVariant& value)
{
    // A key opened without "create" that has since disappeared cannot take values,
    // just as a deleted registry key refuses them.
    if (!settings_ || (!created_ && !keyExists())) {
        throw writeFailure(name);
    }
    if (!settings_->isWritable()) {
        throw writeFailure(name);
    }
    settings_->setValue(name, value);
    settings_->sync();
    if (settings_->status() != QSettings::NoError) {
        throw writeFailure(name);
    }
}

void SettingsStore::writeInteger(const QString& name, std::int32_t value)
{
    write(name, QVariant(static_cast<int>(value)));
}

void SettingsStore::writeBool(const QString& name, bool value)
{
    writeInteger(name, value ? 1 : 0);
}

void SettingsStore::writeString(const QString& name, const QString& value)
{
    write(name, QVariant(value));
}

QString SettingsStore::location() const
{
    return settings_ ? settings_->fileName() : location_;
}

} // namespace platform
