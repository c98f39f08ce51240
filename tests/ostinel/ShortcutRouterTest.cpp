// Who takes a shortcut key, with the focus in the HTML editor, in the CSS editor and in
// another control: the focused control's context menu, then the main menu, then the
// action list; a disabled command keeps its key.

#include "stylesheet-editor/actions/ShortcutRouter.h"
#include "stylesheet-editor/actions/MainActions.h"
#include "stylesheet-editor/actions/MainMenus.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace ostinel;

namespace {

// The window's commands around two editors and a line edit, wired as the main window
// wires them; every command that runs is noted by name.
struct RoutingWindow
{
    QMainWindow window;
    MainActions actions;
    MainMenus menus;
    TSyntaxMemo* css = nullptr;
    TSyntaxMemo* html = nullptr;
    QLineEdit* field = nullptr;
    ShortcutRouter* router = nullptr;
    QStringList ran;

    RoutingWindow()
    {
        auto* central = new QWidget(&window);
        auto* column = new QVBoxLayout(central);
        css = new TSyntaxMemo(central);
        css->setScheme(highlighting::SchemeId::Css);
        html = new TSyntaxMemo(central);
        html->setScheme(highlighting::SchemeId::Html);
        field = new QLineEdit(central);
        column->addWidget(css);
        column->addWidget(html);
        column->addWidget(field);
        window.setCentralWidget(central);

        actions = createMainActions(&window);
        menus = buildMainMenus(window.menuBar(), actions, &window);
        router = new ShortcutRouter(&window);
        router->setMainMenu(window.menuBar());
        router->setActionList(actions.list());
        router->setContextMenu(css, menus.MainPopupMenu);
        router->setContextMenu(html, menus.EditorPopupMenu);
        for (QAction* a : window.findChildren<QAction*>()) {
            QObject::connect(a, &QAction::triggered, [this, a] { ran.append(a->objectName()); });
        }
        window.resize(600, 500);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }

    // The names of the commands one key ran with the focus on `focus`.
    QStringList press(QWidget* focus, QKeyCombination key)
    {
        focus->setFocus();
        ran.clear();
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        return ran;
    }
};

QStringList one(const char* name)
{
    return {QLatin1String(name)};
}

} // namespace

TEST(ShortcutRouter, EachKeyFromEachFocus)
{
    RoutingWindow w;
    struct Row
    {
        QKeyCombination key;
        const char* inHtml;    // the focus in the HTML editor
        const char* elsewhere; // in the CSS editor or another control
    };
    const Row rows[] = {
        {Qt::CTRL | Qt::Key_X, "EditorCutAction", "CutAction"},
        {Qt::CTRL | Qt::Key_C, "EditorCopyAction", "CopyAction"},
        {Qt::CTRL | Qt::Key_V, "EditorPasteAction", "PasteAction"},
        {Qt::CTRL | Qt::Key_A, "EditorSelectAllAction", "SelectAllAction"},
        // Only the CSS editor's commands carry these.
        {Qt::CTRL | Qt::Key_Z, "UndoAction", "UndoAction"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "RedoAction", "RedoAction"},
        {Qt::CTRL | Qt::Key_Delete, "ClearAction", "ClearAction"},
        {Qt::CTRL | Qt::Key_N, "NewAction", "NewAction"},
        {Qt::CTRL | Qt::Key_S, "SaveAction", "SaveAction"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_S, "SaveAsAction", "SaveAsAction"},
        {Qt::CTRL | Qt::Key_O, "MMFOpen", "MMFOpen"},
        {Qt::Key_F1, "MMHHelp", "MMHHelp"},
        {Qt::ALT | Qt::Key_X, "CloseAction", "CloseAction"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QKeySequence(r.key).toString().toStdString());
        EXPECT_EQ(w.press(w.html, r.key), one(r.inHtml));
        EXPECT_EQ(w.press(w.css, r.key), one(r.elsewhere));
        EXPECT_EQ(w.press(w.field, r.key), one(r.elsewhere));
    }
    // Keys nobody carries are the control's own: the line edit takes its typing.
    w.field->clear();
    w.press(w.field, Qt::Key_Q);
    EXPECT_EQ(w.field->text(), QStringLiteral("q"));
    EXPECT_TRUE(w.ran.isEmpty());
}

TEST(ShortcutRouter, ADisabledCommandKeepsItsKey)
{
    RoutingWindow w;
    w.css->setText(QStringLiteral("css text"));
    w.css->selectAll();
    w.html->setText(QStringLiteral("<p>"));
    QApplication::clipboard()->setText(QStringLiteral("before"));

    // Nothing selected in the HTML editor: its Copy is disabled, and Ctrl+C there copies
    // neither editor's text.
    w.actions.EditorCopyAction->setEnabled(false);
    EXPECT_TRUE(w.press(w.html, Qt::CTRL | Qt::Key_C).isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));

    // A disabled Paste keeps Ctrl+V from the line edit's own paste.
    w.actions.PasteAction->setEnabled(false);
    w.field->setText(QStringLiteral("path"));
    EXPECT_TRUE(w.press(w.field, Qt::CTRL | Qt::Key_V).isEmpty());
    EXPECT_EQ(w.field->text(), QStringLiteral("path"));

    // A disabled Clear keeps Ctrl+Del from the editor's own word deletion.
    w.actions.ClearAction->setEnabled(false);
    w.css->setCaretPosition(0);
    EXPECT_TRUE(w.press(w.css, Qt::CTRL | Qt::Key_Delete).isEmpty());
    EXPECT_EQ(w.css->text(), QStringLiteral("css text"));
}

TEST(ShortcutRouter, TheKeyTableAnswersTheEditors)
{
    RoutingWindow w;
    EXPECT_EQ(w.css->windowKeys(), w.router);
    EXPECT_EQ(w.html->windowKeys(), w.router);
    EXPECT_TRUE(w.router->carriesKey(Qt::CTRL | Qt::Key_Delete));
    EXPECT_TRUE(w.router->carriesKey(Qt::Key_F1));
    EXPECT_FALSE(w.router->carriesKey(Qt::CTRL | Qt::Key_Y)); // the editor's delete line
    EXPECT_FALSE(w.router->carriesKey(Qt::CTRL | Qt::Key_K));

    // Keys the table does not carry stay the editor's, two-key sequences included.
    w.css->setText(QStringLiteral("a"));
    w.css->selectAll();
    w.press(w.css, Qt::CTRL | Qt::Key_K);
    w.press(w.css, Qt::CTRL | Qt::Key_I);
    EXPECT_EQ(w.css->text(), QStringLiteral(" a"));

    // A control's own context menu comes before the main menu even for an item that the
    // main menu also carries.
    EXPECT_EQ(w.router->route(Qt::CTRL | Qt::Key_C, w.css), w.actions.CopyAction);
    EXPECT_EQ(w.router->route(Qt::CTRL | Qt::Key_C, w.html), w.actions.EditorCopyAction);
    EXPECT_EQ(w.router->route(Qt::CTRL | Qt::Key_A, w.html->viewport()),
              w.actions.EditorSelectAllAction); // a child of the editor: its parent's menu
    EXPECT_EQ(w.router->route(Qt::CTRL | Qt::Key_Y, w.css), nullptr);
}
