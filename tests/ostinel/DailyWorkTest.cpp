// Find and replace, go to line, line numbers and the recent files, driven on a real X
// server through the names a user (or a screen reader) sees: keys, field names, captions.

#include "stylesheet-editor/MainWindow.h"

#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/testing/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// GoogleTest finds this overload for QString arguments and uses it to print them quoted in failed
// assertions, instead of as raw bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace ostinel;

namespace {

// Each test builds its own MainWindow over a fresh temporary folder, so settings and recent files
// start empty and only what the test does in it can carry over between windows.
class DailyWorkTest : public ::testing::Test
{
protected:
    // Holds the settings file and is also the second path handed to the window; QTemporaryDir
    // removes it when the fixture ends.
    QTemporaryDir dir;
    // Holds the answers the window's file dialogs get: the recent-file test queues a path here
    // before Ctrl+O, and the window opens that file.
    platform::ScriptedDialogs dialogs;
    // A pointer, so that a test can destroy the window and build a second one over the same
    // settings file, which is how the recent-file test checks what survives a restart.
    std::unique_ptr<MainWindow> form;

    // Read back with QSettings in INI format once the window has closed.
    QString settingsFile() const { return dir.filePath(QStringLiteral("Ostinel.conf")); }

    // The editor gets focus last, because press() sends keys to whatever widget has focus; without
    // this, shortcuts would go to no widget or to the wrong one.
    void start()
    {
        form = std::make_unique<MainWindow>(MainWindow::Services{settingsFile(), dir.path()});
        form->show();
        form->activateWindow();
        // Focus is given only inside the active window, so the editor cannot take focus before
        // activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        memo()->setFocus();
        // Focus moves through the event loop, so this polls until the editor holds it.
        QTRY_COMPARE(QApplication::focusWidget(), memo());
    }
    TSyntaxMemo* memo() const { return form->mainSyntaxMemo(); }

    // The control a screen reader calls `name`: its accessible name, else its caption.
    template <typename T>
    static T* named(QWidget* root, const QString& name)
    {
        // The first pass matches the accessible name only; a visible control with a matching name
        // wins over any caption.
        for (T* w : root->findChildren<T*>()) {
            if (w->isVisible() && w->accessibleName() == name) {
                return w;
            }
        }
        // The second pass looks only at buttons, by their visible text, so a line edit or spin box
        // is found only through its accessible name; in both passes the first match in
        // findChildren order is returned.
        for (T* w : root->findChildren<T*>()) {
            if (auto* b = qobject_cast<QAbstractButton*>(w);
                b && b->isVisible() && b->text() == name) {
                return w;
            }
        }
        // Records the failure but lets the test go on, so callers check for null themselves.
        ADD_FAILURE() << "no control named " << name.toStdString();
        return nullptr;
    }
    // Sends the key to the focused widget, the way a real keyboard would, so shortcuts go through
    // the same handling as a user's keys.
    static void press(QKeyCombination key)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    }
    // Finds the menu by its top-level caption; if no caption matches it returns null, and callers
    // assert on that.
    QMenu* fileMenu() const
    {
        for (QAction* a : form->menuBar()->actions()) {
            if (a->text() == QStringLiteral("Файл")) {
                return a->menu();
            }
        }
        return nullptr;
    }
};

// The two lines spell the property in different cases, and both end up as "colour", so Replace All
// here ignores case; one Ctrl+Z then restores the whole text, so the replacement is a single undo
// step.
TEST_F(DailyWorkTest, ReplaceAllThroughTheKeysAndFieldsThenOneUndo)
{
    start();
    const QString before = QStringLiteral("a{color:red}\r\nb{Color:blue}");
    memo()->setText(before);

    press(Qt::CTRL | Qt::Key_H);
    auto* find = named<QLineEdit>(form.get(), QStringLiteral("Найти"));
    auto* with = named<QLineEdit>(form.get(), QStringLiteral("Заменить на"));
    ASSERT_TRUE(find && with);
    // Ctrl+H must put focus on the search field, so that the user can start typing at once.
    EXPECT_EQ(QApplication::focusWidget(), find);
    QTest::keyClicks(find, QStringLiteral("color"));
    QTest::keyClicks(with, QStringLiteral("colour"));
    QTest::mouseClick(named<QAbstractButton>(form.get(), QStringLiteral("Заменить все")),
                      Qt::LeftButton);
    EXPECT_EQ(memo()->text(), QStringLiteral("a{colour:red}\r\nb{colour:blue}"));

    // Focus goes back to the editor, so that Ctrl+Z undoes in the document and not inside a line
    // edit.
    memo()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), memo());
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(memo()->text(), before);
}

