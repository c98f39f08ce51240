// The designer window as a screen reader meets it: every control named, the image's
// role, and each command of the flat buttons reachable from the keyboard.

#include "platform/testing/AccessibleTree.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/gradient/DesignerControls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace gradient;
using gradient::tests::DesignerControls;

namespace {

class DesignerAccessibility : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<DesignerWindow>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ui = std::make_unique<DesignerControls>(*form);
        list = ui->colourListBox;
        ASSERT_NE(list, nullptr);
    }

    // A button's key clicks it the way a mouse would: the button goes down at once and is
    // clicked when its short animation ends, so the command has run once no button is down.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(list, key, modifiers);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !anyButtonDown(); }, 30000))
            << "a button stayed down";
    }

    bool anyButtonDown() const
    {
        const QList<QAbstractButton*> buttons = form->findChildren<QAbstractButton*>();
        return std::any_of(buttons.cbegin(), buttons.cend(),
                           [](const QAbstractButton* b) { return b->isDown(); });
    }

    platform::ScriptedDialogs dialogs;
    std::unique_ptr<DesignerWindow> form;
    std::unique_ptr<DesignerControls> ui;
    ColourListBox* list = nullptr;
};

TEST_F(DesignerAccessibility, EveryControlAndMenuItemHasAName)
{
    EXPECT_GT(platform::interactiveControlCount(form.get()), 20);
    EXPECT_TRUE(platform::unnamedControls(form.get()).isEmpty())
        << platform::unnamedControls(form.get()).join('\n').toStdString();
}

TEST_F(DesignerAccessibility, ThePreviewIsAnImageAndTheButtonsSayTheirHints)
{
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(ui->preview);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->role(), QAccessible::Graphic);

    QToolButton* button = ui->getGradientButton;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
    EXPECT_EQ(node->text(QAccessible::Name), button->toolTip());
    // The window looks as before: no caption appeared on the picture buttons.
    EXPECT_TRUE(button->text().isEmpty());
    // The key of the button's command is said with it.
    ASSERT_NE(node->actionInterface(), nullptr);
    EXPECT_EQ(
        node->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{QStringLiteral("F5")});
}

TEST_F(DesignerAccessibility, FlatButtonCommandsHaveKeys)
{
    list->setFocus();
    ui->selectRow(0);
    const QStringList start = form->colourEntries();

    press(Qt::Key_Down, Qt::ControlModifier); // move down
    EXPECT_EQ(form->colourEntries().at(1), start.at(0));
    press(Qt::Key_Up, Qt::ControlModifier); // move up
    EXPECT_EQ(form->colourEntries(), start);

    dialogs.colorAnswers.push_back(QColor(0x12, 0x34, 0x56));
    press(Qt::Key_Insert); // add
    EXPECT_EQ(form->colourEntries().size(), start.size() + 1);
    press(Qt::Key_Delete); // delete the selected (added) colour
    EXPECT_EQ(form->colourEntries(), start);

    press(Qt::Key_I, Qt::ControlModifier); // invert
    EXPECT_EQ(form->colourEntries().constFirst(), start.constLast());

    const auto asked = dialogs.calls.size();
    press(Qt::Key_F, Qt::ControlModifier); // font
    press(Qt::Key_O, Qt::ControlModifier); // load
    press(Qt::Key_S, Qt::ControlModifier); // save
    ASSERT_EQ(dialogs.calls.size(), asked + 3);
    using Kind = platform::ScriptedDialogs::Call::Kind;
    EXPECT_EQ(dialogs.calls[asked].kind, Kind::Font);
    EXPECT_EQ(dialogs.calls[asked + 1].kind, Kind::OpenFile);
    EXPECT_EQ(dialogs.calls[asked + 2].kind, Kind::SaveFile);
}

TEST_F(DesignerAccessibility, DeleteInTheTextFieldStillEditsTheText)
{
    QLineEdit* text = ui->textField;
    text->setFocus();
    const QStringList start = form->colourEntries();
    ui->selectRow(0);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Home);
    QTest::keyClick(text, Qt::Key_Delete);
    EXPECT_EQ(form->colourEntries(), start);
    EXPECT_EQ(text->text(), QStringLiteral("ведите Ваш текст..."));
}

TEST_F(DesignerAccessibility, ThePopupMenuOpensFromTheKeyboard)
{
    QMenu* menu = ui->popupMenu;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
}

} // namespace
