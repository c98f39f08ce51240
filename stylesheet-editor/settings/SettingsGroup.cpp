/*
 * Builds the fixed-layout settings group and serves as the place where the stored settings are
 * read into and gathered from. load() passes the group as a SettingsSink to loadSettings, which
 * calls the apply methods in the stored order, and save() hands values() to saveSettings. Editor
 * height, recent files and live-preview geometry stay in the group's own members until a
 * set*Access call supplies read and write functions; after that, the getter and apply method for
 * that value use those functions. applyLanguage records the language read at load, and the note
 * under the combo box shows while the selection differs from it.
 */
#include "stylesheet-editor/settings/SettingsGroup.h"

#include "stylesheet-editor/settings/HighlightOptions.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/desktop/FilenameEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace ostinel::settings {

namespace {

// Makes a named check box at the form's place with its starting state. The width never drops below
// the form's width: for a form width of 105 and a caption hint of 120, the box is 120 wide.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                    bool checked)
{
    // The group is the parent, so Qt deletes the box with the group, and the members only hold
    // pointers to it.
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    // The box has just been created, so no handler is connected yet and this starting state
    // reaches nothing. Later setChecked calls in the apply methods do reach the connected
    // handlers.
    box->setChecked(checked);
    // The form's width, or wider where this desktop's font needs more for the caption.
    geometry.setWidth(std::max(geometry.width(), box->sizeHint().width()));
    box->setGeometry(geometry);
    return box;
}

// A label at its place in the group, its font made just small enough for the caption to
// end inside the group's frame: the face that stands in for the designed one may be wider.
QLabel* label(QWidget* parent, const char* name, const QString& caption, QPoint position)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->move(position);
    // Margins match the left offset on both sides. For x = 8 this gives 264 − 16 = 248 pixels.
    const int room = SettingsGroup::kWidth - 2 * position.x();
    QFont font = l->font();
    // The loop shrinks the font at most eight times, stopping once the caption fits. A pixel-sized
    // font loses 1 px per step; a point-sized one keeps 90% per step, so 9 pt goes to 8.1 and then
    // 7.29. fontMetrics() reflects each setFont, so every test measures the current font.
    for (int step = 0; step < 8 && l->fontMetrics().horizontalAdvance(caption) > room; ++step) {
        if (font.pixelSize() > 0) {
            font.setPixelSize(font.pixelSize() - 1);
        } else {
            font.setPointSizeF(font.pointSizeF() * 0.9);
        }
        l->setFont(font);
    }
    // Sizes the label to the caption in the final font. The language combo box later uses the
    // resulting right edge to place itself.
    l->adjustSize();
    return l;
}

// Makes a named file-name edit at the form's geometry with the given file filter; unlike checkBox,
// the width is used as given.
platform::FilenameEdit* filenameEdit(QWidget* parent, const char* name, QRect geometry,
                                     const QString& filter)
{
    auto* edit = new platform::FilenameEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    edit->setFilter(filter);
    return edit;
}

} // namespace

