#include "platform/core/SettingsStore.h"

#include <QFileInfo>
#include <QSettings>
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
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            organisation, program))
{
}

SettingsStore::SettingsStore(const QString& iniFilePath)
    : settings_(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat))
{
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::keyExists() const
{
    settings_->sync();
    return !settings_->allKeys().isEmpty();
}

bool SettingsStore::openKey(bool create)
{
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
    settings_->sync();
    open_ = false;
    created_ = false;
}

bool SettingsStore::hasValue(const QString& name) const
{
    return settings_->contains(name);
}

std::int32_t SettingsStore::readInteger(const QString& name) const
{
    std::int32_t value = 0;
    if (!settings_->contains(name) || !parseStoredInteger(settings_->value(name), value)) {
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
    if (!settings_->contains(name)) {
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
    if (!created_ && !keyExists()) {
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
    return settings_->fileName();
}

} // namespace platform
