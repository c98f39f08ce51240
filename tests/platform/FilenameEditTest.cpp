/*
 * Tests a file-name field with a browse button. A click asks the scripted dialogs for a file to
 * open and passes the field's filter on unchanged; the answer goes into the field. The recorded
 * calls show which folder and name each dialog started from. The field itself is a plain line edit
 * that also takes the widget's focus.
 */
#include "platform/desktop/FilenameEdit.h"

#include "platform/testing/ScriptedDialogs.h"

#include <QDir>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using platform::FilenameEdit;
using platform::ScriptedDialogs;

TEST(FilenameEdit, BrowsePutsTheChosenPathInTheField)
{
    // Records each dialog call in calls and answers open dialogs from openAnswers.
    ScriptedDialogs dialogs;
    FilenameEdit edit;
    edit.setFilter(QStringLiteral("Файлы html|*.*htm*|Все файлы (*.*)|*.*"));

    // From an empty field the dialog opens in the home folder, not where another was.
    dialogs.openAnswers.push_back(QStringLiteral("/w/page.html"));
    edit.browseButton()->click();
    EXPECT_EQ(edit.fileName(), QStringLiteral("/w/page.html"));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, ScriptedDialogs::Call::Kind::OpenFile);
    EXPECT_EQ(dialogs.calls[0].file.filter,
              QStringLiteral("Файлы html|*.*htm*|Все файлы (*.*)|*.*"));
    EXPECT_EQ(dialogs.calls[0].file.initialDir, QDir::homePath());
    EXPECT_TRUE(dialogs.calls[0].file.fileName.isEmpty());

    // Next time it starts at the current path; cancelling keeps it.
    edit.browseButton()->click();
    // openAnswers is empty by now, so this second dialog gets no answer and the field keeps the
    // path chosen before.
    EXPECT_EQ(edit.fileName(), QStringLiteral("/w/page.html"));
    // The start comes from splitting the current path /w/page.html into its folder /w and its name
    // page.html.
    EXPECT_EQ(dialogs.calls[1].file.initialDir, QStringLiteral("/w"));
    EXPECT_EQ(dialogs.calls[1].file.fileName, QStringLiteral("page.html"));
}

TEST(FilenameEdit, TheFieldIsAnOrdinaryTextField)
{
    FilenameEdit edit;
    edit.lineEdit()->setText(QStringLiteral("typed by hand.css"));
    EXPECT_EQ(edit.fileName(), QStringLiteral("typed by hand.css"));
    edit.setFileName(QString());
    EXPECT_TRUE(edit.lineEdit()->text().isEmpty());
    EXPECT_EQ(edit.focusProxy(), edit.lineEdit());
}
