/*
 * Gives tests named pointers to the controls of the picker and its options dialog, found by object
 * name through testsupport::control rather than through the window's members. It also gives two
 * helpers that drive the window as its events would. PickerControls and OptionsControls look up
 * every control once, in their constructors, and keep plain pointers to the children, so neither
 * struct may outlive the window or dialog it was built from.
 */
#pragma once
// The picker's controls as a test finds them, not through the window's members. This is
// the one table from a test's name for a control (what it is) to the object name the
// form gives it.

#include "colour-picker/MethodDialog.h"
#include "colour-picker/PaintBox.h"
#include "colour-picker/PickerWindow.h"
#include "colour-picker/ThinTrackBar.h"
#include "colour-picker/UpDown.h"
#include "tests/support/TestFiles.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tintrel::testing {

using testsupport::control;

// Runs one of the window's event handlers, as its event would.
inline void runHandler(QObject& window, const char* handler)
{
    // DirectConnection runs the handler before this call returns, so its effects can be checked on
    // the next line; the expectation fails when the object has no invokable member of that name.
    EXPECT_TRUE(QMetaObject::invokeMethod(&window, handler, Qt::DirectConnection)) << handler;
}

// What a repaint of the box asks of its owner before it shows the canvas.
inline void askToRepaint(PaintBox* box)
{
    // Emitted from the test's own thread, the signal runs the owner's connected slot with this box
    // before returning, so the canvas can be inspected right after.
    emit box->paintRequested(box);
}

struct PickerControls
{
    // Members are initialised in declaration order whatever this list says, so a new control is
    // added in the same place in both the list and the fields.
    explicit PickerControls(const PickerWindow& f)
        : magnifierFrame(control<QFrame>(f, "MagPnl"))
        , magnifier(control<PaintBox>(f, "MagBox"))
        , redSlider(control<TThinTrackBar>(f, "TrackR"))
        , greenSlider(control<TThinTrackBar>(f, "TrackG"))
        , blueSlider(control<TThinTrackBar>(f, "TrackB"))
        , redBarFrame(control<QFrame>(f, "PanelR"))
        , blueBarFrame(control<QFrame>(f, "PanelB"))
        , redBar(control<PaintBox>(f, "RedBox"))
        , greenBar(control<PaintBox>(f, "GreenBox"))
        , blueBar(control<PaintBox>(f, "BlueBox"))
        , redField(control<QLineEdit>(f, "EditR"))
        , greenField(control<QLineEdit>(f, "EditG"))
        , blueField(control<QLineEdit>(f, "EditB"))
        , redArrows(control<UpDown>(f, "UpDownR"))
        , greenArrows(control<UpDown>(f, "UpDownG"))
        , blueArrows(control<UpDown>(f, "UpDownB"))
        , swatchFrame(control<QFrame>(f, "ColourBvl"))
        , colourSwatch(control<PaintBox>(f, "ColourPnl"))
        , nearestSwatch(control<PaintBox>(f, "SolidColPnl"))
        , htmlLabel(control<QLabel>(f, "HexOutLbl"))
        , htmlReadout(control<QLineEdit>(f, "HexOutEdit"))
        , decimalLabel(control<QLabel>(f, "DecOutLbl"))
        , decimalReadout(control<QLineEdit>(f, "DecOutEdit"))
        , CoordsLbl(control<QLabel>(f, "CoordsLbl"))
        , optionsButton(control<QPushButton>(f, "OptBtn"))
        , captureButton(control<QPushButton>(f, "PFSBtn"))
        , samplingTimer(control<QTimer>(f, "PickTmr"))
    {}

    QFrame* magnifierFrame;
    PaintBox* magnifier;
    TThinTrackBar* redSlider;
    TThinTrackBar* greenSlider;
    TThinTrackBar* blueSlider;
    QFrame* redBarFrame;
    QFrame* blueBarFrame;
    PaintBox* redBar;
    PaintBox* greenBar;
    PaintBox* blueBar;
    QLineEdit* redField;
    QLineEdit* greenField;
    QLineEdit* blueField;
    UpDown* redArrows;
    UpDown* greenArrows;
    UpDown* blueArrows;
    QFrame* swatchFrame;
    PaintBox* colourSwatch;
    PaintBox* nearestSwatch;
    QLabel* htmlLabel;
    QLineEdit* htmlReadout;
    QLabel* decimalLabel;
    QLineEdit* decimalReadout;
    // Shows the pointer as x and y on two lines split by a carriage return, as the sampling tests
    // check.
    QLabel* CoordsLbl;
    QPushButton* optionsButton;
    QPushButton* captureButton;
    // The timer whose timeouts are the ticks; the rate test starts it directly and stamps each
    // timeout.
    QTimer* samplingTimer;
};

struct OptionsControls
{
    explicit OptionsControls(const MethodDialog& d)
        : methodGroup(control<QGroupBox>(d, "MethodGrp"))
        , methodItems{control<QRadioButton>(d, "MethodItem0"),
                      control<QRadioButton>(d, "MethodItem1"),
                      control<QRadioButton>(d, "MethodItem2")}
        , okButton(control<QPushButton>(d, "OKBtn"))
        , cancelButton(control<QPushButton>(d, "CancelBtn"))
    {}

    QGroupBox* methodGroup;
    // methodItems[i] is the radio item named MethodItem i, for i from 0 to 2; the size is fixed at
    // three, so a new item means changing both this array and the initialiser.
    QRadioButton* methodItems[3];
    QPushButton* okButton;
    QPushButton* cancelButton;
};

} // namespace tintrel::testing
