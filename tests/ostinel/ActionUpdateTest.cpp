// The idle-time action update read from real editors and the clipboard: captions and
// enabled states after typing, deleting, pasting and program insertion.

#include "stylesheet-editor/actions/ActionUpdate.h"
#include "stylesheet-editor/actions/IdleUpdate.h"

#include "tests/syntaxmemo/MemoTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace ostinel;
using memotest::typeText;

namespace {

// C++ builds members in declaration order. The owner must exist before createMainActions parents
// the actions to it, and css must exist before update takes css.get().
struct Fixture
{
    QObject owner;
    MainActions actions = createMainActions(&owner);
    memotest::CssMemo css;
    memotest::CssMemo html;
    // The update reads this through a lambda on every pass, so tests can flip it between runs.
    bool modified = false;
    ActionUpdate update{actions, css.get()};

    Fixture()
    {
        update.setHtmlEditor(html.get());
        update.setModified([this] { return modified; });
        css->setFocus();
    }
    // One pass, then the state of the actions the update governs.
    void run() { update.run(); }
    QString undo() const { return actions.UndoAction->text(); }
    QString redo() const { return actions.RedoAction->text(); }
};

// QClipboard takes ownership of the mime data. processEvents lets the clipboard-change
// notification arrive before the next pass reads the clipboard.
void setClipboard(QMimeData* data)
{
    QApplication::clipboard()->setMimeData(data);
    QCoreApplication::processEvents();
}

} // namespace

// Walks the history step by step: typing, deleting, pasting, undoing, cutting, a program insertion
// and a full text replacement. Each change is followed by a pass that refreshes the captions.
TEST(ActionUpdate, UndoCaptionsFollowTheLastStep)
{
    Fixture f;
    f.run();
    // The form's captions are replaced at the first pass.
    EXPECT_EQ(f.undo(), QStringLiteral("Отмена"));
    EXPECT_EQ(f.redo(), QStringLiteral("Повтор"));
    EXPECT_FALSE(f.actions.UndoAction->isEnabled());
    EXPECT_FALSE(f.actions.RedoAction->isEnabled());

    typeText(f.css.get(), QStringLiteral("ab"));
    f.run();
    EXPECT_EQ(f.undo(), QStringLiteral("Отмена ввода"));
    EXPECT_TRUE(f.actions.UndoAction->isEnabled());

    // Backspace records a deletion step, so the undo caption moves from typing to deletion.
    QTest::keyClick(f.css.get(), Qt::Key_Backspace);
    f.run();
    EXPECT_EQ(f.undo(), QStringLiteral("Отмена удаления"));

    QApplication::clipboard()->setText(QStringLiteral("x"));
    f.css->paste();
    f.run();
    EXPECT_EQ(f.undo(), QStringLiteral("Отмена вставки"));
    // Undoing the paste moves it to the redo side. The undo caption then falls back to the step
    // before it, the deletion.
    f.css->undo();
    f.run();
    EXPECT_EQ(f.redo(), QStringLiteral("Повтор вставки"));
    EXPECT_TRUE(f.actions.RedoAction->isEnabled());
    EXPECT_EQ(f.undo(), QStringLiteral("Отмена удаления"));

    f.css->selectAll();
    f.css->cut();
    f.run();
    EXPECT_EQ(f.undo(), QStringLiteral("Отмена вырезать"));
    EXPECT_FALSE(f.actions.RedoAction->isEnabled()); // a new step drops the redo
    EXPECT_EQ(f.redo(), QStringLiteral("Повтор"));

    // Text inserted by the program is a step without a name.
    f.css->replaceSelection(QStringLiteral("<style>"));
    f.run();
    EXPECT_EQ(f.undo(), QStringLiteral("Отмена"));
    EXPECT_TRUE(f.actions.UndoAction->isEnabled());

    // Replacing the whole text empties the history.
    f.css->setText(QStringLiteral("p {}"));
    f.run();
    EXPECT_EQ(f.undo(), QStringLiteral("Отмена"));
    EXPECT_FALSE(f.actions.UndoAction->isEnabled());
}

