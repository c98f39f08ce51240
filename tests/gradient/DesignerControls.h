#pragma once
// The designer window's controls for tests, under names that say what they are. The
// window keeps the form's names as object names; this is the one table that maps them.

#include "gradient/DesignerWindow.h"
#include "gradient/HtmlTextBox.h"
#include "gradient/PreviewImage.h"
#include "gradient/list/ColourListBox.h"
#include "platform/desktop/LinkLabel.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace gradient::tests {

using testsupport::control;

struct DesignerControls
{
    explicit DesignerControls(const DesignerWindow& window)
        : topPanel(control<QFrame>(window, "Panel1"))
        , toolBar(control<QFrame>(window, "CoolBar1"))
        , getGradientButton(control<QToolButton>(window, "Button3"))
        , addColourButton(control<QToolButton>(window, "Button1"))
        , deleteColourButton(control<QToolButton>(window, "Button6"))
        , modifyColourButton(control<QToolButton>(window, "Button7"))
        , invertButton(control<QToolButton>(window, "Button8"))
        , fontButton(control<QToolButton>(window, "Button4"))
        , loadSchemeButton(control<QToolButton>(window, "Button9"))
        , saveSchemeButton(control<QToolButton>(window, "Button10"))
        , moveUpButton(control<QToolButton>(window, "Button2"))
        , moveDownButton(control<QToolButton>(window, "Button5"))
        , colourListBox(control<ColourListBox>(window, "ListBox1"))
        , textField(control<QLineEdit>(window, "Edit1"))
        , aboutBox(control<QGroupBox>(window, "GroupBox1"))
        , aboutText(control<QLabel>(window, "Label1"))
        , siteLink(control<platform::LinkLabel>(window, "agURLLabel1"))
        , preview(control<PreviewImage>(window, "Image1"))
        , htmlBox(control<HtmlTextBox>(window, "Memo1"))
        , popupMenu(control<QMenu>(window, "PopupMenu1"))
        , modifyColourItem(control<QAction>(window, "Modifycolor1"))
        , deleteColourItem(control<QAction>(window, "Deletecolor1"))
        , loadSchemeItem(control<QAction>(window, "LoadGradient1"))
        , saveSchemeItem(control<QAction>(window, "SaveGradient1"))
        , backColourItem(control<QAction>(window, "Backcolor1"))
        , selectAllItem(control<QAction>(window, "SelectAll1"))
        , copyItem(control<QAction>(window, "Copytoclipboard1"))
        , exitItem(control<QAction>(window, "Exit1"))
    {}

    // Selects `row` in the colour list as a click does.
    void selectRow(int row) const
    {
        colourListBox->setCurrentIndex(colourListBox->model()->index(row, 0));
    }

    QFrame* topPanel;
    QFrame* toolBar;
    QToolButton* getGradientButton;
    QToolButton* addColourButton;
    QToolButton* deleteColourButton;
    QToolButton* modifyColourButton;
    QToolButton* invertButton;
    QToolButton* fontButton;
    QToolButton* loadSchemeButton;
    QToolButton* saveSchemeButton;
    QToolButton* moveUpButton;
    QToolButton* moveDownButton;
    ColourListBox* colourListBox;
    QLineEdit* textField;
    QGroupBox* aboutBox;
    QLabel* aboutText;
    platform::LinkLabel* siteLink;
    PreviewImage* preview;
    HtmlTextBox* htmlBox;
    QMenu* popupMenu;
    QAction* modifyColourItem;
    QAction* deleteColourItem;
    QAction* loadSchemeItem;
    QAction* saveSchemeItem;
    QAction* backColourItem;
    QAction* selectAllItem;
    QAction* copyItem;
    QAction* exitItem;
};

} // namespace gradient::tests
