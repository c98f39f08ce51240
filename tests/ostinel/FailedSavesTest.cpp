// Saves that cannot be made: on a full disk (a small tmpfs, mounted where the test may),
// into a folder that vanished, onto a folder. The user sees the message and the old file
// keeps every byte.

#include "stylesheet-editor/document/CssDocument.h"
#include "stylesheet-editor/preview/PreviewPane.h"
#include "stylesheet-editor/settings/StoredSettings.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/SettingsStore.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace ostinel;

namespace {

using testsupport::FullDisk;
using testsupport::readAll;
using testsupport::writeAll;

// The file's bytes before any save, with a CRLF ending; each failed save must leave exactly these
// bytes.
const QByteArray kOld = "a { color: red }\r\n";
// 512 copies of a 19-character line give 9728 characters, so the save has a sizeable amount to
// write.
const QString kNew = QStringLiteral("b { color: blue }\r\n").repeated(512);

} // namespace

class FailedSaves : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    QWidget window;
    // `tabs` is owned by `window` through its parent; `cssTab` takes a parent only when it is
    // added as a tab in the constructor.
    QTabWidget* tabs = new QTabWidget(&window);
    QWidget* cssTab = new QWidget;
    TSyntaxMemo* memo = new TSyntaxMemo(cssTab);
    // Declared after memo, tabs and cssTab because its constructor is given them, and they must
    // already be built.
    document::CssDocument doc{&window, memo, tabs, cssTab,
                              document::DocumentFields{[] { return false; }, {}, {}}};

    FailedSaves()
    {
        (new QVBoxLayout(cssTab))->addWidget(memo);
        tabs->addTab(cssTab, QStringLiteral("Css"));
        // Without this connection, setting the text would leave the document unmodified, and the
        // isModified checks after a failed save would mean nothing.
        QObject::connect(memo, &TSyntaxMemo::textChange, &doc,
                         &document::CssDocument::markModified);
    }
    // Opens `path` and changes the text.
    void openAndEdit(const QString& path)
    {
        // The scripted open dialog answers with `path`, so open() loads that file without asking
        // anyone.
        dialogs.openAnswers.push_back(path);
        ASSERT_TRUE(doc.open());
        memo->setText(kNew);
    }
};

TEST_F(FailedSaves, TheCssFileOnAFullDiskStaysAsItWas)
{
    // FullDisk mounts a small tmpfs; when that is not allowed, the test is skipped instead of
    // failing.
    FullDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root or CAP_SYS_ADMIN)";
    }
    const QString path = disk.path("site.css");
    writeAll(path, kOld);
    openAndEdit(path);
    // The disk is filled only after the file is opened and edited, so only the save runs out of
    // space.
    disk.fill();

    EXPECT_FALSE(doc.saveCss());
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().front().startsWith(QStringLiteral("Cannot create file")))
        << dialogs.errors().front().toStdString();
    EXPECT_EQ(readAll(path), kOld);
    EXPECT_EQ(memo->text(), kNew);
    EXPECT_TRUE(doc.isModified());
    // The folder must still hold exactly two files after the failed save; a temporary file left by
    // the save would raise the count.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files).size(), 2)
        << "a temporary file was left behind";
}

TEST_F(FailedSaves, TheCssFileInAVanishedFolderOrOntoAFolderIsReported)
{
    const QString folder = dir.filePath(QStringLiteral("site"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/site.css");
    writeAll(path, kOld);
    openAndEdit(path);
    // The folder is removed after opening, so the plain save aims at a directory that no longer
    // exists.
    ASSERT_TRUE(QDir(folder).removeRecursively());

    EXPECT_FALSE(doc.saveCss());
    // Save As is answered with the temporary directory itself, so its target is a folder.
    dialogs.saveAnswers.push_back(dir.path()); // Save As onto a folder
    EXPECT_FALSE(doc.saveCssAs());
    ASSERT_EQ(dialogs.errors().size(), 2);
    for (const QString& error : dialogs.errors()) {
        EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot create file"))) << error.toStdString();
    }
    // The folder chosen in Save As must still be a folder afterwards.
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
    EXPECT_EQ(memo->text(), kNew);
    EXPECT_TRUE(doc.isModified());
}

TEST(FailedSavesOnAFullDisk, ThePageAndTheSettingsStayAsTheyWere)
{
    FullDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root or CAP_SYS_ADMIN)";
    }
    const QString page = disk.path("page.htm");
    writeAll(page, "<p>old</p>\r\n");
    const QString conf = disk.path("Ostinel.conf");
    // Default values are saved while the disk still has room, giving a baseline file to compare
    // against.
    settings::SettingsValues values;
    {
        // The inner scope ends this store before the file's bytes are read.
        platform::SettingsStore store(conf);
        settings::saveSettings(store, values);
    }
    const QByteArray oldConf = readAll(conf);
    ASSERT_FALSE(oldConf.isEmpty());
    disk.fill();

    platform::ScriptedDialogs dialogs;
    PreviewPane pane([&] { return page; });
    pane.editor()->setText(kNew);
    EXPECT_FALSE(pane.savePage());
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().front().startsWith(QStringLiteral("Cannot create file")));
    EXPECT_EQ(readAll(page), QByteArray("<p>old</p>\r\n"));

    // 8192-character paths make the settings larger than the baseline, so writing them needs space
    // that the filled disk lacks.
    values.cssSamplePath = QString(8192, QLatin1Char('c'));
    values.htmlSamplePath = QString(8192, QLatin1Char('h'));
    platform::SettingsStore store(conf);
    // saveSettings is expected to throw SettingsError; if it returns normally, the test fails.
    try {
        settings::saveSettings(store, values);
        ADD_FAILURE() << "the settings were reported written";
    } catch (const platform::SettingsError& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for 'EditorState'");
    }
    EXPECT_EQ(readAll(conf), oldConf);
}
