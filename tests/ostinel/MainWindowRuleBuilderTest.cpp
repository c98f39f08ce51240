// The rule builder and the insertion commands in the whole window, on a real X server:
// a rule written with "Добавить" and saved, and the <style> commands reached from the
// toolbar and the menus.

#include "stylesheet-editor/MainWindow.h"

#include "stylesheet-editor/insertion/InsertionCommands.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/TextFile.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

// Readable failures: the text rather than its bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace ostinel;

namespace {

// The main window shown and active with the CSS memo focused, with its settings file in a
// temporary folder.
struct Window
{
    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> form;
    TSyntaxMemo* memo = nullptr;
    QTabWidget* work = nullptr;

    Window()
    {
        form = std::make_unique<MainWindow>(
            MainWindow::Services{dir.filePath(QStringLiteral("Ostinel.conf")), dir.path()});
        memo = form->mainSyntaxMemo();
        work = form->findChild<QTabWidget*>(QStringLiteral("WorkPageControl"));
        form->show();
        form->activateWindow();
        // Waits for the window manager to make the window active, so later clicks and the focus
        // given to the memo reach this window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        memo->setFocus();
    }
    template <typename T = QWidget>
    T* child(const char* name) const
    {
        // Looks a child up by object name through the shared test helper, typed as T, which
        // defaults to QWidget.
        return testsupport::control<T>(*form, name);
    }
    QAction* action(const char* name) const { return child<QAction>(name); }
    // Lets the program fall idle, so the action update runs.
    static void idle()
    {
        // Two passes, so events posted while the first pass runs are handled too before a caption
        // or enabled state is read.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QString undoCaption() const
    {
        idle();
        // A bare "Отмена" means Undo is enabled but its caption carries no step name.
        return action("UndoAction")->text();
    }
    // The first tab's caption has a leading star while the CSS document is modified, and loses it
    // after a save.
    QString cssCaption() const { return work->tabText(0); }
};

} // namespace

TEST(MainWindowRuleBuilder, AddedRuleIsSavedAsShown)
{
    Window w;
    auto* tab = w.child("selectorTab");
    auto* add = w.child<QPushButton>("AddSelButton");
    ASSERT_TRUE(tab->isAncestorOf(add));
    // The Add button's designed position on the selector tab, measured from the tab's top-left
    // corner.
    EXPECT_EQ(add->mapTo(tab, QPoint(0, 0)), QPoint(190, 280));
    ASSERT_TRUE(add->isVisible());

    // A click on the box's square, where a click always ticks it.
    QTest::mouseClick(w.child("FontSizeCheckBox"), Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(w.child("ColorCheckBox"), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(w.child<QCheckBox>("ColorCheckBox")->isChecked());
    // With only font size and colour ticked, the new rule holds just those two properties, at the
    // values the tab offers.
    QTest::mouseClick(add, Qt::LeftButton);

    // Selector a, then each ticked property on its own line indented by two spaces, with CRLF
    // breaks throughout.
    const QString rule =
        QStringLiteral("a\r\n{\r\n  font-size: 10pt;\r\n  color: #000000;\r\n}\r\n");
    EXPECT_EQ(w.memo->text(), rule);
    EXPECT_EQ(w.cssCaption(), QStringLiteral("*Css"));
    EXPECT_EQ(w.undoCaption(), QStringLiteral("Отмена"));
    ASSERT_TRUE(w.action("SaveAction")->isEnabled());

    const QString path = w.dir.filePath(QStringLiteral("rule.css"));
    // The scripted Save As answer gives the path. The file is checked byte for byte against the
    // rule encoded as UTF-8, CRLF included.
    w.dialogs.saveAnswers = {path};
    QTest::mouseClick(w.child("SaveToolButton"), Qt::LeftButton);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), rule.toUtf8());
    EXPECT_EQ(w.cssCaption(), QStringLiteral("Css"));
    // After saving, the title carries the path and the tab caption loses its star.
    EXPECT_EQ(w.form->windowTitle(), QStringLiteral("Ostinel :: ") + path);
}

TEST(MainWindowRuleBuilder, StyleCommandsFromTheMenusAreUnnamedSteps)
{
    Window w;
    w.memo->setText(QStringLiteral("p {}"));
    // Position 4 is the end of "p {}", so the block is inserted after it.
    w.memo->setCaretPosition(4);

    // Each command puts its text in and leaves one undo step with the bare caption.
    QTest::mouseClick(w.child("StyleToolButton"), Qt::LeftButton, {}, QPoint(4, 8));
    // Editor positions count a line break as one. Caret 12 is 4 plus 7 for "<style>" plus 1 for
    // the break: the start of the empty middle line.
    EXPECT_EQ(w.memo->text(), QStringLiteral("p {}<style>\r\n\r\n</style>"));
    EXPECT_EQ(w.memo->caretPosition(), 4 + 8);
    EXPECT_EQ(w.undoCaption(), QStringLiteral("Отмена"));

    // Both tags land at the caret on the middle line, giving "<style></style>" inside the block.
    w.action("PPSOpenStyle")->trigger();
    w.action("PPSCloseStyle")->trigger();
    EXPECT_EQ(w.memo->text(), QStringLiteral("p {}<style>\r\n<style></style>\r\n</style>"));
    EXPECT_EQ(w.undoCaption(), QStringLiteral("Отмена"));

    // The colour dialog's answer goes in as #FF8000 followed by CRLF, after the closing tag.
    w.dialogs.colorAnswers = {QColor(255, 128, 0)};
    QTest::mouseClick(w.child("ColorToolButton"), Qt::LeftButton);
    EXPECT_TRUE(w.memo->text().contains(QStringLiteral("</style>#FF8000\r\n")));
    EXPECT_EQ(w.undoCaption(), QStringLiteral("Отмена"));
    // A cancelled dialog (no colour) inserts nothing. The second call still opens on the last
    // colour chosen.
    w.dialogs.colorAnswers = {std::nullopt};
    w.action("MMAColor")->trigger();
    ASSERT_EQ(w.dialogs.calls.size(), 2u);
    EXPECT_EQ(w.dialogs.calls[1].initialColor, QColor(255, 128, 0));
    // Four steps: block, opening tag, closing tag and colour. The cancelled colour adds none.
    EXPECT_EQ(w.memo->undoHistory()->undoCount(), 4u);

    // Wrapping empties the history: Undo is disabled, the document stays modified.
    w.action("MMAStyle")->trigger();
    // The whole text is wrapped between "<style>" plus CRLF and CRLF plus "</style>".
    EXPECT_TRUE(w.memo->text().startsWith(QStringLiteral("<style>\r\np {}<style>")));
    EXPECT_TRUE(w.memo->text().endsWith(QStringLiteral("\r\n</style>")));
    w.idle();
    EXPECT_FALSE(w.action("UndoAction")->isEnabled());
    EXPECT_EQ(w.cssCaption(), QStringLiteral("*Css"));
}

TEST(MainWindowRuleBuilder, StyleElementWhileThePreviewHidesTheEditor)
{
    Window w;
    w.memo->setText(QStringLiteral("ab"));
    w.memo->setCaretPosition(1);
    // Tab 1 hides the memo, so the command cannot give it focus.
    w.work->setCurrentIndex(1);
    ASSERT_FALSE(w.memo->isVisible());

    w.action("StyleAction")->trigger();
    // One focus error is reported, yet the block is still inserted at the caret.
    EXPECT_EQ(w.dialogs.errors(), QStringList{InsertionCommands::focusError()});
    EXPECT_EQ(w.memo->text(), QStringLiteral("a<style>\r\n\r\n</style>b"));
    // The inserted text is 19 characters, 7 + 2 + 2 + 8, with two CRLF pairs that count as one
    // position each, so the caret ends 17 on.
    EXPECT_EQ(w.memo->caretPosition(), 1 + 17); // behind the inserted text
}

TEST(MainWindowRuleBuilder, GroupedUndoTakesBackOnePieceAtATime)
{
    Window w;
    // Grouped undo makes a built rule take back one line at a time instead of as a single step.
    w.child<QCheckBox>("GroupedUndoCheckBox")->setChecked(true);
    w.child<QCheckBox>("BorderCheckBox")->setChecked(true);
    w.child<QCheckBox>("BorderStCheckBox")->setChecked(true);
    QTest::mouseClick(w.child("AddSelButton"), Qt::LeftButton);
    ASSERT_EQ(w.memo->text(),
              QStringLiteral("a\r\n{\r\n  border: 3;\r\n  border-style: none;\r\n}\r\n"));

    // The text after each undo. First the closing brace goes, then border-style, then border, and
    // last the selector with its opening brace, all at once.
    const QStringList after{
        QStringLiteral("a\r\n{\r\n  border: 3;\r\n  border-style: none;\r\n"),
        QStringLiteral("a\r\n{\r\n  border: 3;\r\n"),
        QStringLiteral("a\r\n{\r\n"),
        QString(),
    };
    for (const QString& text : after) {
        EXPECT_EQ(w.undoCaption(), QStringLiteral("Отмена"));
        w.action("UndoAction")->trigger();
        EXPECT_EQ(w.memo->text(), text);
    }
    w.idle();
    // After four undo steps, nothing is left to undo.
    EXPECT_FALSE(w.action("UndoAction")->isEnabled());
}