SettingsGroup::SettingsGroup(TSyntaxMemo* cssEditor, QWidget* parent)
    : QGroupBox(tr("Настройка"), parent)
    , cssEditor_(cssEditor)
{
    setObjectName(QStringLiteral("OptionGroupBox"));
    // The fixed size is the form's. The minimum height keeps a parent layout from squeezing the
    // group below the lowest row.
    resize(kWidth, kHeight);
    setMinimumHeight(kHeight);

    // Positions and sizes as the form gives them, left and top within the group.
    LightCodeCheckBox =
        checkBox(this, "LightCodeCheckBox", tr("Подсветка кода"), QRect(8, 16, 105, 17), true);
    LineCheckBox =
        checkBox(this, "LineCheckBox", tr("Выделять строку"), QRect(8, 35, 129, 17), false);
    CssSampleLabel =
        label(this, "CssSampleLabel", tr("Путь и имя файла Css для предпросмотра"), QPoint(8, 56));
    CssFilenameEdit =
        filenameEdit(this, "CssFilenameEdit", QRect(8, 72, 250, 21), tr("Файлы Css (*.css)|*.css"));
    HtmSampleLabel = label(this, "HtmSampleLabel", tr("Путь и имя файла *.htm для предпросмотра"),
                           QPoint(8, 96));
    HtmFilenameEdit = filenameEdit(this, "HtmFilenameEdit", QRect(8, 112, 250, 21),
                                   tr("Файлы html|*.*htm*|Все файлы (*.*)|*.*"));
    EditorCheckBox = checkBox(this, "EditorCheckBox", tr("Показывать html редактор"),
                              QRect(8, 136, 161, 17), true);
    GroupedUndoCheckBox =
        checkBox(this, "GroupedUndoCheckBox", tr("Групповая отмена в редакторе Css"),
                 QRect(8, 155, 249, 17), false);
    SaveUndoCheckBox = checkBox(this, "SaveUndoCheckBox", tr("Отмена после записи Css"),
                                QRect(8, 175, 161, 17), true);
    // Not one of the form's boxes: below them, in the same column. Off, as the editors
    // start without line numbers.
    LineNumbersCheckBox =
        checkBox(this, "LineNumbersCheckBox", tr("Номера строк"), QRect(8, 194, 161, 17), false);
    // Swatches, problems, completion and facts in the editors; on from the first start.
    CssAssistCheckBox =
        checkBox(this, "CssAssistCheckBox", tr("Подсказки CSS"), QRect(8, 213, 161, 17), true);
    // Off: the "Просмотр" tab shows the stylesheet as saved unless asked otherwise.
    LivePreviewCheckBox =
        checkBox(this, "LivePreviewCheckBox", tr("Показывать несохранённый стиль в просмотре"),
                 QRect(8, 232, 249, 17), false);
    // Below the boxes: the interface language, which the program takes at start, before
    // any window, so a change waits for the next start and says so.
    LanguageLabel = label(this, "LanguageLabel", tr("Язык интерфейса"), QPoint(8, 255));
    // Each item carries its LanguageChoice as an int in its item data. language() converts that
    // data back, and applyLanguage uses findData to look it up.
    LanguageComboBox = new QComboBox(this);
    LanguageComboBox->setObjectName(QStringLiteral("LanguageComboBox"));
    //: The interface language follows the desktop's.
    LanguageComboBox->addItem(tr("Системный"), int(platform::LanguageChoice::System));
    LanguageComboBox->addItem(tr("Русский"), int(platform::LanguageChoice::Russian));
    LanguageComboBox->addItem(tr("English"), int(platform::LanguageChoice::English));
    // The combo box starts at x = 120, or 8 px past the label when the label's right edge lies
    // beyond 112. For example, a label ending at 100 gives 120, and one ending at 130 gives 138.
    LanguageComboBox->setGeometry(
        QRect(std::max(120, LanguageLabel->geometry().right() + 8), 252, 130, 21));
    // Ties the label to the combo box, so the label's shortcut moves focus there.
    LanguageLabel->setBuddy(LanguageComboBox);
    LanguageNote =
        label(this, "LanguageNote", tr("Язык сменится при следующем запуске."), QPoint(8, 278));
    // Two lines within the group where a language needs them.
    LanguageNote->setWordWrap(true);
    // This replaces the size that label() computed in one line. The width keeps the 8 px margins,
    // and the height leaves room for two wrapped lines.
    LanguageNote->setGeometry(QRect(8, 278, kWidth - 16, 34));
    // The note starts hidden; showLanguageNote decides once applyLanguage has run.
    LanguageNote->hide();
    // The connection is made after the items are added. Adding the first item selects index 0 and
    // emits currentIndexChanged, and that emission happens before startLanguage_ holds the loaded
    // value, so it is not connected to the note.
    connect(LanguageComboBox, &QComboBox::currentIndexChanged, this,
            &SettingsGroup::showLanguageNote);
    // The two labels name their fields for screen readers.
    CssFilenameEdit->setLabel(CssSampleLabel);
    HtmFilenameEdit->setLabel(HtmSampleLabel);
}

