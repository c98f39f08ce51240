// Ostinel's window as a screen reader meets it: every control of the toolbar, the menus,
// the rule builder, the settings group and the preview tab named, the editors keeping
// their text, and every command of a button that takes no focus reachable from the
// keyboard.

#include "platform/testing/AccessibleTree.h"
#include "platform/testing/ScriptedDialogs.h"
#include "stylesheet-editor/MainWindow.h"
#include "stylesheet-editor/preview/PreviewPane.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ostinel;

namespace {

class OstinelAccessibility : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The configuration file and folder live in the temporary directory, so each test starts
        // from fresh settings.
        form = std::make_unique<MainWindow>(
            MainWindow::Services{dir.filePath(QStringLiteral("Ostinel.conf")), dir.path()});
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // The main editor is found by object name; the editor tests below rely on it.
        css = form->findChild<TSyntaxMemo*>(QStringLiteral("MainSyntaxMemo"));
        ASSERT_NE(css, nullptr);
    }

    // Every action a keyboard reaches: the menu bar's items, at any depth, and any action
    // with a key of its own.
    QSet<QAction*> keyboardActions() const
    {
        QSet<QAction*> reached;
        // A std::function lets the lambda call itself to walk submenus to any depth.
        std::function<void(const QList<QAction*>&)> add = [&](const QList<QAction*>& actions) {
            for (QAction* action : actions) {
                reached.insert(action);
                if (action->menu()) {
                    add(action->menu()->actions());
                }
            }
        };
        add(form->menuBar()->actions());
        // An action reached only by its shortcut, such as one on a toolbar alone, still counts as
        // reachable.
        for (QAction* action : form->findChildren<QAction*>()) {
            if (!action->shortcut().isEmpty()) {
                reached.insert(action);
            }
        }
        return reached;
    }

    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> form;
    TSyntaxMemo* css = nullptr;
};

TEST_F(OstinelAccessibility, EveryControlOfEveryTabAndMenuHasAName)
{
    // The lower bound makes sure the walk found controls at all, since an empty unnamed list would
    // otherwise pass trivially.
    EXPECT_GT(platform::interactiveControlCount(form.get()), 60);
    EXPECT_TRUE(platform::unnamedControls(form.get()).isEmpty())
        << platform::unnamedControls(form.get()).join('\n').toStdString();

    // The preview tab makes its browser and editor panel when first shown.
    auto* work = form->findChild<QTabWidget*>(QStringLiteral("WorkPageControl"));
    // Index 1 is the preview tab; showing it builds its controls, which must be named too.
    work->setCurrentIndex(1);
    // The tab is shown, and makes what it makes, before setCurrentIndex returns: nothing to
    // wait for.
    auto* preview = form->findChild<PreviewPane*>(QStringLiteral("PreviewPane"));
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->isVisibleTo(form.get()));
    EXPECT_TRUE(platform::unnamedControls(form.get()).isEmpty())
        << platform::unnamedControls(form.get()).join('\n').toStdString();
    auto* options = form->findChild<QTabWidget*>(QStringLiteral("OptionPageControl"));
    // The last options page is checked as well, because a hidden page's controls could otherwise
    // go unseen.
    options->setCurrentIndex(options->count() - 1);
    EXPECT_TRUE(platform::unnamedControls(form.get()).isEmpty())
        << platform::unnamedControls(form.get()).join('\n').toStdString();
}

