// The main window's commands: toolbar, menus, the idle-time update and shortcut keys
// as the user meets them.

#include "stylesheet-editor/MainWindow.h"
#include "stylesheet-editor/document/CssDocument.h"

#include "platform/desktop/FilenameEdit.h"
#include "stylesheet-editor/formatting/LayoutCommands.h"
#include "stylesheet-editor/settings/SettingsGroup.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"
#include "tests/syntaxmemo/MemoTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <QCheckBox>

#include <gtest/gtest.h>

using namespace ostinel;

namespace {

struct Window
{
    MainWindow form;
    TSyntaxMemo* memo = nullptr;

    Window()
    {
        memo = form.mainSyntaxMemo();
        form.show();
        form.activateWindow();
        (void)QTest::qWaitForWindowActive(&form);
        memo->setFocus();
    }
    QAction* action(const char* name) const
    {
        return form.findChild<QAction*>(QLatin1String(name));
    }
    // Lets the program fall idle, so the action update runs.
    static void idle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

// The items of a menu as the user reads them; "-" for a separator.
QStringList items(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions()) {
        out.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return out;
}

} // namespace

TEST(MainWindowActions, ToolBarButtonsInOrderWithTheirTips)
{
    Window w;
    auto* bar = w.form.findChild<QToolBar*>(QLatin1String("cssToolBar"));
    ASSERT_NE(bar, nullptr);
    QStringList seen;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) {
            seen.append(QStringLiteral("|"));
            continue;
        }
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        seen.append(button->objectName() + QLatin1Char('=') + button->toolTip());
    }
    const QStringList expected{
        QStringLiteral("NewToolButton=Новый Css"),
        QStringLiteral("OpenToolButton=Открыть Css... (Ctrl+O)"),
        QStringLiteral("SaveToolButton=Сохранить Css"),
        QStringLiteral("|"),
        QStringLiteral("CutToolButton=Вырезать"),
        QStringLiteral("CopyToolButton=Копировать"),
        QStringLiteral("PasteToolButton=Вставить"),
        QStringLiteral("|"),
        QLatin1String("undoToolButton") + QStringLiteral("=Отменить"),
        QLatin1String("redoToolButton") + QStringLiteral("=Повторить"),
        QStringLiteral("|"),
        QStringLiteral("ClearToolButton=Очистить"),
        QStringLiteral("SLeftToolButton=Сдвинуть влево"),
        QStringLiteral("SRightToolButton=Сдвинуть вправо"),
        QStringLiteral("|"),
        QStringLiteral("StyleToolButton=Вставить тег <style>"),
        QStringLiteral("ColorToolButton="),
    };
    EXPECT_EQ(seen, expected);

    auto* style = w.form.findChild<QToolButton*>(QStringLiteral("StyleToolButton"));
    EXPECT_EQ(style->popupMode(), QToolButton::MenuButtonPopup);
    ASSERT_NE(style->menu(), nullptr);
    EXPECT_EQ(style->menu()->objectName(), QStringLiteral("StylePopupMenu"));
    // Undo's caption changes with the history; its button's tip stays.
    QTest::keyClicks(w.memo, QStringLiteral("a"));
    Window::idle();
    EXPECT_EQ(w.action("UndoAction")->text(), QStringLiteral("Отмена ввода"));
    EXPECT_EQ(w.form.findChild<QToolButton*>(QLatin1String("undoToolButton"))->toolTip(),
              QStringLiteral("Отменить"));
}

// The tip on screen reads as written: "<style>" is not taken for markup.
TEST(MainWindowActions, ToolTipsShowTheirTextLiterally)
{
    Window w;
    for (const char* name : {"StyleToolButton", "OpenToolButton", "CutToolButton"}) {
        SCOPED_TRACE(name);
        auto* button = w.form.findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr);
        const QPoint at = button->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
        QCoreApplication::sendEvent(button, &help);
        ASSERT_TRUE(QToolTip::isVisible());
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        EXPECT_EQ(shown.toPlainText(), button->toolTip());
        QToolTip::hideText();
    }
    EXPECT_EQ(w.form.findChild<QToolButton*>(QStringLiteral("StyleToolButton"))->toolTip(),
              QStringLiteral("Вставить тег <style>"));
}

