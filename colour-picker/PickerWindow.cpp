/*
 * Builds the picker's main window from its parts (magnifier, channel rows, readouts, copy
 * commands, contrast row, capture) and drives them from a 50 ms timer. Each tick reads the pointer
 * position from the sampled screen, shows the coordinates, and samples a block with the current
 * method into the magnifier. Only in capture mode does that sample become the current colour.
 * setCurrentColour is the one place colour_ changes: slider edits, the nearest-colour request,
 * portal picks and ticks all pass through it. Screen access comes from the injected Services or is
 * created here, with a desktop portal where the session needs one.
 */
#include "colour-picker/PickerWindow.h"

#include "colour-picker/CoordsLabel.h"
#include "colour-picker/MethodDialog.h"
#include "colour-picker/PaintBox.h"
#include "colour-picker/ScreenSampler.h"
#include "colour-picker/ThinTrackBar.h"
#include "colour-picker/capture/Capture.h"
#include "colour-picker/capture/PortalCapture.h"
#include "colour-picker/channels/ChannelRows.h"
#include "colour-picker/contrast/ContrastRow.h"
#include "colour-picker/copy/CopyCommands.h"
#include "colour-picker/core/Sampling.h"
#include "colour-picker/magnifier/Magnifier.h"
#include "colour-picker/readouts/ColourReadouts.h"
#include "colour-picker/settings/StoredCopyFormat.h"
#include "colour-picker/settings/StoredMethod.h"

#include "platform/core/SettingsStore.h"
#include "platform/desktop/Accessibility.h"
#include "platform/desktop/DBusScreenPortal.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/QtScreenReader.h"
#include "platform/desktop/WindowFrame.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace tintrel {

namespace {

const QString kCaption = QStringLiteral("Tintrel");

} // namespace

PickerWindow::PickerWindow(QWidget* parent)
    : PickerWindow(Services{}, parent)
{}

// Services is copied. A null screen makes the window create its own reader, and a display depth of
// 0 makes nearestColour ask the primary screen.
PickerWindow::PickerWindow(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , services_(services)
{
    setObjectName(QStringLiteral("PickerWindow"));
    setWindowTitle(kCaption);
    setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 11));
    resize(kClientWidth, kClientHeight);
    platform::setFixedBorder(this, false);
    platform::centreOnFirstShow(this);
    createControls();
    FormCreate();
    // The options dialog comes after the main window, and lives hidden until it closes.
    methodDialog_ = new MethodDialog(this);
}

PickerWindow::~PickerWindow() = default;

