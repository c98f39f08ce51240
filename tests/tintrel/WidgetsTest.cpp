// The two windows as the user sees them: layout, texts, tooltips, tab order.
#include "tests/tintrel/TintrelFixture.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace tintrel;
using namespace tintrel::testing;

using Widgets = PickerTest;

TEST_F(Widgets, MainWindowLayout)
{
    TMainForm& f = start();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tintrel"));
    EXPECT_EQ(f.size(), QSize(264, 152));
    EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "not resizable";
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);

    const struct
    {
        QWidget* control;
        QRect geometry;
    } layout[] = {
        {ui->MagPnl, {8, 8, 50, 50}},         {ui->MagBox, {1, 1, 48, 48}},
        {ui->TrackR, {62, 4, 150, 25}},       {ui->TrackG, {62, 36, 150, 25}},
        {ui->TrackB, {62, 68, 150, 25}},      {ui->PanelR, {72, 24, 130, 9}},
        {ui->PanelB, {72, 88, 130, 9}},       {ui->RedBox, {1, 1, 128, 7}},
        {ui->EditR, {208, 12, 33, 21}},       {ui->UpDownR, {241, 12, 15, 21}},
        {ui->EditB, {208, 76, 33, 21}},       {ui->UpDownB, {241, 76, 15, 21}},
        {ui->ColourBvl, {8, 64, 50, 34}},     {ui->ColourPnl, {1, 1, 23, 32}},
        {ui->SolidColPnl, {26, 1, 23, 32}},   {ui->HexOutEdit, {48, 102, 57, 13}},
        {ui->DecOutEdit, {184, 102, 73, 13}}, {ui->CoordsLbl, {8, 120, 50, 33}},
        {ui->OptBtn, {59, 120, 99, 25}},      {ui->PFSBtn, {160, 120, 99, 25}},
    };
    for (const auto& entry : layout) {
        EXPECT_EQ(entry.control->geometry(), entry.geometry)
            << entry.control->objectName().toStdString();
    }
    // Each bar lies under the middle of its slider: 11 pixels in on either side.
    const QRect bar(ui->RedBox->mapTo(&f, QPoint(0, 0)), ui->RedBox->size());
    EXPECT_EQ(bar.left() - ui->TrackR->geometry().left(), 11);
    EXPECT_EQ(ui->TrackR->geometry().right() - bar.right(), 11);

    EXPECT_EQ(ui->OptBtn->text(), QStringLiteral("&Опции..."));
    EXPECT_EQ(ui->PFSBtn->text(), QStringLiteral("&Захватить цвет"));
    EXPECT_EQ(ui->HexOutLbl->text(), QStringLiteral("HTML:"));
    EXPECT_EQ(ui->DecOutLbl->text(), QStringLiteral("Dec:"));
    EXPECT_TRUE(ui->HexOutEdit->isReadOnly());
    EXPECT_TRUE(ui->DecOutEdit->isReadOnly());
    for (const QLineEdit* edit : {ui->EditR, ui->EditG, ui->EditB}) {
        EXPECT_EQ(edit->maxLength(), 3);
    }
    for (const TThinTrackBar* track : {ui->TrackR, ui->TrackG, ui->TrackB}) {
        EXPECT_EQ(track->minimum(), 0);
        EXPECT_EQ(track->maximum(), 255);
        EXPECT_EQ(track->singleStep(), 4);
        EXPECT_EQ(track->pageStep(), 16);
        EXPECT_EQ(track->tickPosition(), QSlider::NoTicks);
    }
}

TEST_F(Widgets, OnlyFourControlsHaveTooltips)
{
    TMainForm& f = start();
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

TEST_F(Widgets, TabGoesThroughSlidersFieldsButtonsAndReadouts)
{
    start();
    QStringList order;
    QWidget* w = ui->TrackR;
    do {
        if (w->focusPolicy() & Qt::TabFocus) {
            order << w->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != ui->TrackR);
    EXPECT_EQ(order, QStringList({"TrackR", "TrackG", "TrackB", "EditR", "EditG", "EditB", "PFSBtn",
                                  "OptBtn", "HexOutEdit", "DecOutEdit"}));
}

TEST_F(Widgets, OptionsDialog)
{
    start();
    EXPECT_EQ(opt->windowTitle(), QStringLiteral("Опции"));
    EXPECT_EQ(opt->size(), QSize(169, 141));
    EXPECT_FALSE(opt->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(opt->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(optUi->MethodGrp->title(), QStringLiteral("Выбор цвета"));
    EXPECT_EQ(optUi->MethodGrp->geometry(), QRect(8, 8, 153, 97));
    const QStringList items = {QStringLiteral("&Одиночный пиксел"),
                               QStringLiteral("&3 x 3 в средине"),
                               QStringLiteral("&5 x 5 в средине")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(optUi->MethodItems[i]->text(), items[i]);
    }
    EXPECT_EQ(optUi->OKBtn->text(), QStringLiteral("OK"));
    EXPECT_EQ(optUi->OKBtn->geometry(), QRect(43, 112, 59, 25));
    EXPECT_EQ(optUi->Button1->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(optUi->Button1->geometry(), QRect(104, 112, 59, 25));
    EXPECT_FALSE(optUi->OKBtn->isDefault());
    EXPECT_FALSE(optUi->Button1->isDefault());
}