TEST(MainWindowActions, MenusInRussianWithEveryItem)
{
    Window w;
    Window::idle(); // the update has replaced the form's Undo and Redo captions
    QStringList titles;
    for (const QAction* a : w.form.menuBar()->actions()) {
        titles.append(a->text());
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Файл"), QStringLiteral("Правка"),
                                   QStringLiteral("Действия"), QStringLiteral("?")}));

    const auto menu = [&w](const char* name) {
        const auto* m = w.form.findChild<QMenu*>(QLatin1String(name));
        return m ? items(m) : QStringList{QStringLiteral("missing")};
    };
    EXPECT_EQ(menu("MMFile").join(u','),
              QStringLiteral("Новый,Открыть...,-,Сохранить,Сохранить как...,-,Закрыть"));
    EXPECT_EQ(menu("MMEdit").join(u','),
              QStringLiteral("Отмена,Повтор,-,Вырезать,Копировать,Вставить,-,Сдвинуть влево,"
                             "Сдвинуть вправо,-,Форматировать,Сжать,-,Найти...,Найти далее,"
                             "Найти ранее,Заменить...,"
                             "Перейти к строке..."));
    EXPECT_EQ(
        menu("MMAction").join(u','),
        QStringLiteral("Вставить цвет,Заключить текст в тег стиля,Просмотр в отдельном окне"));
    EXPECT_EQ(menu("MMHelp").join(u','), QStringLiteral("Справка"));
    // With "Подсказки CSS" on, both editors' menus end in the colour command.
    EXPECT_EQ(menu("MainPopupMenu").join(u','),
              QStringLiteral("Вырезать,Копировать,Вставить,-,Выделить все,-,Очистить,-,"
                             "Изменить цвет..."));
    // The HTML editor's own undo and redo head its menu.
    EXPECT_EQ(menu("EditorPopupMenu").join(u','),
              QStringLiteral("Отменить,Повторить,-,Вырезать,Копировать,Вставить,-,Выделить все,-,"
                             "Изменить цвет..."));
    EXPECT_EQ(menu("StylePopupMenu").join(u','),
              QStringLiteral("Вставить тег стиля,Открыть <style>,Закрыть </style>,-,"
                             "Заключить текст в тег"));

    // Keys as the menus show them.
    const auto key = [&w](const char* name) { return w.action(name)->shortcut().toString(); };
    EXPECT_EQ(key("NewAction"), QStringLiteral("Ctrl+N"));
    EXPECT_EQ(key("MMFOpen"), QStringLiteral("Ctrl+O"));
    EXPECT_EQ(key("SaveAsAction"), QStringLiteral("Ctrl+Shift+S"));
    EXPECT_EQ(key("ClearAction"), QStringLiteral("Ctrl+Del"));
    EXPECT_EQ(key("CloseAction"), QStringLiteral("Alt+X"));
    EXPECT_EQ(key("RedoAction"), QStringLiteral("Ctrl+Shift+Z"));
    EXPECT_EQ(key("FindAction"), QStringLiteral("Ctrl+F"));
    EXPECT_EQ(key("FindNextAction"), QStringLiteral("F3"));
    EXPECT_EQ(key("FindPreviousAction"), QStringLiteral("Shift+F3"));
    EXPECT_EQ(key("ReplaceAction"), QStringLiteral("Ctrl+H"));
    EXPECT_EQ(key("GoToLineAction"), QStringLiteral("Ctrl+G"));
    EXPECT_EQ(key("FormatAction"), QStringLiteral("Ctrl+Shift+I"));
    EXPECT_TRUE(w.action("MinifyAction")->shortcut().isEmpty());
    EXPECT_EQ(key("MMHHelp"), QStringLiteral("F1"));
    EXPECT_TRUE(w.action("ShiftLeftAction")->shortcut().isEmpty());
}

// Ctrl+Shift+I in the editor reaches the window's Format; Format and Minify are undone as
// steps of their own kinds.
TEST(MainWindowActions, FormatAndMinifyFromTheKeyAndTheMenu)
{
    Window w;
    w.memo->setText(QStringLiteral("a{b:c}"));
    QTest::keyClick(w.memo, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.memo->text(),
              QStringLiteral("a {\r\n%1b: c\r\n}\r\n").arg(formatting::indentOf(*w.memo)));
    Window::idle();
    EXPECT_EQ(w.action("UndoAction")->text(), QStringLiteral("Отмена форматирования"));

    w.action("MinifyAction")->trigger();
    EXPECT_EQ(w.memo->text(), QStringLiteral("a{b:c}"));
    Window::idle();
    EXPECT_EQ(w.action("UndoAction")->text(), QStringLiteral("Отмена сжатия"));
    w.action("UndoAction")->trigger();
    Window::idle();
    EXPECT_EQ(w.action("RedoAction")->text(), QStringLiteral("Повтор сжатия"));
}

