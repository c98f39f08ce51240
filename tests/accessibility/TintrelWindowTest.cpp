// The picker and its options dialog as a screen reader meets them: every control named,
// values that speak, and the swatch that takes no focus reachable from the keyboard.

#include "colour-picker/MethodDialog.h"
#include "platform/testing/AccessibleTree.h"
#include "tests/tintrel/TintrelFixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

namespace tintrel::testing {
namespace {

// A separate fixture name groups these tests apart from other PickerTest suites.
class PickerAccessibility : public PickerTest
{};

QAccessibleInterface* nodeOf(QObject* object)
{
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
    // callers still get null on failure.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(node, nullptr);
    return node;
}

TEST_F(PickerAccessibility, EveryControlOfTheWindowAndTheOptionsHasAName)
{
    // start() has to run before form, ui or opt are used.
    start();
    form->show();
    EXPECT_GT(platform::interactiveControlCount(form.get()), 15);
    EXPECT_TRUE(platform::unnamedControls(form.get()).isEmpty())
        << platform::unnamedControls(form.get()).join('\n').toStdString();
    EXPECT_GT(platform::interactiveControlCount(opt), 3);
    EXPECT_TRUE(platform::unnamedControls(opt).isEmpty())
        << platform::unnamedControls(opt).join('\n').toStdString();
}

TEST_F(PickerAccessibility, SlidersFieldsReadoutsAndSwatchesSayTheColour)
{
    start();
    form->show();
    // The low byte is red, so blue is 0x56, which the blue field shows in decimal as 86.
    form->setCurrentColour(0x563412); // R 0x12, G 0x34, B 0x56

    QAccessibleInterface* green = nodeOf(ui->greenSlider);
    ASSERT_NE(green->valueInterface(), nullptr);
    EXPECT_EQ(green->valueInterface()->currentValue().toInt(), 0x34);
    EXPECT_EQ(nodeOf(ui->blueField)->text(QAccessible::Value), QStringLiteral("86"));

    QAccessibleInterface* hex = nodeOf(ui->htmlReadout);
    EXPECT_EQ(hex->text(QAccessible::Name), QStringLiteral("HTML:"));
    EXPECT_EQ(hex->text(QAccessible::Value), ui->htmlReadout->text());

    QAccessibleInterface* swatch = nodeOf(ui->colourSwatch);
    EXPECT_EQ(swatch->role(), QAccessible::Graphic);
    EXPECT_EQ(swatch->text(QAccessible::Value), QStringLiteral("#123456"));
    // The nearest swatch's value is its drawn colour, uppercased as in "#123456".
    EXPECT_EQ(nodeOf(ui->nearestSwatch)->text(QAccessible::Value),
              ui->nearestSwatch->canvas().pixelColor(0, 0).name().toUpper());
}

TEST_F(PickerAccessibility, TheNearestColourIsTakenFromTheKeyboard)
{
    // With 16-bit colour depth, the nearest solid colour of 0x3375F7 differs from the colour
    // itself.
    start(16); // a 16-bit display, where the nearest solid colour differs
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->setCurrentColour(0x3375F7);
    const QColor nearest = ui->nearestSwatch->canvas().pixelColor(0, 0);
    // This precondition keeps the test meaningful: if the two were equal, taking the nearest
    // colour would change nothing.
    ASSERT_NE(nearest.rgb(), rgbOf(form->currentColour()));
    ui->redField->setFocus();
    // Ctrl+N from a field that has focus takes the nearest colour without touching the swatch.
    QTest::keyClick(ui->redField, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(rgbOf(form->currentColour()), nearest.rgb());
}

} // namespace
} // namespace tintrel::testing