void PickerWindow::createControls()
{
    magnifier_ = new Magnifier(this);
    channels_ = new ChannelRows(this);
    // Each edit arrives as a channel number and a value, and setChannel rebuilds the whole colour
    // from them.
    connect(channels_, &ChannelRows::channelEdited, this, &PickerWindow::setChannel);
    readouts_ = new ColourReadouts(this);
    connect(readouts_, &ColourReadouts::nearestRequested, this, [this] { useNearestColour(); });
    // The getter lambda reads colour_ at the moment of each copy, not at construction.
    copy_ = new CopyCommands(this, [this] { return colour_; });
    copy_->attachTo(readouts_->colourSwatch(), readouts_->htmlReadout(),
                    readouts_->decimalReadout());
    connect(copy_, &CopyCommands::copyRequested, this, &PickerWindow::copyColour);
    connect(copy_, &CopyCommands::rememberRequested, this, &PickerWindow::keepForContrast);
    contrast_ = new ContrastRow(this);

    // "x=…", a carriage return, "y=…": two lines.
    CoordsLbl = new CoordsLabel(this);
    CoordsLbl->setObjectName(QStringLiteral("CoordsLbl"));
    CoordsLbl->setGeometry(8, 120, 50, 33);
    CoordsLbl->setFont(courierFont(11));
    CoordsLbl->setWordWrap(true);
    CoordsLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CoordsLbl->setForegroundRole(QPalette::ButtonText);
    CoordsLbl->setToolTip(tr("Координаты мыши"));

    auto* OptBtn = new QPushButton(tr("&Опции..."), this);
    OptBtn->setObjectName(QStringLiteral("OptBtn"));
    OptBtn->setGeometry(59, 120, 99, 25);
    connect(OptBtn, &QPushButton::clicked, this, [this] { chooseMethod(); });
    PFSBtn = new QPushButton(tr("&Захватить цвет"), this);
    // The object name lets findChild find this button; the tick benchmark clicks it by name to
    // turn capture mode on.
    PFSBtn->setObjectName(QStringLiteral("PFSBtn"));
    PFSBtn->setGeometry(160, 120, 99, 25);
    connect(PFSBtn, &QPushButton::clicked, this, [this] { startCapture(); });
    capture_ = new Capture(this, PFSBtn);
    // The plain caption comes back whenever capture ends, whichever route ends it.
    connect(capture_, &Capture::ended, this, [this] { setWindowTitle(kCaption); });

    const QList<QWidget*> tabOrder = {channels_->slider(0),
                                      channels_->slider(1),
                                      channels_->slider(2),
                                      channels_->field(0),
                                      channels_->field(1),
                                      channels_->field(2),
                                      PFSBtn,
                                      OptBtn,
                                      readouts_->htmlReadout(),
                                      readouts_->decimalReadout()};
    // Links each widget to the next one: ten widgets give nine setTabOrder calls, ending at the
    // decimal readout.
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    }
    // Screen readers: the magnifier is an image that tells its colour; the rest is named
    // from its hint or its label.
    platform::markAsImage(magnifier_->box());
    platform::nameControlsFromHints(this);

    PickTmr = new QTimer(this);
    // The tick benchmark finds the timer by this name to stop it, so renaming breaks that lookup.
    PickTmr->setObjectName(QStringLiteral("PickTmr"));
    // 50 ms gives about twenty samples a second. PreciseTimer keeps that spacing to the
    // millisecond.
    PickTmr->setInterval(50);
    PickTmr->setTimerType(Qt::PreciseTimer);
    connect(PickTmr, &QTimer::timeout, this, [this] { sampleUnderPointer(); });
}

void PickerWindow::FormCreate()
{
    // Whenever the application leaves the active state, takePointerWhenDeactivated runs, which
    // does nothing while a portal capture exists.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) {
                    takePointerWhenDeactivated();
                }
            });

    openScreen();

    const auto store = settings::openSettingsStore(services_.settingsFile);
    const auto loaded = settings::loadMethod(*store);
    // The loaded method is used even when a reset error is reported below.
    PickMethod = loaded.method;
    copy_->setLastFormat(settings::loadCopyFormat(*store));
    // The magnifier needs the method before the first tick, because each tick calls showSample on
    // it.
    magnifier_->start(PickMethod);

    // The current colour starts black; the bars and swatches show it from the first paint.
    channels_->drawBars(colour_);
    readouts_->fillSwatches(colour_, nearestColour(colour_));

    // Started only after the screen, method and first colour are in place, since a tick uses all
    // three.
    PickTmr->start();

    if (!loaded.resetError.isEmpty()) {
        // The picker still works with method 0; the user learns that it will not be
        // remembered.
        platform::dialogs().showError(this, loaded.resetError);
    }
    if (!screenReadable_) {
        platform::dialogs().message(this, screenUnreadableText(), kCaption,
                                    platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    }
}