TEST(MainWindowActions, TheIdleUpdateFollowsTheEditor)
{
    Window w;
    Window::idle();
    EXPECT_FALSE(w.action("SaveAction")->isEnabled());
    EXPECT_FALSE(w.action("UndoAction")->isEnabled());
    EXPECT_FALSE(w.action("CopyAction")->isEnabled());

    memotest::typeText(w.memo, QStringLiteral("ab"));
    Window::idle();
    EXPECT_TRUE(w.action("SaveAction")->isEnabled()); // the tab caption has its "*"
    EXPECT_TRUE(w.action("UndoAction")->isEnabled());
    EXPECT_EQ(w.action("UndoAction")->text(), QStringLiteral("Отмена ввода"));

    w.memo->selectAll();
    Window::idle();
    EXPECT_TRUE(w.action("CopyAction")->isEnabled());
    EXPECT_TRUE(w.action("ShiftRightAction")->isEnabled());

    // Undo from the menu item reverses one typed character (grouping is off at start).
    w.action("UndoAction")->trigger();
    EXPECT_EQ(w.memo->text(), QStringLiteral("a"));
    Window::idle();
    EXPECT_EQ(w.action("RedoAction")->text(), QStringLiteral("Повтор ввода"));
    EXPECT_TRUE(w.action("RedoAction")->isEnabled());
}

TEST(MainWindowActions, KeysFromAnotherControlActOnTheCssEditor)
{
    Window w;
    memotest::typeText(w.memo, QStringLiteral("abc"));
    w.memo->selectAll();
    QApplication::clipboard()->clear();

    // The tab bar above the editor has the focus.
    auto* tabs = w.form.findChild<QTabWidget*>(QStringLiteral("WorkPageControl"));
    QTabBar* other = tabs->tabBar();
    other->setFocusPolicy(Qt::StrongFocus);
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());

    QTest::keyClick(other, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
    QTest::keyClick(other, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.memo->text(), QStringLiteral("ab"));
    QTest::keyClick(other, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.memo->text(), QStringLiteral("abc"));
    QTest::keyClick(other, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(w.memo->text(), QString());
    EXPECT_TRUE(other->hasFocus());

    // Shift right and left from the menu items.
    w.memo->setText(QStringLiteral("p\r\nq"));
    w.memo->selectAll();
    Window::idle(); // enabled by the selection
    w.action("ShiftRightAction")->trigger();
    EXPECT_EQ(w.memo->text(), QStringLiteral(" p\r\n q"));
    w.action("ShiftLeftAction")->trigger();
    EXPECT_EQ(w.memo->text(), QStringLiteral("p\r\nq"));
}

// Ctrl+Del is "delete the next word" elsewhere; here it empties the stylesheet, so one
// undo must bring the whole text back, also with grouped undo after deletions of its own.
TEST(MainWindowActions, ClearIsOneUndoStepThatBringsTheTextBack)
{
    Window w;
    auto* tabs = w.form.findChild<QTabWidget*>(QStringLiteral("WorkPageControl"));
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "grouped undo" : "one step at a time");
        w.form.optionGroupBox()->groupedUndoCheckBox()->setChecked(grouped);
        w.memo->setText(QStringLiteral("a { color: red }\r\nb { }"));
        w.form.cssDocument()->state().setModified(false);
        w.memo->setCaretPosition(w.memo->text().size());
        QTest::keyClick(w.memo, Qt::Key_Backspace); // a deletion just before the Clear
        const QString before = w.memo->text();

        QTest::keyClick(w.memo, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(w.memo->text(), QString());
        EXPECT_EQ(tabs->tabText(0), QStringLiteral("*Css"));
        Window::idle();
        EXPECT_EQ(w.action("UndoAction")->text(), QStringLiteral("Отмена удаления"));

        QTest::keyClick(w.memo, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(w.memo->text(), before);
        // Selected whole (editor positions count a line break as one).
        EXPECT_EQ(w.memo->selStart(), 0);
        EXPECT_EQ(w.memo->selLength(), before.size() - before.count(QStringLiteral("\r\n")));
        QTest::keyClick(w.memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(w.memo->text(), QString());
    }

    // Clearing an empty stylesheet still marks it modified, as it always did.
    w.memo->setText(QString());
    w.form.cssDocument()->state().setModified(false);
    w.action("ClearAction")->trigger();
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("*Css"));
}

// The search fields are the user's own: what is pasted there must not land in the
// stylesheet, while the window's other keys (F3, Ctrl+S, …) still reach their commands.
TEST(MainWindowActions, TheFindFieldsKeepTheirEditingKeys)
{
    Window w;
    memotest::typeText(w.memo, QStringLiteral("a{color:red}"));
    w.action("FindAction")->trigger();
    auto* field = w.form.findChild<QLineEdit*>(QStringLiteral("FindEdit"));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->hasFocus());
    field->clear();
    QApplication::clipboard()->setText(QStringLiteral("color"));

    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("color"));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), QStringLiteral("color"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(field->text().isEmpty()) << "the field's own undo";
    EXPECT_EQ(w.memo->text(), QStringLiteral("a{color:red}")) << "the stylesheet is untouched";
    EXPECT_FALSE(w.memo->hasSelectedText());
}

