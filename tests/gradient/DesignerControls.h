/*
 * Each control of a DesignerWindow is looked up by its object name once, in the constructor,
 * through testsupport::control, and kept as a public typed pointer so a test can click, read or
 * trigger it directly. The struct owns none of these pointers and never deletes them. A test
 * builds it after the window exists and then works through the fields or selectRow.
 */
#pragma once
// The designer window's controls for tests, found by their object names, which are the
// names they have here.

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
    // The window is taken as const, yet the fields are non-const pointers, so tests can still
    // drive the controls. Members are initialised in declaration order, and the initialisers
    // follow that same order, each lookup independent of the others.
    explicit DesignerControls(const DesignerWindow& window)
        : topPanel(control<QFrame>(window, "topPanel"))
        , toolBar(control<QFrame>(window, "toolBar"))
        , getGradientButton(control<QToolButton>(window, "getGradientButton"))
        , addColourButton(control<QToolButton>(window, "addColourButton"))
        , deleteColourButton(control<QToolButton>(window, "deleteColourButton"))
        , modifyColourButton(control<QToolButton>(window, "modifyColourButton"))
        , invertButton(control<QToolButton>(window, "invertButton"))
        , fontButton(control<QToolButton>(window, "fontButton"))
        , loadSchemeButton(control<QToolButton>(window, "loadSchemeButton"))
        , saveSchemeButton(control<QToolButton>(window, "saveSchemeButton"))
        , moveUpButton(control<QToolButton>(window, "moveUpButton"))
        , moveDownButton(control<QToolButton>(window, "moveDownButton"))
        , colourListBox(control<ColourListBox>(window, "colourListBox"))
        , textField(control<QLineEdit>(window, "textField"))
        , aboutBox(control<QGroupBox>(window, "aboutBox"))
        , aboutText(control<QLabel>(window, "aboutText"))
        , siteLink(control<platform::LinkLabel>(window, "siteLink"))
        , preview(control<PreviewImage>(window, "preview"))
        , htmlBox(control<HtmlTextBox>(window, "htmlBox"))
        , popupMenu(control<QMenu>(window, "popupMenu"))
        , modifyColourItem(control<QAction>(window, "modifyColourItem"))
        , deleteColourItem(control<QAction>(window, "deleteColourItem"))
        , loadSchemeItem(control<QAction>(window, "loadSchemeItem"))
        , saveSchemeItem(control<QAction>(window, "saveSchemeItem"))
        , backColourItem(control<QAction>(window, "backColourItem"))
        , selectAllItem(control<QAction>(window, "selectAllItem"))
        , copyItem(control<QAction>(window, "copyItem"))
        , exitItem(control<QAction>(window, "exitItem"))
    {}

    // Selects `row` in the colour list as a click does.
    void selectRow(int row) const
    {
        // The row is taken from the list box's own model at column 0, so the row numbers match the
        // entries as that model lists them.
        colourListBox->setCurrentIndex(colourListBox->model()->index(row, 0));
    }

    // The frames and tool buttons of the top panel, one pointer for each command button the window
    // offers.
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
    // The colour list, the text entry and the about box with its label and link, each looked up
    // under its own object name.
    ColourListBox* colourListBox;
    QLineEdit* textField;
    QGroupBox* aboutBox;
    QLabel* aboutText;
    platform::LinkLabel* siteLink;
    // The preview image and the HTML box that show the gradient.
    PreviewImage* preview;
    HtmlTextBox* htmlBox;
    // The popup menu and the actions after it are found by name like the widgets, so a test can
    // trigger an item without opening the menu.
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
