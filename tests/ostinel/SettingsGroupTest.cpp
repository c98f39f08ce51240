// The group "Настройка": its controls as the form lays them out, the two handlers on the
// CSS editor, and loading and saving through the controls (handlers included).

#include "stylesheet-editor/settings/SettingsGroup.h"

#include "stylesheet-editor/settings/HighlightOptions.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/SettingsStore.h"
#include "platform/desktop/FilenameEdit.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ostinel;
using namespace ostinel::settings;

namespace {

class SettingsGroupTest : public ::testing::Test
{
protected:
    // A fresh temporary directory for each test, so every test starts with no settings file unless
    // it writes one.
    QTemporaryDir dir;
    // Parent of the memo and the group, which are deleted with it. It is declared before them so
    // that it exists when their initializers take its address.
    QWidget window;
    TSyntaxMemo* memo = new TSyntaxMemo(&window);
    SettingsGroup* group = new SettingsGroup(memo, &window);
    // What the height getter reports until the setter changes it. The failed-load test checks that
    // it is still 145.
    int editorPanelHeight = 145;
    // Filled by the lambdas below; the tests compare it to find out which handlers a load ran and
    // in what order.
    QStringList clicks; // the click handlers in the order they ran

    SettingsGroupTest()
    {
        // Wired as the window wires them: a state change runs the box's click handler.
        QObject::connect(group->lightCodeCheckBox(), &QCheckBox::toggled, [this] {
            // The name is noted before the handler runs, so the list keeps the order of the
            // toggles.
            clicks << QStringLiteral("LightCode");
            group->lightCodeCheckBoxClick();
        });
        QObject::connect(group->lineCheckBox(), &QCheckBox::toggled, [this] {
            clicks << QStringLiteral("Line");
            group->lineCheckBoxClick();
        });
        // The editor box only records its toggle; no group handler is connected to it here.
        QObject::connect(group->editorCheckBox(), &QCheckBox::toggled,
                         [this] { clicks << QStringLiteral("Editor"); });
        // Getter and setter for the editor panel height; each set is recorded as "Height=N" and
        // stored in editorPanelHeight.
        group->setEditorHeightAccess([this] { return editorPanelHeight; },
                                     [this](int h) {
                                         clicks << QStringLiteral("Height=%1").arg(h);
                                         editorPanelHeight = h;
                                     });
    }

    // The settings file sits in a subfolder of the temporary directory.
    QString file() const { return dir.filePath(QStringLiteral("Harvok/Ostinel.conf")); }
    void writeIni(const QByteArray& body) const { testsupport::writeIni(file(), body); }
    // Returns false when loading throws SettingsError. Whatever was applied before the throw stays
    // applied, which the missing-value test relies on.
    bool load()
    {
        platform::SettingsStore store(file());
        try {
            group->load(store);
        } catch (const platform::SettingsError&) {
            return false;
        }
        return true;
    }
};

TEST_F(SettingsGroupTest, ControlsStandWhereTheFormPutsThem)
{
    EXPECT_EQ(group->objectName(), QStringLiteral("OptionGroupBox"));
    EXPECT_EQ(group->title(), QStringLiteral("Настройка"));
    EXPECT_EQ(group->size(), QSize(264, 320));

    const struct
    {
        const char* name;
        const char* caption;
        QRect geometry;
        bool checked;
    } boxes[] = {
        {"LightCodeCheckBox", "Подсветка кода", {8, 16, 105, 17}, true},
        {"LineCheckBox", "Выделять строку", {8, 35, 129, 17}, false},
        {"EditorCheckBox", "Показывать html редактор", {8, 136, 161, 17}, true},
        {"GroupedUndoCheckBox", "Групповая отмена в редакторе Css", {8, 155, 249, 17}, false},
        {"SaveUndoCheckBox", "Отмена после записи Css", {8, 175, 161, 17}, true},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        auto* box = group->findChild<QCheckBox*>(QLatin1String(b.name));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QString::fromUtf8(b.caption));
        // The form's place; the form's width unless the caption needs more on this desktop.
        EXPECT_EQ(box->pos(), b.geometry.topLeft());
        EXPECT_EQ(box->height(), b.geometry.height());
        // The width may grow past the form's value when the caption's size hint is wider, so the
        // expected width is the larger of the two.
        EXPECT_EQ(box->width(), std::max(b.geometry.width(), box->sizeHint().width()));
        EXPECT_EQ(box->isChecked(), b.checked);
    }

