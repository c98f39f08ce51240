// The CSS tab of the main window: its editor, the modified marker, and who gets a key.

#include "stylesheet-editor/MainWindow.h"

#include "stylesheet-editor/syntaxmemo/SchemeLexer.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QAction>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace ostinel;

namespace {

struct Window
{
    MainWindow form;
    TSyntaxMemo* memo = nullptr;
    QTabWidget* work = nullptr;

    Window()
    {
        memo = form.findChild<TSyntaxMemo*>(QStringLiteral("MainSyntaxMemo"));
        work = form.findChild<QTabWidget*>(QStringLiteral("WorkPageControl"));
        form.show();
        form.activateWindow();
        (void)QTest::qWaitForWindowActive(&form);
        memo->setFocus();
    }
    QString cssCaption() const { return work->tabText(0); }
};

} // namespace

TEST(MainWindowEditor, CssTabHoldsTheHighlightedEditor)
{
    Window w;
    ASSERT_NE(w.memo, nullptr);
    ASSERT_NE(w.work, nullptr);
    EXPECT_EQ(w.cssCaption(), QStringLiteral("Css"));
    EXPECT_EQ(w.work->tabText(1), QStringLiteral("Просмотр"));
    EXPECT_EQ(w.work->currentIndex(), 0);
    EXPECT_TRUE(w.work->widget(0)->isAncestorOf(w.memo));

    auto* options = w.form.findChild<QTabWidget*>(QStringLiteral("OptionPageControl"));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->tabText(0), QStringLiteral("Селектор"));
    EXPECT_EQ(options->tabText(1), QStringLiteral("О программе"));
    EXPECT_EQ(w.form.findChild<QWidget*>(QStringLiteral("OptionPanel"))->width(), 272);
    EXPECT_EQ(w.form.findChild<QToolBar*>(QLatin1String("cssToolBar"))->height(), 25);

    // The CSS scheme is active from the start.
    auto* lexer = qobject_cast<SchemeLexer*>(w.memo->lexer());
    ASSERT_NE(lexer, nullptr);
    EXPECT_EQ(lexer->scheme().name, "Cascading Style Sheets");
}

TEST(MainWindowEditor, AnyChangeMarksTheCssTabOnce)
{
    Window w;
    QTest::keyClicks(w.memo, QStringLiteral("ab"));
    EXPECT_EQ(w.cssCaption(), QStringLiteral("*Css"));
    w.memo->clear();
    EXPECT_EQ(w.cssCaption(), QStringLiteral("*Css"));
}

TEST(MainWindowEditor, AWindowActionOnAKeyWinsOverTheEditor)
{
    Window w;
    QTest::keyClicks(w.memo, QStringLiteral("ab"));

    // Ctrl+Z runs the window's Undo, which undoes one step; the editor does not undo too.
    auto* undo = w.form.findChild<QAction*>(QStringLiteral("UndoAction"));
    ASSERT_NE(undo, nullptr);
    int fired = 0;
    QObject::connect(undo, &QAction::triggered, [&fired] { ++fired; });
    QTest::keyClick(w.memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(w.memo->text(), QStringLiteral("a"));

    // A disabled action still keeps its key from the editor (whose own Ctrl+Del would
    // delete the next word).
    auto* clear = w.form.findChild<QAction*>(QStringLiteral("ClearAction"));
    ASSERT_NE(clear, nullptr);
    clear->setEnabled(false);
    w.memo->setCaretPosition(0);
    QTest::keyClick(w.memo, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(w.memo->text(), QStringLiteral("a"));

    // Keys no action carries still reach the editor, two-key sequences included.
    w.memo->selectAll();
    QTest::keyClick(w.memo, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(w.memo, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(w.memo->text(), QStringLiteral(" a"));
}