// The current item's data cast back to the enum. The setter in applyLanguage keeps the items and
// their data in step with this.
platform::LanguageChoice SettingsGroup::language() const
{
    return platform::LanguageChoice(LanguageComboBox->currentData().toInt());
}

void SettingsGroup::showLanguageNote()
{
    // Example: the store held Russian and the user picks English, so the note shows; picking
    // Russian again hides it.
    LanguageNote->setVisible(language() != startLanguage_);
}

bool SettingsGroup::editorShown() const
{
    return EditorCheckBox->isChecked();
}

bool SettingsGroup::groupedUndo() const
{
    return GroupedUndoCheckBox->isChecked();
}

bool SettingsGroup::keepUndoOnSave() const
{
    return SaveUndoCheckBox->isChecked();
}

QString SettingsGroup::cssSamplePath() const
{
    return CssFilenameEdit->fileName();
}

void SettingsGroup::setCssSamplePath(const QString& path)
{
    CssFilenameEdit->setFileName(path);
}

QString SettingsGroup::htmlSamplePath() const
{
    return HtmFilenameEdit->fileName();
}

void SettingsGroup::setHtmlSamplePath(const QString& path)
{
    HtmFilenameEdit->setFileName(path);
}

// Once the functions are set, editorHeight_ is neither read nor written again. A value the group
// held before is not passed on to write.
void SettingsGroup::setEditorHeightAccess(std::function<int()> read, std::function<void(int)> write)
{
    readEditorHeight_ = std::move(read);
    writeEditorHeight_ = std::move(write);
}

int SettingsGroup::editorHeight() const
{
    // An empty std::function is false, so the member is the fallback until access is given.
    // recentFiles() and livePreviewGeometry() follow the same pattern.
    return readEditorHeight_ ? readEditorHeight_() : editorHeight_;
}

void SettingsGroup::setRecentFilesAccess(std::function<QStringList()> read,
                                         std::function<void(const QStringList&)> write)
{
    readRecentFiles_ = std::move(read);
    writeRecentFiles_ = std::move(write);
}

QStringList SettingsGroup::recentFiles() const
{
    return readRecentFiles_ ? readRecentFiles_() : recentFiles_;
}

bool SettingsGroup::lineNumbers() const
{
    return LineNumbersCheckBox->isChecked();
}

bool SettingsGroup::livePreview() const
{
    return LivePreviewCheckBox->isChecked();
}

void SettingsGroup::setLivePreviewGeometryAccess(std::function<QString()> read,
                                                 std::function<void(const QString&)> write)
{
    readLivePreviewGeometry_ = std::move(read);
    writeLivePreviewGeometry_ = std::move(write);
}

QString SettingsGroup::livePreviewGeometry() const
{
    return readLivePreviewGeometry_ ? readLivePreviewGeometry_() : livePreviewGeometry_;
}

void SettingsGroup::lightCodeCheckBoxClick()
{
    // Passes the option set that highlightBoxOptions builds for the box's ticked state on to the
    // CSS editor.
    cssEditor_->setOptions(highlightBoxOptions(LightCodeCheckBox->isChecked()));
}

void SettingsGroup::lineCheckBoxClick()
{
    // Turns marking of the caret's line in the CSS editor on or off, following the box.
    cssEditor_->setShowFocusLine(LineCheckBox->isChecked());
}

bool SettingsGroup::cssAssist() const
{
    return CssAssistCheckBox->isChecked();
}

