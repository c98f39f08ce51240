// The two windows as the user sees them: layout, texts, tooltips, tab order.
#include "tests/tintrel/TintrelFixture.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace tintrel;
using namespace tintrel::testing;

using Widgets = PickerTest;

TEST_F(Widgets, MainWindowLayout)
{
    // The size is fixed, kept above other windows, and can be minimised but not maximised.
    PickerWindow& f = start();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tintrel"));
    EXPECT_EQ(f.size(), QSize(264, 152));
    EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "not resizable";
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);

    // Each expected rectangle is in the coordinates of the control's parent, not the window. For
    // example, the magnifier at (1, 1, 48, 48) inside its 50 by 50 frame leaves a one-pixel border
    // on every side.
    const struct
    {
        QWidget* control;
        QRect geometry;
    } layout[] = {
        {ui->magnifierFrame, {8, 8, 50, 50}},     {ui->magnifier, {1, 1, 48, 48}},
        {ui->redSlider, {62, 4, 150, 25}},        {ui->greenSlider, {62, 36, 150, 25}},
        {ui->blueSlider, {62, 68, 150, 25}},      {ui->redBarFrame, {72, 24, 130, 9}},
        {ui->blueBarFrame, {72, 88, 130, 9}},     {ui->redBar, {1, 1, 128, 7}},
        {ui->redField, {208, 12, 33, 21}},        {ui->redArrows, {241, 12, 15, 21}},
        {ui->blueField, {208, 76, 33, 21}},       {ui->blueArrows, {241, 76, 15, 21}},
        {ui->swatchFrame, {8, 64, 50, 34}},       {ui->colourSwatch, {1, 1, 23, 32}},
        {ui->nearestSwatch, {26, 1, 23, 32}},     {ui->htmlReadout, {48, 102, 57, 13}},
        {ui->decimalReadout, {184, 102, 73, 13}}, {ui->CoordsLbl, {8, 120, 50, 33}},
        {ui->optionsButton, {59, 120, 99, 25}},   {ui->captureButton, {160, 120, 99, 25}},
    };
    for (const auto& entry : layout) {
        // The object name is printed on a failure so the wrong control can be found in the table.
        EXPECT_EQ(entry.control->geometry(), entry.geometry)
            << entry.control->objectName().toStdString();
    }
    // Each bar lies under the middle of its slider: 11 pixels in on either side.
    const QRect bar(ui->redBar->mapTo(&f, QPoint(0, 0)), ui->redBar->size());
    // The red bar sits in the window at 72 + 1 = 73, against the slider's left edge at 62, so the
    // gap is 11. On the right, the slider ends at 62 + 150 - 1 = 211 and the bar at 73 + 128 - 1 =
    // 200, which is again 11.
    EXPECT_EQ(bar.left() - ui->redSlider->geometry().left(), 11);
    EXPECT_EQ(ui->redSlider->geometry().right() - bar.right(), 11);

    EXPECT_EQ(ui->optionsButton->text(), QStringLiteral("&Опции..."));
    EXPECT_EQ(ui->captureButton->text(), QStringLiteral("&Захватить цвет"));
    EXPECT_EQ(ui->htmlLabel->text(), QStringLiteral("HTML:"));
    EXPECT_EQ(ui->decimalLabel->text(), QStringLiteral("Dec:"));
    EXPECT_TRUE(ui->htmlReadout->isReadOnly());
    EXPECT_TRUE(ui->decimalReadout->isReadOnly());
    // Three characters are enough for any decimal channel value from 0 to 255.
    for (const QLineEdit* edit : {ui->redField, ui->greenField, ui->blueField}) {
        EXPECT_EQ(edit->maxLength(), 3);
    }
    // Arrow keys move a channel by 4 and Page keys by 16, over the full 0 to 255 range with no
    // tick marks.
    for (const TThinTrackBar* track : {ui->redSlider, ui->greenSlider, ui->blueSlider}) {
        EXPECT_EQ(track->minimum(), 0);
        EXPECT_EQ(track->maximum(), 255);
        EXPECT_EQ(track->singleStep(), 4);
        EXPECT_EQ(track->pageStep(), 16);
        EXPECT_EQ(track->tickPosition(), QSlider::NoTicks);
    }
}

// Tooltips are gathered by object name, so comparing whole maps fails both on a missing tooltip
// and on any extra control that has one.
TEST_F(Widgets, OnlyFourControlsHaveTooltips)
{
    PickerWindow& f = start();
    QMap<QString, QString> tips;
    for (const QWidget* child : f.findChildren<QWidget*>()) {
        if (!child->toolTip().isEmpty()) {
            tips.insert(child->objectName(), child->toolTip());
        }
    }
    const QMap<QString, QString> expected = {
        {QStringLiteral("MagBox"), QStringLiteral("Увеличенный образ пикселей под курсором")},
        {QStringLiteral("ColourPnl"), QStringLiteral("Цвет")},
        {QStringLiteral("SolidColPnl"),
         QStringLiteral("Ближайший основной цвет - двойной-щелчок, чтобы установить этот цвет")},
        {QStringLiteral("CoordsLbl"), QStringLiteral("Координаты мыши")},
    };
    EXPECT_EQ(tips, expected);
}

// The walk starts at the red slider and follows the circular focus chain until it comes back. Only
// widgets that take Tab focus are listed, and the do-while puts the slider itself first. The
// capture button (PFSBtn) comes before the options button, although the options button is laid out
// to its left.
TEST_F(Widgets, TabGoesThroughSlidersFieldsButtonsAndReadouts)
{
    start();
    QStringList order;
    QWidget* w = ui->redSlider;
    do {
        if (w->focusPolicy() & Qt::TabFocus) {
            order << w->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != ui->redSlider);
    EXPECT_EQ(order, QStringList({"TrackR", "TrackG", "TrackB", "EditR", "EditG", "EditB", "PFSBtn",
                                  "OptBtn", "HexOutEdit", "DecOutEdit"}));
}

// The dialog has neither a system menu nor a close button, so OK and Отмена are its only ways out.
// Neither button is the default button.
TEST_F(Widgets, OptionsDialog)
{
    start();
    EXPECT_EQ(opt->windowTitle(), QStringLiteral("Опции"));
    EXPECT_EQ(opt->size(), QSize(169, 141));
    EXPECT_FALSE(opt->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(opt->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(optUi->methodGroup->title(), QStringLiteral("Выбор цвета"));
    EXPECT_EQ(optUi->methodGroup->geometry(), QRect(8, 8, 153, 97));
    const QStringList items = {QStringLiteral("&Одиночный пиксел"),
                               QStringLiteral("&3 x 3 в средине"),
                               QStringLiteral("&5 x 5 в средине")};
    // The three items keep indices 0 to 2, the same indices that answerOptions clicks by.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(optUi->methodItems[i]->text(), items[i]);
    }
    EXPECT_EQ(optUi->okButton->text(), QStringLiteral("OK"));
    EXPECT_EQ(optUi->okButton->geometry(), QRect(43, 112, 59, 25));
    EXPECT_EQ(optUi->cancelButton->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(optUi->cancelButton->geometry(), QRect(104, 112, 59, 25));
    EXPECT_FALSE(optUi->okButton->isDefault());
    EXPECT_FALSE(optUi->cancelButton->isDefault());
}
