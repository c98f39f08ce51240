// Paths a user can pick that are no regular file: the CSS editor's Open and the preview's
// page refuse a FIFO (without waiting for a writer), a device and a folder with a message,
// and change nothing.

#include "stylesheet-editor/document/CssDocument.h"
#include "stylesheet-editor/preview/PreviewPane.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/LimitedFile.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ostinel;

namespace {

// Used for paths that open but are not regular files: the reading message followed by the
// platform's reason.
const QString kNotRegular =
    QStringLiteral("File '%1' cannot be opened for reading. ") + platform::notRegularReason();
// Folders get only the plain reading message, with no reason added.
const QString kCannotRead = QStringLiteral("File '%1' cannot be opened for reading");

struct SpecialPath
{
    QString path;
    QString message; // %1 the path
};

// A FIFO nothing writes to, endless devices and a folder.
std::vector<SpecialPath> specialPaths(const QTemporaryDir& dir)
{
    // The FIFO is made inside the temporary folder, readable and writable by the owner only.
    // mkfifo returns 0 on success.
    const QString fifo = dir.filePath(QStringLiteral("pipe.css"));
    EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    return {{fifo, kNotRegular},
            {QStringLiteral("/dev/zero"), kNotRegular},
            {QStringLiteral("/dev/urandom"), kNotRegular},
            {dir.path(), kCannotRead}};
}

} // namespace

TEST(SpecialFiles, TheCssEditorsOpenRefusesThemAndKeepsTheDocument)
{
    QTemporaryDir dir;
    QWidget window;
    // The least widget tree CssDocument is built with: a window, a tab widget, and a tab page
    // holding the memo in a layout.
    auto* tabs = new QTabWidget(&window);
    auto* cssTab = new QWidget;
    auto* memo = new TSyntaxMemo(cssTab);
    (new QVBoxLayout(cssTab))->addWidget(memo);
    tabs->addTab(cssTab, QStringLiteral("Css"));
    QString cssSample = QStringLiteral("/w/site.css");
    // The second field records any new path into cssSample, so the loop can check it never
    // changes.
    document::CssDocument doc(&window, memo, tabs, cssTab,
                              document::DocumentFields{[] { return true; },
                                                       [&](const QString& p) { cssSample = p; },
                                                       {}});
    // A starting path and text are given, so each refusal can be checked to leave title, text and
    // sample path as they were.
    doc.state().setPath(QStringLiteral("/w/site.css"));
    memo->setText(QStringLiteral("a { color: red }"));

    for (const SpecialPath& special : specialPaths(dir)) {
        SCOPED_TRACE(special.path.toStdString());
        // A fresh ScriptedDialogs for each path, so errors() holds only this row's message. The
        // open dialog answers with the special path.
        platform::ScriptedDialogs dialogs;
        dialogs.openAnswers.push_back(special.path);
        EXPECT_FALSE(doc.open());
        EXPECT_EQ(dialogs.errors(),
                  QStringList{special.message.arg(QDir::toNativeSeparators(special.path))});
        EXPECT_EQ(memo->text(), QStringLiteral("a { color: red }"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Ostinel :: /w/site.css"));
        EXPECT_EQ(cssSample, QStringLiteral("/w/site.css"));
    }
}

TEST(SpecialFiles, ThePreviewRefusesThemWithoutMakingTheBrowserRead)
{
    QTemporaryDir dir;
    QString page;
    // The pane asks this callback for its page, so assigning page picks the path showPage reads.
    PreviewPane pane([&] { return page; });
    pane.editor()->setText(QStringLiteral("<p>kept</p>"));

    for (const SpecialPath& special : specialPaths(dir)) {
        if (special.path == dir.path()) {
            continue; // a folder goes to the browser as a missing page does
        }
        SCOPED_TRACE(special.path.toStdString());
        platform::ScriptedDialogs dialogs;
        page = special.path;
        pane.showPage();
        EXPECT_EQ(dialogs.errors(),
                  QStringList{special.message.arg(QDir::toNativeSeparators(special.path))});
        EXPECT_EQ(pane.editor()->text(), QStringLiteral("<p>kept</p>"));
        // A null browser shows the refusal came before any browser was made to load the path.
        EXPECT_EQ(pane.browser(), nullptr) << "the browser was sent to read it";
    }
}