void PickerWindow::openScreen()
{
    platform::ScreenPortal* portal = services_.portal;
    if (services_.screen) {
        // An injected reader is only borrowed: ownScreen_ stays empty and no own portal is made,
        // so only services_.portal can supply one.
        ScreenDC = services_.screen;
    } else {
        auto screen = std::make_unique<platform::QtScreenReader>();
        // A Wayland client may not read the screen, and an X11 one under Xwayland sees only
        // X11 windows: there the desktop's portal gives the picture.
        if (!portal && platform::needsScreenPortal(*screen) &&
            platform::DBusScreenPortal::sessionBusAvailable()) {
            ownPortal_ = std::make_unique<platform::DBusScreenPortal>();
            portal = ownPortal_.get();
        }
        ownScreen_ = std::move(screen);
        ScreenDC = ownScreen_.get();
    }
    if (portal) {
        portalCapture_ = new PortalCapture(*portal, this);
        // The portal capture's four outcomes each end capture mode. A refusal also warns the user.
        connect(portalCapture_, &PortalCapture::picked, this, [this] {
            sampleUnderPointer(); // the colour under the press, not the last tick's
            capture_->end();
        });
        connect(portalCapture_, &PortalCapture::left, capture_, &Capture::end);
        connect(portalCapture_, &PortalCapture::colourPicked, this, [this](ColorRef c) {
            setCurrentColour(c);
            capture_->end();
        });
        connect(portalCapture_, &PortalCapture::refused, this, [this] {
            capture_->end();
            platform::dialogs().message(this, portalRefusedText(), kCaption,
                                        platform::MessageIcon::Warning,
                                        platform::MessageButtons::Ok);
        });
        // Ending capture by any route, the button included, also calls finish on the portal
        // capture.
        connect(capture_, &Capture::ended, portalCapture_, &PortalCapture::finish);
    }
    // With a portal, the screen counts as readable even if ScreenDC cannot read, because the
    // portal supplies the picture.
    screenReadable_ = portal || ScreenDC->canRead();
    if (!screenReadable_) {
        magnifier_->setUnreadable();
    }
}

const platform::ScreenReader* PickerWindow::sampledScreen() const
{
    // With a portal, ticks read its picture, which may be null; sampleUnderPointer then returns
    // early.
    return portalCapture_ ? portalCapture_->screen() : ScreenDC;
}

QString PickerWindow::portalRefusedText()
{
    return tr("Рабочий стол не дал Tintrel ни снимка экрана, ни своего выбора цвета, поэтому "
              "цвет с экрана не берётся. Задавайте его ползунками и полями.");
}

QString PickerWindow::screenUnreadableText()
{
    return tr("Tintrel не может читать пиксели экрана в этом сеансе (например, в сеансе Wayland "
              "без доступа к X11). Цвет с экрана не берётся; задавайте его ползунками и полями.");
}

void PickerWindow::FormClose()
{
    // The timer stops first, so no tick runs against the capture, magnifier or strip once they are
    // released.
    PickTmr->stop();
    capture_->release();
    magnifier_->release();
    channels_->releaseStrip();
}

const QImage& PickerWindow::sampleBitmap() const
{
    return magnifier_->sampleBitmap();
}

const QImage& PickerWindow::stripBitmap() const
{
    return channels_->stripBitmap();
}

void PickerWindow::setCurrentColour(ColorRef c)
{
    // Only the low 24 bits are kept, so 0x01204060 and 0x00204060 count as the same colour.
    c &= 0xFFFFFFu;
    // An unchanged colour updates no control, so ticks over one colour cost only the sample.
    if (c == colour_) {
        return;
    }
    const ColorRef previous = colour_;
    colour_ = c;
    const ColorRef nearest = nearestColour(c);
    readouts_->fillSwatches(c, nearest);
    // The channel rows get both the new colour and the one it replaces.
    channels_->show(c, previous);
    readouts_->show(c, nearest);
    contrast_->setCurrent(c);
}

void PickerWindow::setChannel(int channel, unsigned value)
{
    const ColorRef c = colour_;
    switch (channel) {
    case kRedChannel:
        // For example, with red 0x20, green 0x40 and blue 0x60, setChannel(kRedChannel, 0xff)
        // gives makeColor(0xff, 0x40, 0x60).
        setCurrentColour(makeColor(value, greenOf(c), blueOf(c)));
        break;
    case kGreenChannel:
        setCurrentColour(makeColor(redOf(c), value, blueOf(c)));
        break;
    case kBlueChannel:
        setCurrentColour(makeColor(redOf(c), greenOf(c), value));
        break;
    // An unknown channel number leaves the colour as it is.
    default:
        break;
    }
}