    auto* cssLabel = group->findChild<QLabel*>(QLatin1String("CssSampleLabel"));
    auto* htmLabel = group->findChild<QLabel*>(QLatin1String("HtmSampleLabel"));
    ASSERT_TRUE(cssLabel && htmLabel);
    EXPECT_EQ(cssLabel->text(), QStringLiteral("Путь и имя файла Css для предпросмотра"));
    EXPECT_EQ(cssLabel->pos(), QPoint(8, 56));
    EXPECT_EQ(htmLabel->text(), QStringLiteral("Путь и имя файла *.htm для предпросмотра"));
    EXPECT_EQ(htmLabel->pos(), QPoint(8, 96));

    EXPECT_EQ(group->cssFilenameEdit()->objectName(), QStringLiteral("CssFilenameEdit"));
    EXPECT_EQ(group->cssFilenameEdit()->geometry(), QRect(8, 72, 250, 21));
    EXPECT_EQ(group->cssFilenameEdit()->filter(), QStringLiteral("Файлы Css (*.css)|*.css"));
    EXPECT_EQ(group->htmFilenameEdit()->objectName(), QStringLiteral("HtmFilenameEdit"));
    EXPECT_EQ(group->htmFilenameEdit()->geometry(), QRect(8, 112, 250, 21));
    EXPECT_EQ(group->htmFilenameEdit()->filter(),
              QStringLiteral("Файлы html|*.*htm*|Все файлы (*.*)|*.*"));
    EXPECT_TRUE(group->cssSamplePath().isEmpty());
    EXPECT_TRUE(group->htmlSamplePath().isEmpty());
}

TEST_F(SettingsGroupTest, HighlightBoxGivesTheFixedOptionSetEitherWay)
{
    // These three options are set on a new memo (checked next), and highlightBoxOptions leaves
    // them out whether highlighting is on or off.
    const MemoOptions dropped = smoWordSelect | smoColumnTrack | smoOLEDragSource;
    ASSERT_EQ(memo->options() & dropped, dropped);

    // The box starts checked, so this click unticks it, and toggled runs lightCodeCheckBoxClick
    // through the fixture's connection.
    group->lightCodeCheckBox()->click();
    EXPECT_EQ(memo->options(), highlightBoxOptions(false));
    EXPECT_FALSE(memo->options() & smoSyntaxHighlight);

    // Ticking it again brings highlighting back, but not the three dropped options.
    group->lightCodeCheckBox()->click();
    EXPECT_EQ(memo->options(), highlightBoxOptions(true));
    EXPECT_EQ(memo->options() & dropped, 0u);
}

TEST_F(SettingsGroupTest, LineBoxSetsTheFocusLine)
{
    // The line box starts unticked, and the focus line starts off to match.
    EXPECT_FALSE(memo->showFocusLine());
    group->lineCheckBox()->click();
    EXPECT_TRUE(memo->showFocusLine());
    group->lineCheckBox()->click();
    EXPECT_FALSE(memo->showFocusLine());
}

TEST_F(SettingsGroupTest, LoadingRunsTheHandlersOfTheBoxesItChanges)
{
    // Three boxes change from their starting state: EditorState 0 unticks the editor box,
    // LightCode 0 unticks highlighting, and LineSel 1 ticks the line box. GroupUndo and SaveUndo
    // have no recording connection, so they add nothing to clicks.
    writeIni("EditorState=0\nLightCode=0\nLineSel=1\nGroupUndo=1\nSaveUndo=0\n"
             "CssSample=/w/a.css\nHtmSample=/w/Sample.htm\nEditorHeight=0\nLineNumbers=1\n"
             "RecentFiles=/w/b.css\nCssAssist=0\nLivePreview=1\nLivePreviewGeometry=1 2 300 200\n");
    EXPECT_TRUE(load());
    EXPECT_TRUE(group->livePreview());
    EXPECT_EQ(group->livePreviewGeometry(), QStringLiteral("1 2 300 200"));
    // The editor box's handler runs before the stored height is applied.
    EXPECT_EQ(clicks, (QStringList{"Editor", "LightCode", "Line", "Height=0"}));
    EXPECT_FALSE(group->editorShown());
    EXPECT_TRUE(group->groupedUndo());
    EXPECT_FALSE(group->keepUndoOnSave());
    EXPECT_EQ(group->cssSamplePath(), QStringLiteral("/w/a.css"));
    EXPECT_EQ(group->htmlSamplePath(), QStringLiteral("/w/Sample.htm"));
    EXPECT_EQ(memo->options(), highlightBoxOptions(false));
    EXPECT_TRUE(memo->showFocusLine());
    EXPECT_TRUE(group->lineNumbers());
    EXPECT_EQ(group->recentFiles(), QStringList{QStringLiteral("/w/b.css")});
    EXPECT_FALSE(group->cssAssist());
}

