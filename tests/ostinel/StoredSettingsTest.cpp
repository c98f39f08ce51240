// The stored settings: first-start defaults, the reading order with its stop at the first
// value that cannot be read, the writing, and the highlighting box's option set.

#include "stylesheet-editor/settings/StoredSettings.h"
#include "stylesheet-editor/settings/HighlightOptions.h"

#include "platform/core/SettingsStore.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ostinel;
using namespace ostinel::settings;
using platform::SettingsError;
using platform::SettingsStore;

namespace {

// Records the order values arrive in.
class RecordingSink final : public SettingsSink
{
public:
    // Names of the applied values in arrival order. They are the store's key names used in the ini
    // rows below, so comparing with kOrder checks the reading order. An empty list means nothing
    // was applied.
    QStringList applied;
    // Starts as a default SettingsValues and takes each value as it arrives, so any field not yet
    // applied keeps its default. SavedValuesComeBackInOrder compares it whole with what was saved.
    SettingsValues values;

    // Each boolean override assigns the field inside the call to note, so storing and recording
    // happen in one expression.
    void applyEditorShown(bool v) override { note("EditorState", values.editorShown = v); }
    void applyHighlighting(bool v) override { note("LightCode", values.highlighting = v); }
    void applyFocusLine(bool v) override { note("LineSel", values.focusLine = v); }
    void applyGroupedUndo(bool v) override { note("GroupUndo", values.groupedUndo = v); }
    void applyKeepUndoOnSave(bool v) override { note("SaveUndo", values.keepUndoOnSave = v); }
    // Non-boolean values are stored and named directly. Only the name goes into applied, never the
    // value.
    void applyCssSamplePath(const QString& p) override
    {
        values.cssSamplePath = p;
        applied << QStringLiteral("CssSample");
    }
    void applyHtmlSamplePath(const QString& p) override
    {
        values.htmlSamplePath = p;
        applied << QStringLiteral("HtmSample");
    }
    void applyEditorHeight(std::int32_t h) override
    {
        note("EditorHeight", values.editorHeight = h);
    }
    void applyLineNumbers(bool v) override { note("LineNumbers", values.lineNumbers = v); }
    void applyRecentFiles(const QStringList& paths) override
    {
        values.recentFiles = paths;
        applied << QStringLiteral("RecentFiles");
    }
    void applyLanguage(platform::LanguageChoice choice) override
    {
        values.language = choice;
        applied << QStringLiteral("Language");
    }
    void applyCssAssist(bool v) override { note("CssAssist", values.cssAssist = v); }
    void applyLivePreview(bool v) override { note("LivePreview", values.livePreview = v); }
    void applyLivePreviewGeometry(const QString& g) override
    {
        values.livePreviewGeometry = g;
        applied << QStringLiteral("LivePreviewGeometry");
    }

private:
    // The value argument is ignored. It exists only so callers can pass the assignment expression,
    // which is evaluated before the name is recorded.
    template <typename T>
    void note(const char* name, T)
    {
        applied << QLatin1String(name);
    }
};

// The full reading order of all 14 values. A read that stops after n values must have applied
// exactly kOrder.mid(0, n).
const QStringList kOrder = {"EditorState", "LightCode",   "LineSel",   "GroupUndo",
                            "SaveUndo",    "CssSample",   "HtmSample", "EditorHeight",
                            "LineNumbers", "RecentFiles", "Language",  "CssAssist",
                            "LivePreview", "LivePreviewGeometry"};

// Each test gets a fresh temporary folder, so the store file is absent until a test writes it,
// just as on a first start.
class StoredSettingsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // The store sits in a subfolder that does not exist yet. AnUnwritableStoreFailsTheSave blocks
    // that subfolder's name with a plain file.
    QString file() const { return dir.filePath(QStringLiteral("Harvok/Ostinel.conf")); }

    void writeIni(const QByteArray& body) const { testsupport::writeIni(file(), body); }

    // Loads and says how far the reading got before it stopped (if it did).
    RecordingSink load(bool* stopped = nullptr)
    {
        // load() turns the SettingsError that ends a read into a flag and keeps the sink, so a
        // test sees every value applied before the stop. The flag pointer is optional.
        RecordingSink sink;
        // A new store per load, opened on the file as last written.
        SettingsStore store(file());
        bool threw = false;
        try {
            loadSettings(store, sink);
        } catch (const SettingsError&) {
            threw = true;
        }
        if (stopped) {
            *stopped = threw;
        }
        return sink;
    }
};

