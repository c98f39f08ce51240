#pragma once
// Tintrel's main window: the picker that stays on top.
//
// The window composes its parts and keeps the one current colour. The colour flows one way:
// a change from a slider, a number field, the nearest-colour swatch or a sample becomes the
// current colour, and the channel rows and readouts are shown it once. A timer samples the
// screen under the pointer twenty times a second; in capture mode the sample becomes the
// current colour.

#include "colour-picker/core/ColourValue.h"
#include "colour-picker/core/CopyFormat.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace platform {
class ScreenPortal;
class ScreenReader;
} // namespace platform

namespace tintrel {

class Capture;
class ChannelRows;
class ColourReadouts;
class ContrastRow;
class CopyCommands;
class Magnifier;
class PortalCapture;
class MethodDialog;

class PickerWindow : public QWidget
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
        // The desktop's screenshot portal, used instead of `screen` when given; nullptr: the
        // real one where the session needs it (Wayland, Xwayland).
        platform::ScreenPortal* portal = nullptr;
    };

    explicit PickerWindow(QWidget* parent = nullptr);
    explicit PickerWindow(const Services& services, QWidget* parent = nullptr);
    ~PickerWindow() override;

    static constexpr int kClientWidth = 264;
    static constexpr int kClientHeight = 152;

    // The current colour value.
    ColorRef currentColour() const { return colour_; }
    // Makes `c` the current colour: the sliders, fields, swatches, bars and readouts
    // follow it, each updated once.
    void setCurrentColour(ColorRef c);

    bool captureMode() const;
    // The notation Ctrl+Shift+C copies in: the one chosen last in "Копировать как".
    CopyFormat copyFormat() const;
    std::uint8_t pickMethod() const { return PickMethod; }
    const QImage& sampleBitmap() const;
    const QImage& stripBitmap() const;

    // The text that says the screen cannot be read in this session.
    static QString screenUnreadableText();
    // The text that says the desktop gave neither a picture nor its own colour picker.
    static QString portalRefusedText();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    // Event handlers, named after the control and the event.
    void useNearestColour();
    void sampleUnderPointer();
    void startCapture();
    void takePointerWhenDeactivated();
    void chooseMethod();
    // "Копировать как" and Ctrl+Shift+C: the current colour onto the clipboard.
    void copyColour(tintrel::CopyFormat format);
    // "Запомнить для сравнения" and Ctrl+M.
    void keepForContrast();

private:
    void createControls();
    void FormCreate();
    void FormClose();
    void openScreen();
    void setChannel(int channel, unsigned value);
    // What a tick samples: the screen, the frozen picture in capture through the portal, or
    // nothing (through the portal, outside capture).
    const platform::ScreenReader* sampledScreen() const;
    ColorRef nearestColour(ColorRef c) const;

    Magnifier* magnifier_;
    ChannelRows* channels_;
    ColourReadouts* readouts_;
    CopyCommands* copy_;
    ContrastRow* contrast_;
    Capture* capture_;
    PortalCapture* portalCapture_ = nullptr;
    QLabel* CoordsLbl;
    QPushButton* PFSBtn;
    QTimer* PickTmr;
    MethodDialog* methodDialog_ = nullptr;

    Services services_;
    std::unique_ptr<platform::ScreenReader> ownScreen_;
    std::unique_ptr<platform::ScreenPortal> ownPortal_;
    platform::ScreenReader* ScreenDC = nullptr;

    // The one current colour; every control that shows it is derived from it.
    ColorRef colour_ = 0;
    std::uint8_t PickMethod = 0;
    bool screenReadable_ = true;
};

} // namespace tintrel
