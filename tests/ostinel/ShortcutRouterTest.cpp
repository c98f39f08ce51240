// Who takes a shortcut key, with the focus in the HTML editor, in the CSS editor, in a
// text field and in a control that takes no text: the focused control's context menu,
// then the main menu, then the action list; a disabled command keeps its key; a text
// field keeps its editing keys.

#include "stylesheet-editor/actions/ShortcutRouter.h"
#include "stylesheet-editor/actions/MainActions.h"
#include "stylesheet-editor/actions/MainMenus.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QSpinBox>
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
    QComboBox* combo = nullptr; // editable, as the rule builder's
    QSpinBox* number = nullptr;
    QCheckBox* box = nullptr; // takes no text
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
        combo = new QComboBox(central);
        combo->setEditable(true);
        number = new QSpinBox(central);
        box = new QCheckBox(QStringLiteral("box"), central);
        column->addWidget(css);
        column->addWidget(html);
        column->addWidget(field);
        column->addWidget(combo);
        column->addWidget(number);
        column->addWidget(box);
        window.setCentralWidget(central);

        actions = createMainActions(&window);
        menus = buildMainMenus(window.menuBar(), actions, &window);
        router = new ShortcutRouter(&window);
        router->setMainMenu(window.menuBar());
        router->setActionList(actions.list());
        router->setContextMenu(css, menus.MainPopupMenu);
        router->setContextMenu(html, menus.EditorPopupMenu);
        router->keepOwnKeys(html, {Qt::CTRL | Qt::Key_Delete});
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
        const char* inHtml; // the focus in the HTML editor; null: the editor's own key
        const char* inCss;  // in the CSS editor, or a control that takes no text
        bool fieldKeeps;    // a text field edits its own text with it
    };
    const Row rows[] = {
        {Qt::CTRL | Qt::Key_X, "EditorCutAction", "CutAction", true},
        {Qt::CTRL | Qt::Key_C, "EditorCopyAction", "CopyAction", true},
        {Qt::CTRL | Qt::Key_V, "EditorPasteAction", "PasteAction", true},
        {Qt::CTRL | Qt::Key_A, "EditorSelectAllAction", "SelectAllAction", true},
        // Each editor its own undo: the HTML editor's context menu carries it.
        {Qt::CTRL | Qt::Key_Z, "EditorUndoAction", "UndoAction", true},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "EditorRedoAction", "RedoAction", true},
        // Clear empties the stylesheet; the HTML editor deletes its next word instead.
        {Qt::CTRL | Qt::Key_Delete, nullptr, "ClearAction", true},
        {Qt::CTRL | Qt::Key_N, "NewAction", "NewAction", false},
        {Qt::CTRL | Qt::Key_S, "SaveAction", "SaveAction", false},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_S, "SaveAsAction", "SaveAsAction", false},
        {Qt::CTRL | Qt::Key_O, "MMFOpen", "MMFOpen", false},
        {Qt::Key_F1, "MMHHelp", "MMHHelp", false},
        {Qt::ALT | Qt::Key_X, "CloseAction", "CloseAction", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QKeySequence(r.key).toString().toStdString());
        EXPECT_EQ(w.press(w.html, r.key), r.inHtml ? one(r.inHtml) : QStringList());
        EXPECT_EQ(w.press(w.css, r.key), one(r.inCss));
        EXPECT_EQ(w.press(w.box, r.key), one(r.inCss));
        for (QWidget* field : {static_cast<QWidget*>(w.field), static_cast<QWidget*>(w.combo),
                               static_cast<QWidget*>(w.number)}) {
            SCOPED_TRACE(field->metaObject()->className());
            EXPECT_EQ(w.press(field, r.key), r.fieldKeeps ? QStringList() : one(r.inCss));
        }
    }
    // Keys nobody carries are the control's own: the line edit takes its typing.
    w.field->clear();
    w.press(w.field, Qt::Key_Q);
    EXPECT_EQ(w.field->text(), QStringLiteral("q"));
    EXPECT_TRUE(w.ran.isEmpty());
}

TEST(ShortcutRouter, EditKeysInATextFieldEditThatField)
{
    RoutingWindow w;
    w.css->setText(QStringLiteral("body { }"));
    QApplication::clipboard()->setText(QStringLiteral("before"));

    // Select all and cut in a field: the field's text goes, the stylesheet stays.
    w.combo->setEditText(QStringLiteral("a"));
    w.press(w.combo, Qt::CTRL | Qt::Key_A);
    w.press(w.combo, Qt::CTRL | Qt::Key_X);
    EXPECT_EQ(w.combo->currentText(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a"));
    EXPECT_EQ(w.css->text(), QStringLiteral("body { }"));

    // Paste and undo in a path field act there.
    w.field->clear();
    w.press(w.field, Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(w.field->text(), QStringLiteral("a"));
    w.press(w.field, Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(w.field->text(), QString());
    EXPECT_EQ(w.css->text(), QStringLiteral("body { }"));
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

    // A disabled Paste keeps Ctrl+V from a control that takes no text.
    w.actions.PasteAction->setEnabled(false);
    EXPECT_TRUE(w.press(w.box, Qt::CTRL | Qt::Key_V).isEmpty());
    EXPECT_EQ(w.css->text(), QStringLiteral("css text"));

    // A disabled Clear keeps Ctrl+Del from the editor's own word deletion.
    w.actions.ClearAction->setEnabled(false);
    w.css->setCaretPosition(0);
    EXPECT_TRUE(w.press(w.css, Qt::CTRL | Qt::Key_Delete).isEmpty());
    EXPECT_EQ(w.css->text(), QStringLiteral("css text"));

    // The HTML editor keeps Ctrl+Del: its next word goes, the stylesheet stays.
    w.html->setText(QStringLiteral("one two"));
    w.html->setCaretPosition(0);
    w.actions.ClearAction->setEnabled(true);
    EXPECT_TRUE(w.press(w.html, Qt::CTRL | Qt::Key_Delete).isEmpty());
    EXPECT_EQ(w.html->text(), QStringLiteral("two"));
    EXPECT_EQ(w.css->text(), QStringLiteral("css text"));
}

TEST(ShortcutRouter, TheKeyTableAnswersTheEditors)
{
    RoutingWindow w;
    ASSERT_NE(w.css->windowKeys(), nullptr);
    ASSERT_NE(w.html->windowKeys(), nullptr);
    EXPECT_TRUE(w.css->windowKeys()->carriesKey(Qt::CTRL | Qt::Key_Delete));
    EXPECT_FALSE(w.html->windowKeys()->carriesKey(Qt::CTRL | Qt::Key_Delete));
    EXPECT_TRUE(w.html->windowKeys()->carriesKey(Qt::CTRL | Qt::Key_Z));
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
