#pragma once
// The picker's controls as a test finds them: by the names the user-facing forms give
// them, not through the window's members.

#include "colour-picker/PaintBox.h"
#include "colour-picker/ThinTrackBar.h"
#include "colour-picker/TintrelMain.h"
#include "colour-picker/TintrelOpt.h"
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
    EXPECT_TRUE(QMetaObject::invokeMethod(&window, handler, Qt::DirectConnection)) << handler;
}

// What a repaint of the box asks of its owner before it shows the canvas.
inline void askToRepaint(PaintBox* box)
{
    emit box->paintRequested(box);
}

struct PickerControls
{
    explicit PickerControls(const TMainForm& f)
        : MagPnl(control<QFrame>(f, "MagPnl"))
        , MagBox(control<PaintBox>(f, "MagBox"))
        , TrackR(control<TThinTrackBar>(f, "TrackR"))
        , TrackG(control<TThinTrackBar>(f, "TrackG"))
        , TrackB(control<TThinTrackBar>(f, "TrackB"))
        , PanelR(control<QFrame>(f, "PanelR"))
        , PanelB(control<QFrame>(f, "PanelB"))
        , RedBox(control<PaintBox>(f, "RedBox"))
        , GreenBox(control<PaintBox>(f, "GreenBox"))
        , BlueBox(control<PaintBox>(f, "BlueBox"))
        , EditR(control<QLineEdit>(f, "EditR"))
        , EditG(control<QLineEdit>(f, "EditG"))
        , EditB(control<QLineEdit>(f, "EditB"))
        , UpDownR(control<UpDown>(f, "UpDownR"))
        , UpDownG(control<UpDown>(f, "UpDownG"))
        , UpDownB(control<UpDown>(f, "UpDownB"))
        , ColourBvl(control<QFrame>(f, "ColourBvl"))
        , ColourPnl(control<PaintBox>(f, "ColourPnl"))
        , SolidColPnl(control<PaintBox>(f, "SolidColPnl"))
        , HexOutLbl(control<QLabel>(f, "HexOutLbl"))
        , HexOutEdit(control<QLineEdit>(f, "HexOutEdit"))
        , DecOutLbl(control<QLabel>(f, "DecOutLbl"))
        , DecOutEdit(control<QLineEdit>(f, "DecOutEdit"))
        , CoordsLbl(control<QLabel>(f, "CoordsLbl"))
        , OptBtn(control<QPushButton>(f, "OptBtn"))
        , PFSBtn(control<QPushButton>(f, "PFSBtn"))
        , PickTmr(control<QTimer>(f, "PickTmr"))
    {}

    QFrame* MagPnl;
    PaintBox* MagBox;
    TThinTrackBar* TrackR;
    TThinTrackBar* TrackG;
    TThinTrackBar* TrackB;
    QFrame* PanelR;
    QFrame* PanelB;
    PaintBox* RedBox;
    PaintBox* GreenBox;
    PaintBox* BlueBox;
    QLineEdit* EditR;
    QLineEdit* EditG;
    QLineEdit* EditB;
    UpDown* UpDownR;
    UpDown* UpDownG;
    UpDown* UpDownB;
    QFrame* ColourBvl;
    PaintBox* ColourPnl;
    PaintBox* SolidColPnl;
    QLabel* HexOutLbl;
    QLineEdit* HexOutEdit;
    QLabel* DecOutLbl;
    QLineEdit* DecOutEdit;
    QLabel* CoordsLbl;
    QPushButton* OptBtn;
    QPushButton* PFSBtn;
    QTimer* PickTmr;
};

struct OptionsControls
{
    explicit OptionsControls(const TOptForm& d)
        : MethodGrp(control<QGroupBox>(d, "MethodGrp"))
        , MethodItems{control<QRadioButton>(d, "MethodItem0"),
                      control<QRadioButton>(d, "MethodItem1"),
                      control<QRadioButton>(d, "MethodItem2")}
        , OKBtn(control<QPushButton>(d, "OKBtn"))
        , Button1(control<QPushButton>(d, "Button1"))
    {}

    QGroupBox* MethodGrp;
    QRadioButton* MethodItems[3];
    QPushButton* OKBtn;
    QPushButton* Button1;
};

} // namespace tintrel::testing