// save() writes exactly what is read here. A SettingsValues field left unset here would be stored
// as its default from the struct.
SettingsValues SettingsGroup::values() const
{
    SettingsValues v;
    v.editorShown = EditorCheckBox->isChecked();
    v.highlighting = LightCodeCheckBox->isChecked();
    v.focusLine = LineCheckBox->isChecked();
    v.groupedUndo = GroupedUndoCheckBox->isChecked();
    v.keepUndoOnSave = SaveUndoCheckBox->isChecked();
    v.cssSamplePath = cssSamplePath();
    v.htmlSamplePath = htmlSamplePath();
    v.editorHeight = editorHeight();
    v.lineNumbers = lineNumbers();
    v.recentFiles = recentFiles();
    v.language = language();
    v.livePreview = livePreview();
    v.livePreviewGeometry = livePreviewGeometry();
    v.cssAssist = cssAssist();
    return v;
}

void SettingsGroup::load(platform::SettingsStore& store)
{
    // SettingsSink is a private base, so only members such as this one can pass the group as a
    // sink. A SettingsError thrown by loadSettings propagates, and the values applied before it
    // stay in effect.
    loadSettings(store, *this);
}

void SettingsGroup::save(platform::SettingsStore& store) const
{
    // Collects the current controls and accessors first, then writes them; a SettingsError from
    // the write propagates to the caller.
    saveSettings(store, values());
}

// Setting a box's state runs its click handler when the state changes (toggled()).
void SettingsGroup::applyEditorShown(bool shown)
{
    EditorCheckBox->setChecked(shown);
}

void SettingsGroup::applyHighlighting(bool on)
{
    LightCodeCheckBox->setChecked(on);
}

void SettingsGroup::applyFocusLine(bool on)
{
    LineCheckBox->setChecked(on);
}

void SettingsGroup::applyGroupedUndo(bool on)
{
    GroupedUndoCheckBox->setChecked(on);
}

void SettingsGroup::applyKeepUndoOnSave(bool on)
{
    SaveUndoCheckBox->setChecked(on);
}

void SettingsGroup::applyCssSamplePath(const QString& path)
{
    setCssSamplePath(path);
}

void SettingsGroup::applyHtmlSamplePath(const QString& path)
{
    setHtmlSamplePath(path);
}

void SettingsGroup::applyEditorHeight(std::int32_t height)
{
    // Uses the same routing as the getter. With access given, the value goes to the preview's
    // setter instead of the member.
    if (writeEditorHeight_) {
        writeEditorHeight_(height);
    } else {
        editorHeight_ = height;
    }
}

void SettingsGroup::applyLineNumbers(bool on)
{
    LineNumbersCheckBox->setChecked(on);
}

void SettingsGroup::applyLanguage(platform::LanguageChoice choice)
{
    // The language read with the settings is the one this start took.
    startLanguage_ = choice;
    // findData returns -1 for a value that no item carries, and index -1 leaves the box with no
    // selection.
    LanguageComboBox->setCurrentIndex(LanguageComboBox->findData(int(choice)));
    // Called directly because setCurrentIndex emits nothing when the index is already current.
    // Without this call, loading the default would leave the note's state stale.
    showLanguageNote();
}

void SettingsGroup::applyRecentFiles(const QStringList& paths)
{
    // When the window has given access, the loaded list goes to it; otherwise it is kept here for
    // recentFiles() to return.
    if (writeRecentFiles_) {
        writeRecentFiles_(paths);
    } else {
        recentFiles_ = paths;
    }
}

void SettingsGroup::applyLivePreview(bool on)
{
    LivePreviewCheckBox->setChecked(on);
}

void SettingsGroup::applyLivePreviewGeometry(const QString& geometry)
{
    if (writeLivePreviewGeometry_) {
        writeLivePreviewGeometry_(geometry);
    } else {
        livePreviewGeometry_ = geometry;
    }
}

void SettingsGroup::applyCssAssist(bool on)
{
    CssAssistCheckBox->setChecked(on);
}

} // namespace ostinel::settings