// With no file the read throws before applying anything. The defaults are therefore checked on a
// fresh SettingsValues, not on the sink.
TEST_F(StoredSettingsTest, FirstStartAppliesNothingAndKeepsTheDefaults)
{
    bool stopped = false;
    const RecordingSink sink = load(&stopped);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(sink.applied.isEmpty());

    const SettingsValues defaults;
    EXPECT_TRUE(defaults.editorShown);
    EXPECT_TRUE(defaults.highlighting);
    EXPECT_FALSE(defaults.focusLine);
    EXPECT_FALSE(defaults.groupedUndo);
    EXPECT_TRUE(defaults.keepUndoOnSave);
    EXPECT_TRUE(defaults.cssSamplePath.isEmpty());
    EXPECT_TRUE(defaults.htmlSamplePath.isEmpty());
    EXPECT_EQ(defaults.editorHeight, 145);
    EXPECT_FALSE(defaults.lineNumbers);
    EXPECT_TRUE(defaults.recentFiles.isEmpty());
    EXPECT_EQ(defaults.language, platform::LanguageChoice::System);
    EXPECT_TRUE(defaults.cssAssist);
    EXPECT_FALSE(defaults.livePreview) << "the tab shows the saved stylesheet unless asked";
    EXPECT_TRUE(defaults.livePreviewGeometry.isEmpty());
}

TEST_F(StoredSettingsTest, SavedValuesComeBackInOrder)
{
    // Every field is set against its default. The paths carry commas, non-ASCII letters, '=' and
    // ';', which must come back as single strings, not lists, and the height of 0 must be kept as
    // 0.
    SettingsValues saved;
    saved.editorShown = false;
    saved.highlighting = false;
    saved.focusLine = true;
    saved.groupedUndo = true;
    saved.keepUndoOnSave = false;
    saved.cssSamplePath = QStringLiteral("/home/u/стиль, 1.css");
    saved.htmlSamplePath = QStringLiteral("/home/u/Sample.htm");
    saved.editorHeight = 0;
    saved.lineNumbers = true;
    saved.recentFiles = {QStringLiteral("/home/u/новый, 2.css"), QStringLiteral("/tmp/a=b;c.css")};
    saved.language = platform::LanguageChoice::English;
    saved.cssAssist = false;
    saved.livePreview = true;
    saved.livePreviewGeometry = QStringLiteral("10 -20 640 480");
    {
        SettingsStore store(file());
        saveSettings(store, saved);
    }
    bool stopped = true;
    const RecordingSink sink = load(&stopped);
    EXPECT_FALSE(stopped);
    // Nothing was skipped: all 14 values were read, in order, and none stopped the read.
    EXPECT_EQ(sink.applied, kOrder);
    EXPECT_EQ(sink.values, saved);
}

// Each row gives how many kOrder entries are applied before the stop. A missing integer stops the
// read even if later keys exist: in the first row EditorState and LightCode apply, the missing
// LineSel stops, so the count is 2. Missing strings, lists and the geometry read as empty and go
// on: five booleans plus the two empty sample paths give 7, then the missing EditorHeight stops. A
// list in a string's place stops at that key.
TEST_F(StoredSettingsTest, ReadingStopsAtTheFirstIntegerThatCannotBeRead)
{
    const struct
    {
        const char* what;
        QByteArray ini;
        int appliedBeforeStop; // -1: no stop
    } rows[] = {
        {"LineSel missing", "EditorState=0\nLightCode=0\nGroupUndo=1\nSaveUndo=0\nEditorHeight=9\n",
         2},
        {"EditorState not a number", "EditorState=yes\nLightCode=0\n", 0},
        {"GroupUndo fractional", "EditorState=1\nLightCode=1\nLineSel=1\nGroupUndo=1.5\n", 3},
        {"strings missing go on, height missing stops",
         "EditorState=1\nLightCode=1\nLineSel=1\nGroupUndo=1\nSaveUndo=1\n", 7},
        {"a list where a path should be",
         "EditorState=1\nLightCode=1\nLineSel=1\nGroupUndo=1\nSaveUndo=1\nCssSample=a, b\n", 5},
        {"height out of range",
         "EditorState=1\nLightCode=1\nLineSel=1\nGroupUndo=1\nSaveUndo=1\nEditorHeight="
         "99999999999\n",
         7},
        {"a store from before line numbers: every old value, then the stop",
         "EditorState=1\nLightCode=1\nLineSel=1\nGroupUndo=1\nSaveUndo=1\nCssSample=\nHtmSample=\n"
         "EditorHeight=-3\n",
         8},
        {"line numbers not a number",
         "EditorState=1\nLightCode=1\nLineSel=1\nGroupUndo=1\nSaveUndo=1\nEditorHeight=1\n"
         "LineNumbers=on\nRecentFiles=/a.css\n",
         8},
        {"a list where the language should be: every value before it stays",
         "EditorState=1\nLightCode=1\nLineSel=1\nGroupUndo=1\nSaveUndo=1\nEditorHeight=1\n"
         "LineNumbers=1\nLanguage=ru, en\n",
         10},
        {"a store from before the CSS hints: the recent list and the language missing read as "
         "empty, then the stop",
         "EditorState=1\nLightCode=1\nLineSel=1\nGroupUndo=1\nSaveUndo=1\nCssSample=\nHtmSample=\n"
         "EditorHeight=-3\nLineNumbers=0\n",
         11},
        {"a store from before live preview: every older value, then the stop",
         "EditorState=1\nLightCode=1\nLineSel=1\nGroupUndo=1\nSaveUndo=1\nCssSample=\nHtmSample=\n"
         "EditorHeight=-3\nLineNumbers=0\nRecentFiles=\nCssAssist=0\n",
         12},
        {"everything there, the window's place missing reads as empty",
         "EditorState=1\nLightCode=1\nLineSel=1\nGroupUndo=1\nSaveUndo=1\nCssSample=\nHtmSample=\n"
         "EditorHeight=-3\nLineNumbers=0\nRecentFiles=\nCssAssist=0\nLivePreview=1\n",
         -1},
    };
    // All rows overwrite the one fixture file through writeIni.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        writeIni(row.ini);
        bool stopped = false;
        const RecordingSink sink = load(&stopped);
        // The read must have stopped exactly when the row gives a count.
        EXPECT_EQ(stopped, row.appliedBeforeStop >= 0);
        // -1 means the whole order was applied. Example: the last row applies all 14 names, with
        // LivePreviewGeometry read as empty.
        const int count = row.appliedBeforeStop >= 0 ? row.appliedBeforeStop : int(kOrder.size());
        EXPECT_EQ(sink.applied, kOrder.mid(0, count));
    }
}