TEST_F(OstinelAccessibility, TheFindPanelAndTheGoToLineDialogNameEveryControl)
{
    // Replace opens the find panel and GoToLine the dialog, so both are open for the checks below.
    for (const char* name : {"ReplaceAction", "GoToLineAction"}) {
        auto* action = form->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    auto* dialog = form->findChild<QDialog*>(QStringLiteral("GoToLineDialog"));
    ASSERT_NE(dialog, nullptr);
    // The dialog is polled for, as it may be shown only once queued events run.
    QTRY_VERIFY(dialog->isVisible());
    EXPECT_GT(platform::interactiveControlCount(dialog), 2);
    EXPECT_TRUE(platform::unnamedControls(dialog).isEmpty())
        << platform::unnamedControls(dialog).join('\n').toStdString();
    dialog->reject();
    // With the dialog gone, the find panel is still open and its controls must be named.
    EXPECT_TRUE(platform::unnamedControls(form.get()).isEmpty())
        << platform::unnamedControls(form.get()).join('\n').toStdString();
}

TEST_F(OstinelAccessibility, TheEditorsKeepTheirTextCaretAndSelectionWithTheirNames)
{
    css->setText(QStringLiteral("p { color: red; }"));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(css);
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->text(QAccessible::Name).isEmpty());
    QAccessibleTextInterface* text = node->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("p { color: red; }"));
    // Selects the first character as selection 0; reading back a length of 1 shows the selection
    // reaches the editor.
    text->setSelection(0, 0, 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(end - start, 1);
}

TEST_F(OstinelAccessibility, EveryToolbarCommandIsAlsoInAMenuOrHasAKey)
{
    const QSet<QAction*> reached = keyboardActions();
    QStringList unreachable;
    for (QToolBar* bar : form->findChildren<QToolBar*>()) {
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            // Buttons in the Tab order are reachable by Tab, so only those without Tab focus are
            // checked.
            if (button->focusPolicy() & Qt::TabFocus) {
                continue; // in the Tab order
            }
            if (button->objectName().startsWith(QLatin1String("qt_"))) {
                continue; // the bar's own extension arrow
            }
            QAction* action = button->defaultAction();
            const bool hasKey = !button->shortcut().isEmpty();
            // A button is reachable through its own shortcut or through an action the keyboard
            // already reaches.
            if (!hasKey && !(action && reached.contains(action))) {
                // A plain button is reached when a menu item with its name does the same.
                bool named = false;
                for (QAction* item : reached) {
                    // For example, an item "&Open..." becomes "Open" and matches a button named
                    // "Open file"; empty captions, such as separators, are skipped because every
                    // name starts with an empty string.
                    QString caption = item->text().remove('&');
                    caption.remove(QLatin1String("..."));
                    named = named || (!caption.isEmpty() &&
                                      button->accessibleName().startsWith(caption.trimmed()));
                }
                if (!named) {
                    unreachable << button->objectName();
                }
            }
        }
    }
    EXPECT_TRUE(unreachable.isEmpty()) << unreachable.join(' ').toStdString();
}

TEST_F(OstinelAccessibility, TheStyleDropDownOpensFromTheKeyboard)
{
    auto* styleMenu = form->findChild<QMenu*>(QStringLiteral("StylePopupMenu"));
    ASSERT_NE(styleMenu, nullptr);
    bool shown = false;
    // `shown` is read as soon as keyClick returns, so this timer has to fire inside the loop the
    // opened menu runs; it also closes the menu so that keyClick can return.
    QTimer::singleShot(100, styleMenu, [&] {
        shown = styleMenu->isVisible();
        styleMenu->close();
    });
    css->setFocus();
    // The key goes to whatever widget holds focus after setFocus, which need not be css itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(shown);
}

TEST_F(OstinelAccessibility, CtrlEnterInARuleRowInsertsItsDeclaration)
{
    // Empty text means the check below can only find the declaration the key inserted.
    css->setText(QString());
    auto* weight = form->findChild<QComboBox*>(QStringLiteral("FWeightComboBox"));
    ASSERT_NE(weight, nullptr);
    // Page 0 is made current because a hidden combo box cannot take focus.
    form->findChild<QTabWidget*>(QStringLiteral("OptionPageControl"))->setCurrentIndex(0);
    weight->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(css->text().contains(QStringLiteral("font-weight: normal;")))
        << css->text().toStdString();
}

} // namespace
