/*
 * Names the keys in the settings store and carries out four tasks: opening the store, reading it
 * into a SettingsSink, writing a SettingsValues, and reading the language alone before any window
 * exists. loadSettings and saveSettings go through the keys in the same order, each while an
 * OpenKey is held for its whole body. A SettingsError from opening the key or from any read or
 * write ends the call at that point.
 */
#include "stylesheet-editor/settings/StoredSettings.h"

#include "stylesheet-editor/document/RecentFiles.h"

#include "platform/core/SettingsStore.h"

namespace ostinel::settings {

namespace {

// These strings are the stored names. Renaming one leaves a value stored under the old name
// unread, and the matching default stays in place.
const QString kEditorState = QStringLiteral("EditorState");
const QString kLightCode = QStringLiteral("LightCode");
const QString kLineSel = QStringLiteral("LineSel");
const QString kGroupUndo = QStringLiteral("GroupUndo");
const QString kSaveUndo = QStringLiteral("SaveUndo");
const QString kCssSample = QStringLiteral("CssSample");
const QString kHtmSample = QStringLiteral("HtmSample");
const QString kEditorHeight = QStringLiteral("EditorHeight");
const QString kLineNumbers = QStringLiteral("LineNumbers");
const QString kRecentFiles = QStringLiteral("RecentFiles");
const QString kLanguage = QStringLiteral("Language");
const QString kLivePreview = QStringLiteral("LivePreview");
const QString kLivePreviewGeometry = QStringLiteral("LivePreviewGeometry");
const QString kCssAssist = QStringLiteral("CssAssist");

} // namespace

std::unique_ptr<platform::SettingsStore> openSettingsStore(const QString& iniFile)
{
    // An empty path selects the program's own store, named by organisation and program; any other
    // path opens that INI file.
    if (iniFile.isEmpty()) {
        return std::make_unique<platform::SettingsStore>(kOrganisation, kProgram);
    }
    return std::make_unique<platform::SettingsStore>(iniFile);
}

void loadSettings(platform::SettingsStore& store, SettingsSink& sink)
{
    // The second argument is false for reading and true for writing. The key stays open until the
    // function returns or throws.
    const platform::OpenKey key(store, false);
    sink.applyEditorShown(store.readBool(kEditorState));
    sink.applyHighlighting(store.readBool(kLightCode));
    sink.applyFocusLine(store.readBool(kLineSel));
    sink.applyGroupedUndo(store.readBool(kGroupUndo));
    sink.applyKeepUndoOnSave(store.readBool(kSaveUndo));
    sink.applyCssSamplePath(store.readString(kCssSample));
    sink.applyHtmlSamplePath(store.readString(kHtmSample));
    // The editor height is stored as an integer; the header counts a missing or non-numeric value
    // as one that cannot be read.
    sink.applyEditorHeight(store.readInteger(kEditorHeight));
    sink.applyLineNumbers(store.readBool(kLineNumbers));
    // The list is stored as one string; document::RecentFiles converts it in both directions.
    sink.applyRecentFiles(document::RecentFiles::fromStored(store.readString(kRecentFiles)));
    sink.applyLanguage(platform::languageChoiceFromKey(store.readString(kLanguage)));
    // CssAssist comes before LivePreview here, in saveSettings and in SettingsSink alike, so the
    // three orders agree.
    sink.applyCssAssist(store.readBool(kCssAssist));
    sink.applyLivePreview(store.readBool(kLivePreview));
    sink.applyLivePreviewGeometry(store.readString(kLivePreviewGeometry));
}

void saveSettings(platform::SettingsStore& store, const SettingsValues& values)
{
    const platform::OpenKey key(store, true);
    store.writeBool(kEditorState, values.editorShown);
    store.writeBool(kLightCode, values.highlighting);
    store.writeBool(kLineSel, values.focusLine);
    store.writeBool(kGroupUndo, values.groupedUndo);
    store.writeBool(kSaveUndo, values.keepUndoOnSave);
    store.writeString(kCssSample, values.cssSamplePath);
    store.writeString(kHtmSample, values.htmlSamplePath);
    store.writeInteger(kEditorHeight, values.editorHeight);
    store.writeBool(kLineNumbers, values.lineNumbers);
    // The same document::RecentFiles conversion as in loading, so a saved list reads back as the
    // same list.
    store.writeString(kRecentFiles, document::RecentFiles::toStored(values.recentFiles));
    store.writeString(kLanguage, platform::languageChoiceKey(values.language));
    store.writeBool(kCssAssist, values.cssAssist);
    store.writeBool(kLivePreview, values.livePreview);
    store.writeString(kLivePreviewGeometry, values.livePreviewGeometry);
}

platform::LanguageChoice storedLanguage(platform::SettingsStore& store)
{
    // The open and the read share one try block, so failure at either point falls back to the
    // desktop's language. Exceptions other than SettingsError pass through.
    try {
        const platform::OpenKey key(store, false);
        return platform::languageChoiceFromKey(store.readString(kLanguage));
    } catch (const platform::SettingsError&) {
        return platform::LanguageChoice::System;
    }
}

} // namespace ostinel::settings