TEST(ActionUpdate, SelectionsEnableTheirOwnEditorsActions)
{
    Fixture f;
    // Both editors get text but no selection, so all six selection-driven actions start disabled.
    f.css->setText(QStringLiteral("p { color: red }"));
    f.html->setText(QStringLiteral("<p>text</p>"));
    f.run();
    for (QAction* a :
         {f.actions.CutAction, f.actions.CopyAction, f.actions.ShiftLeftAction,
          f.actions.ShiftRightAction, f.actions.EditorCutAction, f.actions.EditorCopyAction}) {
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }

    // Text selected only in the HTML editor.
    f.html->selectAll();
    f.run();
    EXPECT_TRUE(f.actions.EditorCopyAction->isEnabled());
    EXPECT_TRUE(f.actions.EditorCutAction->isEnabled());
    EXPECT_FALSE(f.actions.CopyAction->isEnabled());
    EXPECT_FALSE(f.actions.CutAction->isEnabled());
    EXPECT_FALSE(f.actions.ShiftLeftAction->isEnabled());
    EXPECT_FALSE(f.actions.ShiftRightAction->isEnabled());

    // One selected character in the CSS editor is enough to enable its copy and shift actions.
    f.css->setSelection(0, 1);
    f.run();
    EXPECT_TRUE(f.actions.CopyAction->isEnabled());
    EXPECT_TRUE(f.actions.ShiftRightAction->isEnabled());
    // Actions no rule governs stay enabled.
    for (QAction* a : {f.actions.NewAction, f.actions.SelectAllAction, f.actions.ClearAction,
                       f.actions.StyleAction, f.actions.EditorSelectAllAction}) {
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
}

TEST(ActionUpdate, BothPastesNeedPlainTextOnTheClipboard)
{
    Fixture f;
    // Empty mime data offers no formats, so neither paste action is enabled.
    setClipboard(new QMimeData);
    f.run();
    EXPECT_FALSE(f.actions.PasteAction->isEnabled());
    EXPECT_FALSE(f.actions.EditorPasteAction->isEnabled());

    // Image data alone is not plain text, so both paste actions stay disabled.
    auto* picture = new QMimeData;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    picture->setImageData(image);
    setClipboard(picture);
    f.run();
    EXPECT_FALSE(f.actions.PasteAction->isEnabled());
    EXPECT_FALSE(f.actions.EditorPasteAction->isEnabled());

    // Plain text on the clipboard enables the pastes of both editors together.
    QApplication::clipboard()->setText(QStringLiteral("p"));
    QCoreApplication::processEvents();
    f.run();
    EXPECT_TRUE(f.actions.PasteAction->isEnabled());
    EXPECT_TRUE(f.actions.EditorPasteAction->isEnabled());
}

TEST(ActionUpdate, SaveFollowsTheModifiedMarker)
{
    Fixture f;
    f.run();
    EXPECT_FALSE(f.actions.SaveAction->isEnabled());
    // The flag is read anew on each pass, so Save follows it both ways.
    f.modified = true;
    f.run();
    EXPECT_TRUE(f.actions.SaveAction->isEnabled());
    f.modified = false;
    f.run();
    EXPECT_FALSE(f.actions.SaveAction->isEnabled());
}

TEST(IdleUpdate, SchedulesCoalesceIntoOnePassWhenIdle)
{
    int passes = 0;
    // Counts passes so the test can tell how many of the scheduled updates actually ran.
    IdleUpdate idle([&passes] { ++passes; });
    idle.schedule();
    idle.schedule();
    idle.schedule();
    // Three schedules before the event loop runs still add up to one pending pass.
    EXPECT_EQ(passes, 0); // nothing runs before the program is idle
    EXPECT_TRUE(idle.pending());
    // Processing events is the idle moment: the pass runs once and nothing stays pending.
    QCoreApplication::processEvents();
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(idle.pending());

    // A flush runs a pending pass at once and leaves nothing for later.
    idle.flush();
    // A flush with nothing pending runs nothing, so the count stays at 1.
    EXPECT_EQ(passes, 1);
    idle.schedule();
    idle.flush();
    EXPECT_EQ(passes, 2);
    // The flushed pass is not run a second time when events are processed later.
    QCoreApplication::processEvents();
    EXPECT_EQ(passes, 2);
}
