#pragma once
// Tintrel's main window: the picker that stays on top.
//
// The current colour lives in the three sliders; every change of a slider updates the
// swatches, the other two gradient bars, the channel's number field and the readouts.
// A timer samples the screen under the pointer twenty times a second; in capture mode the
// sample becomes the current colour.

#include "colour-picker/core/ColourValue.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace platform {
class ScreenReader;
class SettingsStore;
} // namespace platform

namespace tintrel {

class PaintBox;
class TOptForm;
class TThinTrackBar;
class UpDown;

class TMainForm : public QWidget
{
    Q_OBJECT
public:
    struct Services
    {
        // The screen to sample; nullptr: the real screen.
        platform::ScreenReader* screen = nullptr;
        // The settings' INI file; empty: the program's per-user store.
        QString settingsFile;
        // Bits per pixel of the display, for the nearest solid colour; 0: the primary screen's.
        int displayDepth = 0;
    };

    explicit TMainForm(QWidget* parent = nullptr);
    explicit TMainForm(const Services& services, QWidget* parent = nullptr);
    ~TMainForm() override;

    static constexpr int kClientWidth = 264;
    static constexpr int kClientHeight = 152;

    // The options dialog that OptBtnClick shows; the program creates it after this window.
    void setOptForm(TOptForm* form) { OptForm = form; }

    // The current colour value from the three slider positions.
    ColorRef currentColour() const;
    // Sets the sliders red first, then green, then blue; each one that moves updates the
    // window before the next is set.
    void setCurrentColour(ColorRef c);

    bool captureMode() const;
    std::uint8_t pickMethod() const { return PickMethod; }
    const QImage& sampleBitmap() const { return SampleBmp; }
    const QImage& stripBitmap() const { return StripBmp; }

    // Event handlers, named after the control and the event.
    void TrackChange(QObject* sender);
    void ColEditChange(QObject* sender);
    void OutBoxPaint(PaintBox* sender);
    void ColourPnlPaint();
    void SolidColPnlPaint();
    void SolidColPnlDblClick();
    void PickTmrTimer();
    void MagBoxPaint();
    void PFSBtnClick();
    void AppDeactivate();
    void FormLButtonDown(const QPoint& at);
    void OptBtnClick();

    // Controls.
    QFrame* MagPnl;
    PaintBox* MagBox;
    TThinTrackBar* TrackR;
    TThinTrackBar* TrackG;
    TThinTrackBar* TrackB;
    QFrame* PanelR;
    QFrame* PanelG;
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
    QFrame* ColourPnlSplitter;
    PaintBox* SolidColPnl;
    QLabel* HexOutLbl;
    QLineEdit* HexOutEdit;
    QLabel* DecOutLbl;
    QLineEdit* DecOutEdit;
    QLabel* CoordsLbl;
    QPushButton* OptBtn;
    QPushButton* PFSBtn;
    QTimer* PickTmr;

    // The text that says the screen cannot be read in this session.
    static QString screenUnreadableText();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void FormCreate();
    void FormClose();
    void DrawChannelBar(int channel);
    ColorRef nearestColour(ColorRef c) const;
    void sizeSampleBitmap(std::uint8_t method);
    void setMagPnlColour(ColorRef c);
    std::unique_ptr<platform::SettingsStore> openSettings() const;

    Services services_;
    std::unique_ptr<platform::ScreenReader> ownScreen_;
    platform::ScreenReader* ScreenDC = nullptr;
    TOptForm* OptForm = nullptr;

    std::uint8_t PickMethod = 0;
    QImage SampleBmp;
    QImage StripBmp;
    ColorRef magPnlColour_ = 0;
    bool screenReadable_ = true;
    bool pointerGrabbed_ = false;
    bool magnifierStale_ = false;
};

} // namespace tintrel
