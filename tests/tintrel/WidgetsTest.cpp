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
        {f.MagPnl, {8, 8, 50, 50}},         {f.MagBox, {1, 1, 48, 48}},
        {f.TrackR, {62, 4, 150, 25}},       {f.TrackG, {62, 36, 150, 25}},
        {f.TrackB, {62, 68, 150, 25}},      {f.PanelR, {72, 24, 130, 9}},
        {f.PanelB, {72, 88, 130, 9}},       {f.RedBox, {1, 1, 128, 7}},
        {f.EditR, {208, 12, 33, 21}},       {f.UpDownR, {241, 12, 15, 21}},
        {f.EditB, {208, 76, 33, 21}},       {f.UpDownB, {241, 76, 15, 21}},
        {f.ColourBvl, {8, 64, 50, 34}},     {f.ColourPnl, {1, 1, 23, 32}},
        {f.SolidColPnl, {26, 1, 23, 32}},   {f.HexOutEdit, {48, 102, 57, 13}},
        {f.DecOutEdit, {184, 102, 73, 13}}, {f.CoordsLbl, {8, 120, 50, 33}},
        {f.OptBtn, {59, 120, 99, 25}},      {f.PFSBtn, {160, 120, 99, 25}},
    };
    for (const auto& entry : layout) {
        EXPECT_EQ(entry.control->geometry(), entry.geometry)
            << entry.control->objectName().toStdString();
    }
    // Each bar lies under the middle of its slider: 11 pixels in on either side.
    const QRect bar(f.RedBox->mapTo(&f, QPoint(0, 0)), f.RedBox->size());
    EXPECT_EQ(bar.left() - f.TrackR->geometry().left(), 11);
    EXPECT_EQ(f.TrackR->geometry().right() - bar.right(), 11);

    EXPECT_EQ(f.OptBtn->text(), QStringLiteral("&Опции..."));
    EXPECT_EQ(f.PFSBtn->text(), QStringLiteral("&Захватить цвет"));
    EXPECT_EQ(f.HexOutLbl->text(), QStringLiteral("HTML:"));
    EXPECT_EQ(f.DecOutLbl->text(), QStringLiteral("Dec:"));
    EXPECT_TRUE(f.HexOutEdit->isReadOnly());
    EXPECT_TRUE(f.DecOutEdit->isReadOnly());
    for (const QLineEdit* edit : {f.EditR, f.EditG, f.EditB}) {
        EXPECT_EQ(edit->maxLength(), 3);
    }
    for (const TThinTrackBar* track : {f.TrackR, f.TrackG, f.TrackB}) {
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
    TMainForm& f = start();
    QStringList order;
    QWidget* w = f.TrackR;
    do {
        if (w->focusPolicy() & Qt::TabFocus) {
            order << w->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != f.TrackR);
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
    EXPECT_EQ(opt->MethodGrp->title(), QStringLiteral("Выбор цвета"));
    EXPECT_EQ(opt->MethodGrp->geometry(), QRect(8, 8, 153, 97));
    const QStringList items = {QStringLiteral("&Одиночный пиксел"),
                               QStringLiteral("&3 x 3 в средине"),
                               QStringLiteral("&5 x 5 в средине")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(opt->MethodItems[i]->text(), items[i]);
    }
    EXPECT_EQ(opt->OKBtn->text(), QStringLiteral("OK"));
    EXPECT_EQ(opt->OKBtn->geometry(), QRect(43, 112, 59, 25));
    EXPECT_EQ(opt->Button1->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(opt->Button1->geometry(), QRect(104, 112, 59, 25));
    EXPECT_FALSE(opt->OKBtn->isDefault());
    EXPECT_FALSE(opt->Button1->isDefault());
}
