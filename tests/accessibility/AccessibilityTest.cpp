// The name helpers: hints become names without overriding a caption, a label or a name
// given by hand; action hints are followed; images tell their colour; the file-name
// field follows its label and browses from the keyboard.

#include "platform/desktop/Accessibility.h"
#include "platform/desktop/FilenameEdit.h"
#include "platform/testing/AccessibleTree.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QString nameOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

TEST(AccessibleNames, HintsNameOnlyWhatHasNoCaptionLabelOrName)
{
    QWidget window;
    auto* picture = new QToolButton(&window);
    picture->setToolTip(QStringLiteral("Получить градиент"));
    auto* captioned = new QCheckBox(QStringLiteral("&Подсветка"), &window);
    captioned->setToolTip(QStringLiteral("hint"));
    auto* labelled = new QLineEdit(&window);
    labelled->setToolTip(QStringLiteral("hint"));
    auto* label = new QLabel(QStringLiteral("HTML:"), &window);
    label->setBuddy(labelled);
    auto* named = new QSlider(&window);
    named->setToolTip(QStringLiteral("hint"));
    named->setAccessibleName(QStringLiteral("Красный"));
    auto* bare = new QLineEdit(&window);

    platform::nameControlsFromHints(&window);

    EXPECT_EQ(nameOf(picture), QStringLiteral("Получить градиент"));
    EXPECT_EQ(nameOf(captioned), QStringLiteral("Подсветка"));
    EXPECT_EQ(nameOf(labelled), QStringLiteral("HTML:"));
    EXPECT_EQ(nameOf(named), QStringLiteral("Красный"));
    // The walk reports what is still unnamed, with the class so the fault can be found.
    const QStringList unnamed = platform::unnamedControls(&window);
    ASSERT_EQ(unnamed.size(), 1);
    EXPECT_TRUE(unnamed.constFirst().contains(QStringLiteral("QLineEdit")))
        << unnamed.join(' ').toStdString();
    bare->setAccessibleName(QStringLiteral("Текст"));
    EXPECT_TRUE(platform::unnamedControls(&window).isEmpty());
}

TEST(AccessibleNames, AToolButtonFollowsItsActionsHint)
{
    QWidget window;
    QAction undo(QStringLiteral("&Отменить"));
    auto* button = new QToolButton(&window);
    button->setDefaultAction(&undo);
    platform::nameControlsFromHints(&window);
    EXPECT_EQ(nameOf(button), QStringLiteral("Отменить"));
    undo.setToolTip(QStringLiteral("Отменить ввод"));
    EXPECT_EQ(nameOf(button), QStringLiteral("Отменить ввод"));
    // A second pass keeps following, and does not take a name given by hand.
    platform::nameControlsFromHints(&window);
    undo.setToolTip(QStringLiteral("Отменить удаление"));
    EXPECT_EQ(nameOf(button), QStringLiteral("Отменить удаление"));
}

TEST(AccessibleImages, AnImageTellsItsColourAsText)
{
    QWidget window;
    auto* swatch = new QWidget(&window);
    platform::markAsImage(swatch, QStringLiteral("Цвет"));
    platform::showColour(swatch, QColor(0x12, 0x34, 0xab));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(swatch);
    EXPECT_EQ(node->role(), QAccessible::Graphic);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Цвет"));
    EXPECT_EQ(node->text(QAccessible::Value), QStringLiteral("#1234AB"));
    // An image without a name is reported like any other control.
    auto* unnamed = new QWidget(&window);
    platform::markAsImage(unnamed);
    EXPECT_EQ(platform::unnamedControls(&window).size(), 1);
}

TEST(AccessibleNames, FileNameFieldFollowsItsLabelAndBrowsesWithF4)
{
    platform::ScriptedDialogs dialogs;
    dialogs.openAnswers.push_back(QStringLiteral("/tmp/page.htm"));
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Путь и имя файла"), &window);
    auto* field = new platform::FilenameEdit(&window);
    field->setLabel(label);
    EXPECT_EQ(nameOf(field->lineEdit()), QStringLiteral("Путь и имя файла"));
    EXPECT_TRUE(nameOf(field->browseButton()).endsWith(QStringLiteral("Путь и имя файла")));
    EXPECT_TRUE(platform::unnamedControls(&window).isEmpty());

    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->lineEdit()->setFocus();
    QTest::keyClick(field->lineEdit(), Qt::Key_F4);
    EXPECT_EQ(field->fileName(), QStringLiteral("/tmp/page.htm"));
}

} // namespace