TEST_F(DailyWorkTest, GoToLineThroughItsField)
{
    start();
    memo()->setText(QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
    memo()->setCaretPosition(2);

    press(Qt::CTRL | Qt::Key_G);
    QWidget* dialog = nullptr;
    // The assignment sits inside the polled expression, so the lookup is repeated until a dialog
    // with that object name exists and is shown.
    QTRY_VERIFY((dialog = form->findChild<QDialog*>(QStringLiteral("GoToLineDialog"))) &&
                dialog->isVisible());
    auto* field = named<QSpinBox>(dialog, QStringLiteral("Номер строки"));
    ASSERT_NE(field, nullptr);
    // The field receives focus after the dialog appears, so this is polled; the keys typed next go
    // to whatever widget holds focus.
    QTRY_VERIFY(field->hasFocus());
    // The range is shown; the field itself takes any number, a line past the end going to
    // the last one.
    EXPECT_EQ(field->accessibleDescription(), QStringLiteral("1–4"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    press(QKeyCombination(Qt::Key_Return));
    // Polling until no child of that name is left makes sure the caret is read after the dialog
    // has finished the jump.
    QTRY_VERIFY(form->findChild<QDialog*>(QStringLiteral("GoToLineDialog")) == nullptr);

    int line = -1;
    int index = -1;
    memo()->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(memo()->caretPosition(), 8);
}

TEST_F(DailyWorkTest, LineNumbersAndTheRecentFileOutliveTheRun)
{
    // The file is written before the window exists, so Ctrl+O opens a real file on disk.
    const QString css = dir.filePath(QStringLiteral("site.css"));
    {
        QFile f(css);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("p{}\r\n");
    }
    start();
    // The answer is queued before the shortcut, so the open dialog returns this path instead of
    // waiting for a user.
    dialogs.openAnswers.push_back(css);
    press(Qt::CTRL | Qt::Key_O);
    // The caption carries the full path only once the file has been opened.
    ASSERT_EQ(form->windowTitle(), QStringLiteral("Ostinel :: ") + css);

    auto* options = form->findChild<QTabWidget*>(QStringLiteral("OptionPageControl"));
    // named() only finds visible controls, so the tab that holds the check box must be the current
    // one.
    options->setCurrentIndex(options->count() - 1); // "О программе"
    QAbstractButton* numbers = named<QAbstractButton>(form.get(), QStringLiteral("Номера строк"));
    ASSERT_NE(numbers, nullptr);
    EXPECT_FALSE(numbers->isChecked());
    numbers->setFocus();
    // Space toggles the check box the way a keyboard user would, and the editor's first margin
    // widening shows that the line numbers are drawn.
    QTest::keyClick(numbers, Qt::Key_Space);
    EXPECT_TRUE(numbers->isChecked());
    EXPECT_GT(memo()->marginWidth(0), 0);
    // The settings are read only after close() has returned true, so the value checked is the one
    // the window saved when it closed.
    ASSERT_TRUE(form->close());
    EXPECT_TRUE(QSettings(settingsFile(), QSettings::IniFormat).value("LineNumbers").toInt() == 1);
    // The first window is destroyed before the second start, so only the settings file carries
    // state into the new window.
    form.reset();

    start();
    QMenu* file = fileMenu();
    ASSERT_NE(file, nullptr);
    QAction* recent = nullptr;
    // A recent-file entry is recognised by its tooltip, which holds the full path; if several
    // match, the last one is kept.
    for (QAction* a : file->actions()) {
        if (a->toolTip() == css) {
            recent = a;
        }
    }
    ASSERT_NE(recent, nullptr);
    // The caption holds an accelerator number and the bare file name, not the path.
    EXPECT_EQ(recent->text(), QStringLiteral("&1 site.css"));
    EXPECT_GT(memo()->marginWidth(0), 0); // line numbers came back on
    // Triggering the entry reopens the file with no dialog; the content, CR LF included, shows
    // that it was read again.
    recent->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ostinel :: ") + css);
    EXPECT_EQ(memo()->text(), QStringLiteral("p{}\r\n"));
}

} // namespace
