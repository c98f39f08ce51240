// Where each file dialog of the window starts, after what the user did before: Open and
// Save As in the document's folder, else where the last stylesheet was opened or saved,
// else at home; the settings' browse buttons in the folder of their field's path. No
// dialog takes its folder from another one.

#include "stylesheet-editor/MainWindow.h"

#include "stylesheet-editor/settings/SettingsGroup.h"

#include "platform/core/TextFile.h"
#include "platform/desktop/FilenameEdit.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

using namespace ostinel;
using platform::ScriptedDialogs;

namespace {

// The user's steps; paths and folders are relative to the test's own folder, where
// "home" is the home folder and "program" the program's folder.
enum class Step { Open, SaveAs, New, BrowseCss, BrowseHtml, TypeCssField, TypeHtmlField };

// One user step in a case; TypeCssField and TypeHtmlField fill a settings field directly instead
// of going through a dialog.
struct Action
{
    Step step;
    const char* path = ""; // the dialog's answer, or the text typed into the field
};

struct Case
{
    const char* name;
    std::vector<Action> before;
    // No answer is queued for this dialog, so it returns as if cancelled and the test reads only
    // the folder it was started in.
    Step dialog; // the dialog whose starting folder is checked (answered with cancel)
    // Folder the checked dialog must start in, relative to the test's folder like the paths.
    const char* folder;
};

// Built once on first use and shared by every loop pass.
const std::vector<Case>& cases()
{
    // Together the rows expect New to keep the last folder, a failed Open to leave the folder
    // where it was, the settings' browse buttons never to move Open or Save As, the Open of a
    // stylesheet to fill the CSS field, and an empty field to browse from home, except the HTML
    // field after New, which starts in the program folder.
    static const std::vector<Case> c = {
        {"Open at first", {}, Step::Open, "home"},
        {"Save As at first", {}, Step::SaveAs, "home"},
        {"Open with a document from a", {{Step::Open, "a/one.css"}}, Step::Open, "a"},
        {"Save As with a document from a", {{Step::Open, "a/one.css"}}, Step::SaveAs, "a"},
        {"Open after Save As into b", {{Step::SaveAs, "b/new.css"}}, Step::Open, "b"},
        {"Open after Open in a, then New",
         {{Step::Open, "a/one.css"}, {Step::New}},
         Step::Open,
         "a"},
        {"Save As after Open in a, Save As into b, then New",
         {{Step::Open, "a/one.css"}, {Step::SaveAs, "b/two.css"}, {Step::New}},
         Step::SaveAs,
         "b"},
        {"Open after a failed Open in c keeps a",
         {{Step::Open, "a/one.css"}, {Step::New}, {Step::Open, "c/missing.css"}},
         Step::Open,
         "a"},
        {"Open after the CSS field's browse chose a file in c",
         {{Step::BrowseCss, "c/x.css"}},
         Step::Open,
         "home"},
        {"Save As after the HTML field's browse chose a page in c",
         {{Step::BrowseHtml, "c/page.htm"}},
         Step::SaveAs,
         "home"},
        {"the CSS field's browse with a path typed in c",
         {{Step::TypeCssField, "c/x.css"}},
         Step::BrowseCss,
         "c"},
        {"the CSS field's browse after Open in a (Open sets the field)",
         {{Step::Open, "a/one.css"}},
         Step::BrowseCss,
         "a"},
        {"the HTML field's browse after New", {{Step::New}}, Step::BrowseHtml, "program"},
        {"the HTML field's browse with a page in c, after Open in a",
         {{Step::TypeHtmlField, "c/page.htm"}, {Step::Open, "a/one.css"}},
         Step::BrowseHtml,
         "c"},
        {"the HTML field's browse, empty, after Save As into b",
         {{Step::SaveAs, "b/two.css"}},
         Step::BrowseHtml,
         "home"},
        {"the CSS field's browse, empty, after the HTML field's in c",
         {{Step::BrowseHtml, "c/page.htm"}},
         Step::BrowseCss,
         "home"},
    };
    return c;
}

class DialogStartFolders : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QByteArray oldHome = qgetenv("HOME");

    // Only a/one.css is written, so an Open of it succeeds while c/missing.css fails; HOME points
    // at the test's own home folder, so "home" does not depend on the real user's.
    DialogStartFolders()
    {
        for (const char* folder : {"home", "program", "a", "b", "c"}) {
            QDir(dir.path()).mkpath(QLatin1String(folder));
        }
        EXPECT_TRUE(platform::writeFileBytes(at("a/one.css"), "a { }"));
        qputenv("HOME", at("home").toLocal8Bit());
    }
    // HOME is put back so later tests see the value they started with.
    ~DialogStartFolders() override { qputenv("HOME", oldHome); }

    QString at(const char* relative) const { return dir.filePath(QLatin1String(relative)); }
};

// Performs a step through the same controls the user would use, which are looked up by object name
// each time; the typing steps do nothing here, because the test has already set the field.
void act(MainWindow& form, Step step)
{
    settings::SettingsGroup* group = form.optionGroupBox();
    switch (step) {
    case Step::Open:
        form.findChild<QToolButton*>(QStringLiteral("OpenToolButton"))->click();
        break;
    case Step::SaveAs:
        form.findChild<QAction*>(QStringLiteral("SaveAsAction"))->trigger();
        break;
    case Step::New:
        form.findChild<QAction*>(QStringLiteral("NewAction"))->trigger();
        break;
    case Step::BrowseCss:
        group->cssFilenameEdit()->browseButton()->click();
        break;
    case Step::BrowseHtml:
        group->htmFilenameEdit()->browseButton()->click();
        break;
    case Step::TypeCssField:
    case Step::TypeHtmlField:
        break;
    }
}

} // namespace

// Each case gets a fresh window and a fresh set of scripted answers, so no queued answer or
// remembered folder leaks from one case into the next.
TEST_F(DialogStartFolders, EachDialogStartsInTheFolderOfItsOwnFile)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs;
        MainWindow form(MainWindow::Services{at("Ostinel.conf"), at("program")});
        for (const Action& a : c.before) {
            // Steps with an empty path, such as New, resolve to the test folder itself and are
            // never used as an answer.
            const QString path = at(a.path);
            switch (a.step) {
            case Step::TypeCssField:
                form.optionGroupBox()->cssFilenameEdit()->setFileName(path);
                break;
            case Step::TypeHtmlField:
                form.optionGroupBox()->htmFilenameEdit()->setFileName(path);
                break;
            case Step::SaveAs:
                dialogs.saveAnswers.push_back(path);
                break;
            case Step::New:
                break;
            // Open and both browse buttons show an open dialog, so they all take from openAnswers.
            default:
                dialogs.openAnswers.push_back(path);
            }
            act(form, a.step);
        }
        // Counting calls before the last step confirms that it showed exactly one dialog, and that
        // the one read back is that dialog.
        const std::size_t before = dialogs.calls.size();
        act(form, c.dialog);
        ASSERT_EQ(dialogs.calls.size(), before + 1) << "the dialog was not shown";
        // Comparing as QDir makes differences in how the same folder is written, such as a
        // trailing separator, count as equal.
        EXPECT_EQ(QDir(dialogs.calls.back().file.initialDir), QDir(at(c.folder)))
            << dialogs.calls.back().file.initialDir.toStdString();
    }
}