ColorRef PickerWindow::nearestColour(ColorRef c) const
{
    int depth = services_.displayDepth;
    if (depth == 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // 24 bits is assumed when there is no primary screen.
        depth = screen ? screen->depth() : 24;
    }
    return nearestSolidColour(c, depth);
}

bool PickerWindow::captureMode() const
{
    return capture_->isOn();
}

CopyFormat PickerWindow::copyFormat() const
{
    return copy_->lastFormat();
}

void PickerWindow::copyColour(CopyFormat format)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(copyText(colour_, format)));
    // Copying in the format already in force only sets the clipboard and writes no settings file.
    if (format == copy_->lastFormat()) {
        return;
    }
    // The last format changes before the save is tried, so the catch below needs no undo.
    copy_->setLastFormat(format);
    try {
        settings::saveCopyFormat(*settings::openSettingsStore(services_.settingsFile), format);
    } catch (const platform::SettingsError& error) {
        // The colour is copied and the choice holds for this run; the user learns that it
        // will not be remembered.
        platform::dialogs().showError(this, QString::fromUtf8(error.what()));
    }
}

void PickerWindow::keepForContrast()
{
    contrast_->keep(colour_);
}

void PickerWindow::useNearestColour()
{
    setCurrentColour(nearestColour(colour_));
}

// The tick benchmark invokes this by its slot signature "sampleUnderPointer()", so renaming it or
// changing its parameters breaks that lookup.
void PickerWindow::sampleUnderPointer()
{
    const platform::ScreenReader* screen = sampledScreen();
    if (!screen) {
        return; // no picture to point into, and the pointer outside our windows is unknown
    }
    const QPoint at = screen->cursorPos();
    CoordsLbl->setText(QString::fromStdString(coordsText(at.x(), at.y())));
    // This runs on every tick that has a screen, before the readable check.
    capture_->keepPointer();
    if (!screenReadable_) {
        return; // nothing sampled: the sliders keep what the user set
    }
    // The magnifier is updated on every readable tick. Outside capture mode the returned colour is
    // dropped, and the sliders keep the user's colour.
    const ColorRef c = magnifier_->showSample(sampleScreen(*screen, at, PickMethod));
    if (captureMode()) {
        setCurrentColour(c);
    }
}

void PickerWindow::startCapture()
{
    // The capture caption depends on the current method.
    capture_->start(Capture::caption(PickMethod));
    if (portalCapture_) {
        portalCapture_->begin();
    }
}

void PickerWindow::takePointerWhenDeactivated()
{
    if (portalCapture_) {
        return; // the frozen picture takes the pointer; a grab here would steal its presses
    }
    capture_->takePointer();
}

void PickerWindow::chooseMethod()
{
    // PickMethod is passed so the dialog opens on the method in force, whatever was picked and
    // cancelled before.
    if (methodDialog_->ShowModal(PickMethod) != QDialog::Accepted) {
        return;
    }
    // itemIndex is 0 to 2, so the uint8_t cast below cannot lose bits.
    const int method = methodDialog_->itemIndex();
    try {
        settings::saveMethod(*settings::openSettingsStore(services_.settingsFile), method);
    } catch (const platform::SettingsError& error) {
        // The method chosen is not put in force when it cannot be kept.
        platform::dialogs().showError(this, QString::fromUtf8(error.what()));
        return;
    }
    PickMethod = static_cast<std::uint8_t>(method);
    // The magnifier keeps its own copy of the method, set here and by start in FormCreate, so the
    // two must change together.
    magnifier_->setMethod(PickMethod);
}

void PickerWindow::closeEvent(QCloseEvent* event)
{
    // The timer and grabs are released before the base class handles the close.
    FormClose();
    QWidget::closeEvent(event);
}

} // namespace tintrel