TEST(MainWindowActions, KeysInTheHtmlEditorActOnItAndNeverOnTheStylesheet)
{
    Window w;
    auto* html = w.form.findChild<TSyntaxMemo*>(QStringLiteral("EditorSyntaxMemo"));
    ASSERT_NE(html, nullptr);
    auto* tabs = w.form.findChild<QTabWidget*>(QStringLiteral("WorkPageControl"));
    tabs->setCurrentIndex(1); // "Просмотр"; no page is set, so nothing loads
    html->setText(QStringLiteral("<p>page</p>"));
    w.memo->setText(QStringLiteral("css"));
    w.memo->replaceSelection(QStringLiteral("!")); // a step the CSS editor could undo
    const QString css = w.memo->text();
    w.memo->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    html->setFocus();
    ASSERT_TRUE(html->hasFocus());
    html->setCaretPosition(0);
    memotest::typeText(html, QStringLiteral("XYZ"));

    // Nothing selected in the HTML editor: its Copy is disabled and Ctrl+C copies
    // nothing, though the CSS editor has a selection.
    QTest::keyClick(html, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));

    // Ctrl+A selects the HTML text, and Ctrl+C then copies it.
    QTest::keyClick(html, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(html->selLength(), html->text().size());
    QTest::keyClick(html, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("XYZ<p>page</p>"));

    // Ctrl+Z undoes the HTML editor's typing, one character at a time; the stylesheet
    // keeps its text.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(html, Qt::Key_Z, Qt::ControlModifier);
    }
    EXPECT_EQ(html->text(), QStringLiteral("<p>page</p>"));
    EXPECT_EQ(w.memo->text(), css);

    // "Отмена" and "Повтор" of the menu and toolbar follow the focused editor.
    Window::idle();
    EXPECT_FALSE(w.action("UndoAction")->isEnabled()) << "the HTML editor has nothing to undo";
    EXPECT_EQ(w.action("RedoAction")->text(), QStringLiteral("Повтор ввода"));
    EXPECT_TRUE(w.action("EditorRedoAction")->isEnabled());
    w.action("RedoAction")->trigger();
    EXPECT_EQ(html->text(), QStringLiteral("X<p>page</p>"));
    EXPECT_EQ(w.memo->text(), css);

    // Ctrl+Del deletes the next word in the HTML editor; the stylesheet stays whole.
    html->setCaretPosition(0);
    QTest::keyClick(html, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(html->text(), QStringLiteral("<p>page</p>"));
    EXPECT_EQ(w.memo->text(), css);

    // Ctrl+X cuts from the HTML editor.
    QTest::keyClick(html, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(html, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(html->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("<p>page</p>"));

    // Back in the CSS editor, Undo is the stylesheet's again.
    w.memo->setFocus();
    Window::idle();
    EXPECT_TRUE(w.action("UndoAction")->isEnabled());
    w.action("UndoAction")->trigger();
    EXPECT_EQ(w.memo->text(), QStringLiteral("css"));
}

TEST(MainWindowActions, EditKeysInTheRuleBuilderAndPathFieldsStayThere)
{
    Window w;
    w.memo->setText(QStringLiteral("body { }"));
    auto* selector = w.form.findChild<QComboBox*>(QStringLiteral("SelectComboBox"));
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(selector->isEditable());
    selector->setFocus();
    selector->setEditText(QStringLiteral("a"));
    QTest::keyClick(selector, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(selector, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(selector->currentText(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a"));
    EXPECT_EQ(w.memo->text(), QStringLiteral("body { }"));

    QLineEdit* path = w.form.optionGroupBox()->htmFilenameEdit()->lineEdit();
    path->setFocus();
    QTest::keyClick(path, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(path->text(), QStringLiteral("a"));
    EXPECT_EQ(w.memo->text(), QStringLiteral("body { }"));
}
