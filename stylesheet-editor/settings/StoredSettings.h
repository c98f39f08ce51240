#pragma once
// Ostinel's per-user settings: the values, their first-start defaults, and the order in
// which they are read at start and written at close.
//
// Reading applies each value as soon as it is read, in a fixed order, and stops at the
// first value that cannot be read (an integer that is missing or not a number, a string
// of another type): what was applied before stays, that value and all after it keep
// what the window had. On the first start, with nothing stored, nothing is applied.

#include "platform/core/Translations.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace platform {
class SettingsStore;
}

namespace ostinel::settings {

// The store: HKEY_CURRENT_USER\Software\Harvok\Ostinel on Windows, the INI file
// Harvok/Ostinel.conf under the XDG config folder on Linux.
inline const QString kOrganisation = QStringLiteral("Harvok");
inline const QString kProgram = QStringLiteral("Ostinel");

// The HTML editor's height the window starts with.
constexpr int kDefaultEditorHeight = 145;

struct SettingsValues
{
    bool editorShown = true;  // EditorState: "Показывать html редактор"
    bool highlighting = true; // LightCode: "Подсветка кода"
    bool focusLine = false;   // LineSel: "Выделять строку"
    bool groupedUndo = false; // GroupUndo: "Групповая отмена в редакторе Css"
    bool keepUndoOnSave = true; // SaveUndo: "Отмена после записи Css"
    QString cssSamplePath;      // CssSample
    QString htmlSamplePath;     // HtmSample
    std::int32_t editorHeight = kDefaultEditorHeight; // EditorHeight, 0 while hidden
    // Read after the values above, so a store written before they existed reads as it did.
    bool lineNumbers = false; // LineNumbers: "Номера строк", both editors
    QStringList recentFiles;  // RecentFiles: newest first, one path per line
    // Language: "Язык интерфейса" ("" the desktop's, "ru", "en"), taken at the next start.
    platform::LanguageChoice language = platform::LanguageChoice::System;
    bool cssAssist = true;    // CssAssist: "Подсказки CSS", read after the ones above
    bool livePreview = false; // LivePreview: "Показывать несохранённый стиль в просмотре"
    QString livePreviewGeometry; // LivePreviewGeometry: the live window's "X Y WIDTH HEIGHT"

    bool operator==(const SettingsValues&) const = default;
};

// Where read values go, one call per value in the reading order.
class SettingsSink
{
public:
    virtual ~SettingsSink() = default;
    virtual void applyEditorShown(bool shown) = 0;
    virtual void applyHighlighting(bool on) = 0;
    virtual void applyFocusLine(bool on) = 0;
    virtual void applyGroupedUndo(bool on) = 0;
    virtual void applyKeepUndoOnSave(bool on) = 0;
    virtual void applyCssSamplePath(const QString& path) = 0;
    virtual void applyHtmlSamplePath(const QString& path) = 0;
    virtual void applyEditorHeight(std::int32_t height) = 0;
    virtual void applyLineNumbers(bool on) = 0;
    virtual void applyRecentFiles(const QStringList& paths) = 0;
    virtual void applyLanguage(platform::LanguageChoice choice) = 0;
    virtual void applyCssAssist(bool on) = 0;
    virtual void applyLivePreview(bool on) = 0;
    virtual void applyLivePreviewGeometry(const QString& geometry) = 0;
};

// The program's own store, or the INI file `iniFile` when one is given (tests).
std::unique_ptr<platform::SettingsStore> openSettingsStore(const QString& iniFile = {});

// Reads the store into `sink` in order. Throws platform::SettingsError at the first
// value that cannot be read, after the values before it were applied.
void loadSettings(platform::SettingsStore& store, SettingsSink& sink);

// Writes every value in order, creating the key. Throws platform::SettingsError at the
// first value that cannot be written.
void saveSettings(platform::SettingsStore& store, const SettingsValues& values);

// The stored "Язык интерфейса" alone, for the start before any window: the desktop's
// when the store has none or cannot be read.
platform::LanguageChoice storedLanguage(platform::SettingsStore& store);

// A sink that fills a SettingsValues (tests, and whoever wants the values only).
class ValuesSink final : public SettingsSink
{
public:
    explicit ValuesSink(SettingsValues& values)
        : values_(values)
    {}
    void applyEditorShown(bool shown) override { values_.editorShown = shown; }
    void applyHighlighting(bool on) override { values_.highlighting = on; }
    void applyFocusLine(bool on) override { values_.focusLine = on; }
    void applyGroupedUndo(bool on) override { values_.groupedUndo = on; }
    void applyKeepUndoOnSave(bool on) override { values_.keepUndoOnSave = on; }
    void applyCssSamplePath(const QString& path) override { values_.cssSamplePath = path; }
    void applyHtmlSamplePath(const QString& path) override { values_.htmlSamplePath = path; }
    void applyEditorHeight(std::int32_t height) override { values_.editorHeight = height; }
    void applyLineNumbers(bool on) override { values_.lineNumbers = on; }
    void applyRecentFiles(const QStringList& paths) override { values_.recentFiles = paths; }
    void applyLanguage(platform::LanguageChoice choice) override { values_.language = choice; }
    void applyCssAssist(bool on) override { values_.cssAssist = on; }
    void applyLivePreview(bool on) override { values_.livePreview = on; }
    void applyLivePreviewGeometry(const QString& geometry) override
    {
        values_.livePreviewGeometry = geometry;
    }

private:
    SettingsValues& values_;
};

} // namespace ostinel::settings