TEST_F(SettingsGroupTest, LoadingKeepsWhatWasAppliedBeforeAMissingValue)
{
    // LineSel is missing. EditorState 1 matches the box's starting tick, so no toggle fires.
    writeIni("EditorState=1\nLightCode=0\nGroupUndo=1\nSaveUndo=0\nCssSample=/w/a.css\n");
    EXPECT_FALSE(load());
    // EditorState unchanged (no handler), LightCode applied; from LineSel on nothing.
    EXPECT_EQ(clicks, QStringList{"LightCode"});
    EXPECT_EQ(memo->options(), highlightBoxOptions(false));
    // GroupUndo, SaveUndo and CssSample are in the file but come after LineSel, so none of them is
    // applied and the form's starting values remain.
    EXPECT_FALSE(group->groupedUndo());
    EXPECT_TRUE(group->keepUndoOnSave());
    EXPECT_TRUE(group->cssSamplePath().isEmpty());
    EXPECT_EQ(editorPanelHeight, 145);
}

TEST_F(SettingsGroupTest, FirstStartKeepsTheFormAndTheEditorOptions)
{
    const MemoOptions before = memo->options();
    // With no file at all, load still fails, but nothing is toggled and every value equals a
    // default-built SettingsValues.
    EXPECT_FALSE(load());
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(memo->options(), before);
    EXPECT_EQ(group->values(), SettingsValues{});
}

TEST_F(SettingsGroupTest, SavedControlsLoadIntoAFreshGroup)
{
    group->editorCheckBox()->setChecked(false);
    group->groupedUndoCheckBox()->setChecked(true);
    group->lineNumbersCheckBox()->setChecked(true);
    group->setCssSamplePath(QStringLiteral("/w/стиль.css"));
    group->setHtmlSamplePath(QStringLiteral("/w/page.htm"));
    // Set before saving, so save takes the height from the getter as 0.
    editorPanelHeight = 0;
    // Item 2 is English, as the language rows below also show.
    group->languageComboBox()->setCurrentIndex(2);
    {
        // The block ends the writing store's life before a new store opens the same file for
        // reading.
        platform::SettingsStore store(file());
        group->save(store);
    }
    TSyntaxMemo otherMemo;
    // Unlike the fixture's group, this one has no height access and no box connections, so only
    // the values loaded are compared.
    SettingsGroup fresh(&otherMemo);
    platform::SettingsStore store(file());
    fresh.load(store);
    EXPECT_EQ(fresh.values(), group->values());
    // The language stays English after saving and loading.
    EXPECT_EQ(fresh.language(), platform::LanguageChoice::English);
}

// The language is taken at start, so the group says a change waits for the next one; going
// back to the language this start took needs no note.
TEST_F(SettingsGroupTest, AChangedLanguageSaysItComesWithTheNextStart)
{
    // There is no CssSample, HtmSample, RecentFiles or LivePreviewGeometry here. load is called
    // without a catch, so the test expects it to succeed without them.
    testsupport::writeIni(file(),
                          "EditorState=1\nLightCode=1\nLineSel=0\nGroupUndo=0\n"
                          "SaveUndo=1\nEditorHeight=145\nLineNumbers=0\nLanguage=ru\nCssAssist=1\n"
                          "LivePreview=0\n");
    {
        platform::SettingsStore store(file());
        group->load(store);
    }
    QComboBox* box = group->languageComboBox();
    EXPECT_EQ(group->language(), platform::LanguageChoice::Russian);
    EXPECT_EQ(box->currentText(), QStringLiteral("Русский"));
    // The loaded language is the one this start took, so no note is shown.
    EXPECT_TRUE(group->languageNote()->isHidden());

    const struct
    {
        int item;
        platform::LanguageChoice choice;
        // Items 0, 1 and 2 are System, Russian and English. The last row goes back to Russian, so
        // the note must hide again.
        bool noted;
    } rows[] = {
        {2, platform::LanguageChoice::English, true},
        {0, platform::LanguageChoice::System, true},
        {1, platform::LanguageChoice::Russian, false},
    };
    for (const auto& row : rows) {
        box->setCurrentIndex(row.item);
        EXPECT_EQ(group->language(), row.choice) << row.item;
        // isHidden is used rather than isVisible because the window is never shown, so isVisible
        // would be false for the note either way.
        EXPECT_EQ(!group->languageNote()->isHidden(), row.noted) << row.item;
    }
}

} // namespace
