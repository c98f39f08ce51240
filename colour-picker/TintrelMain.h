#pragma once
// Tintrel's main window: the picker that stays on top.
//
// The window keeps one current colour. A change of it, from a slider, a number field, the
// nearest-colour swatch or a sample, updates the swatches, the gradient bars that depend
// on the changed channels, those channels' sliders and fields, and the readouts, once.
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

    // The current colour value.
    ColorRef currentColour() const { return colour_; }
    // Makes `c` the current colour: the sliders, fields, swatches, bars and readouts
    // follow it, each updated once.
    void setCurrentColour(ColorRef c);

    bool captureMode() const;
    std::uint8_t pickMethod() const { return PickMethod; }
    const QImage& sampleBitmap() const { return SampleBmp; }
    const QImage& stripBitmap() const { return StripBmp; }

    // The text that says the screen cannot be read in this session.
    static QString screenUnreadableText();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // Event handlers, named after the control and the event.
    void TrackChange(QObject* sender);
    void ColEditChange(QObject* sender);
    void SolidColPnlDblClick();
    void PickTmrTimer();
    void MagBoxPaint();
    void PFSBtnClick();
    void AppDeactivate();
    void OptBtnClick();

private:
    void createControls();
    // Names and values for screen readers; a key for the swatch that takes no focus.
    void makeAccessible();
    void FormCreate();
    void FormClose();
    void FormLButtonDown(const QPoint& at);

    // Shows the current colour in everything derived from it, after a change from
    // `previous`: the swatches, the bars that depend on a changed channel, the fields of
    // the changed channels and the two readouts.
    void showColour(ColorRef previous);
    void DrawChannelBar(int channel);
    ColorRef nearestColour(ColorRef c) const;
    void sizeSampleBitmap(std::uint8_t method);
    void setMagPnlColour(ColorRef c);
    std::unique_ptr<platform::SettingsStore> openSettings() const;

    // Controls; each carries its name from the form as its object name.
    QFrame* MagPnl;
    PaintBox* MagBox;
    TThinTrackBar* TrackR;
    TThinTrackBar* TrackG;
    TThinTrackBar* TrackB;
    PaintBox* RedBox;
    PaintBox* GreenBox;
    PaintBox* BlueBox;
    QLineEdit* EditR;
    QLineEdit* EditG;
    QLineEdit* EditB;
    UpDown* UpDownR;
    UpDown* UpDownG;
    UpDown* UpDownB;
    PaintBox* ColourPnl;
    PaintBox* SolidColPnl;
    QLineEdit* HexOutEdit;
    QLineEdit* DecOutEdit;
    QLabel* CoordsLbl;
    QPushButton* PFSBtn;
    QTimer* PickTmr;
    TOptForm* OptForm = nullptr;

    Services services_;
    std::unique_ptr<platform::ScreenReader> ownScreen_;
    platform::ScreenReader* ScreenDC = nullptr;

    // The one current colour; every control that shows it is derived from it.
    ColorRef colour_ = 0;
    std::uint8_t PickMethod = 0;
    QImage SampleBmp;
    QImage StripBmp;
    ColorRef magPnlColour_ = 0;
    bool screenReadable_ = true;
    bool pointerGrabbed_ = false;
    bool magnifierStale_ = false;
};

} // namespace tintrel