// The language is read alone at start, before the window reads the rest: whatever the
// store holds, the start gets a choice.
TEST_F(StoredSettingsTest, TheLanguageReadAloneAtStartFallsBackToTheDesktops)
{
    using platform::LanguageChoice;
    // storedLanguage always yields a choice. A missing file, a missing key, an empty value, an
    // unknown code and a list all give System, whereas loadSettings stops at a list in the same
    // key.
    const struct
    {
        const char* what;
        QByteArray ini; // null: no store at all
        LanguageChoice expected;
    } rows[] = {
        {"no store (first start)", {}, LanguageChoice::System},
        {"a store from before the setting", "EditorState=1\nLineNumbers=0\n",
         LanguageChoice::System},
        {"Русский", "Language=ru\n", LanguageChoice::Russian},
        {"English", "Language=en\n", LanguageChoice::English},
        {"Системный", "Language=\n", LanguageChoice::System},
        {"an unknown language", "Language=de\n", LanguageChoice::System},
        {"not a string", "Language=ru, en\n", LanguageChoice::System},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A file of its own for each row: Qt may take a same-sized file rewritten within
        // the second for the one it read already.
        const QString rowFile = dir.filePath(QString::fromUtf8(row.what) + QStringLiteral(".conf"));
        // A null ini, written as {}, means no file is created at all. String literals give a
        // non-null array even when short.
        if (!row.ini.isNull()) {
            testsupport::writeIni(rowFile, row.ini);
        }
        SettingsStore store(rowFile);
        EXPECT_EQ(storedLanguage(store), row.expected);
    }
}

// Only 0 reads as false. 2, -1 and 4294967295 read as true instead of stopping the read. The stop
// at the missing sample paths and height is not checked, because load() gets no flag.
TEST_F(StoredSettingsTest, BooleansReadTrueForAnyValueButZero)
{
    writeIni("EditorState=0\nLightCode=2\nLineSel=-1\nGroupUndo=4294967295\nSaveUndo=0\n");
    const RecordingSink sink = load();
    EXPECT_FALSE(sink.values.editorShown);
    EXPECT_TRUE(sink.values.highlighting);
    EXPECT_TRUE(sink.values.focusLine);
    EXPECT_TRUE(sink.values.groupedUndo);
    EXPECT_FALSE(sink.values.keepUndoOnSave);
}

// A plain file takes the name of the store's folder, so the folder cannot be created. The save
// must report this by throwing SettingsError.
TEST_F(StoredSettingsTest, AnUnwritableStoreFailsTheSave)
{
    // The store's folder is a file, so nothing can be written there.
    QFile blocker(dir.filePath(QStringLiteral("Harvok")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsStore store(file());
    EXPECT_THROW(saveSettings(store, SettingsValues{}), SettingsError);
}

// The assert first proves that the starting options hold all three flags, so their removal is
// observable. Without highlighting, smoSyntaxHighlight is cleared as well.
TEST(HighlightOptions, TheFixedSetDropsWordSelectColumnTrackAndDragSource)
{
    const MemoOptions formSet = defaultMemoOptions();
    const MemoOptions dropped = smoWordSelect | smoColumnTrack | smoOLEDragSource;
    ASSERT_EQ(formSet & dropped, dropped); // the editor starts with all three

    EXPECT_EQ(highlightBoxOptions(true), formSet & ~dropped);
    EXPECT_EQ(highlightBoxOptions(false), formSet & ~dropped & ~smoSyntaxHighlight);
}

} // namespace
