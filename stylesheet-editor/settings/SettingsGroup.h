#pragma once
// The group "Настройка" on the tab "О программе": five check boxes and the two sample
// paths, with the two check-box handlers that act on the CSS editor and the loading and
// saving of the settings.
//
// The window connects the CSS editor's two boxes' toggled() straight to the handlers
// here (and "Показывать html редактор" to the preview), so a state set while loading
// runs the handler just as a click does.

#include "stylesheet-editor/settings/StoredSettings.h"

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;

namespace platform {
class FilenameEdit;
class SettingsStore;
} // namespace platform

namespace ostinel {

class TSyntaxMemo;

namespace settings {

class SettingsGroup : public QGroupBox, private SettingsSink
{
    Q_OBJECT
public:
    explicit SettingsGroup(TSyntaxMemo* cssEditor, QWidget* parent = nullptr);

    static constexpr int kWidth = 264;
    static constexpr int kHeight = 320;

    QCheckBox* lightCodeCheckBox() const { return LightCodeCheckBox; }
    QCheckBox* lineCheckBox() const { return LineCheckBox; }
    QCheckBox* editorCheckBox() const { return EditorCheckBox; }
    QCheckBox* groupedUndoCheckBox() const { return GroupedUndoCheckBox; }
    QCheckBox* saveUndoCheckBox() const { return SaveUndoCheckBox; }
    QCheckBox* lineNumbersCheckBox() const { return LineNumbersCheckBox; }
    QCheckBox* livePreviewCheckBox() const { return LivePreviewCheckBox; }
    QCheckBox* cssAssistCheckBox() const { return CssAssistCheckBox; }
    platform::FilenameEdit* cssFilenameEdit() const { return CssFilenameEdit; }
    platform::FilenameEdit* htmFilenameEdit() const { return HtmFilenameEdit; }
    QComboBox* languageComboBox() const { return LanguageComboBox; }
    // The note that a changed language comes with the next start.
    QLabel* languageNote() const { return LanguageNote; }

    bool editorShown() const;
    bool groupedUndo() const;
    bool keepUndoOnSave() const;
    QString cssSamplePath() const;
    void setCssSamplePath(const QString& path);
    QString htmlSamplePath() const;
    void setHtmlSamplePath(const QString& path);

    // The HTML editor's height lives in the preview; the window gives the way to read
    // and set it. Until then the group keeps the value itself.
    void setEditorHeightAccess(std::function<int()> read, std::function<void(int)> write);
    int editorHeight() const;
    // The recent files live in the "Файл" menu; the same as the height, until the window
    // gives the way to them the group keeps the list itself.
    void setRecentFilesAccess(std::function<QStringList()> read,
                              std::function<void(const QStringList&)> write);
    QStringList recentFiles() const;
    bool lineNumbers() const;
    platform::LanguageChoice language() const;
    bool livePreview() const;
    // The live preview window's place lives with that window; the same as the height.
    void setLivePreviewGeometryAccess(std::function<QString()> read,
                                      std::function<void(const QString&)> write);
    QString livePreviewGeometry() const;
    bool cssAssist() const;

    // "Подсветка кода" clicked: the fixed option set, with highlighting as ticked.
    void lightCodeCheckBoxClick();
    // "Выделять строку" clicked: the CSS editor marks the caret's line or not.
    void lineCheckBoxClick();

    SettingsValues values() const;
    // Reads the stored settings into the controls in order; throws
    // platform::SettingsError at the first value that cannot be read.
    void load(platform::SettingsStore& store);
    // Writes the controls; throws platform::SettingsError when a value cannot be written.
    void save(platform::SettingsStore& store) const;

private:
    void applyEditorShown(bool shown) override;
    void applyHighlighting(bool on) override;
    void applyFocusLine(bool on) override;
    void applyGroupedUndo(bool on) override;
    void applyKeepUndoOnSave(bool on) override;
    void applyCssSamplePath(const QString& path) override;
    void applyHtmlSamplePath(const QString& path) override;
    void applyEditorHeight(std::int32_t height) override;
    void applyLineNumbers(bool on) override;
    void applyRecentFiles(const QStringList& paths) override;
    void applyLanguage(platform::LanguageChoice choice) override;
    void showLanguageNote();
    void applyLivePreview(bool on) override;
    void applyLivePreviewGeometry(const QString& geometry) override;
    void applyCssAssist(bool on) override;

    TSyntaxMemo* cssEditor_;
    QCheckBox* LightCodeCheckBox;
    QCheckBox* LineCheckBox;
    QLabel* CssSampleLabel;
    platform::FilenameEdit* CssFilenameEdit;
    QLabel* HtmSampleLabel;
    platform::FilenameEdit* HtmFilenameEdit;
    QCheckBox* EditorCheckBox;
    QCheckBox* GroupedUndoCheckBox;
    QCheckBox* SaveUndoCheckBox;
    QCheckBox* LineNumbersCheckBox;
    QLabel* LanguageLabel;
    QComboBox* LanguageComboBox;
    QLabel* LanguageNote;
    platform::LanguageChoice startLanguage_ = platform::LanguageChoice::System;
    QCheckBox* LivePreviewCheckBox;
    QCheckBox* CssAssistCheckBox;

    std::function<int()> readEditorHeight_;
    std::function<void(int)> writeEditorHeight_;
    int editorHeight_ = kDefaultEditorHeight;
    std::function<QStringList()> readRecentFiles_;
    std::function<void(const QStringList&)> writeRecentFiles_;
    QStringList recentFiles_;
    std::function<QString()> readLivePreviewGeometry_;
    std::function<void(const QString&)> writeLivePreviewGeometry_;
    QString livePreviewGeometry_;
};

} // namespace settings
} // namespace ostinel
