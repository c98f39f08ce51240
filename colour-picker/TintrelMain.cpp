/*
 * Tintrel's main form: builds every control at fixed geometry, reads the pick method from the
 * settings once, and runs a 50 ms timer that shows the pointer's coordinates and samples the
 * screen under it. The current colour lives in colour_ alone; a slider move, a typed number or the
 * nearest-colour swatch reaches it through TrackChange or setCurrentColour, and showColour then
 * updates the swatches, the bars, the fields and the readouts from it. Capture mode is the
 * disabled state of the capture button; while it lasts each tick's sample becomes the current
 * colour. A deactivation grabs the pointer, and the next left press on the window ends the mode.
 */
#include "colour-picker/TintrelMain.h"

#include "colour-picker/CoordsLabel.h"
#include "colour-picker/PaintBox.h"
#include "colour-picker/ScreenSampler.h"
#include "colour-picker/ThinTrackBar.h"
#include "colour-picker/TintrelOpt.h"
#include "colour-picker/UpDown.h"
#include "colour-picker/core/Sampling.h"

#include "platform/core/SettingsStore.h"
#include "platform/desktop/Accessibility.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/QtColour.h"
#include "platform/desktop/QtScreenReader.h"
#include "platform/desktop/WindowFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace tintrel {

namespace {

// The window title outside capture mode and the caption of its messages.
const QString kCaption = QStringLiteral("Tintrel");
// The settings value that holds the pick method.
const QString kMethodValue = QStringLiteral("Method");

using platform::toQColor;

// Sliders and bars carry their channel constant as "Tag" (i + 1), the number fields 0 to 2; a null
// object gives -1, which no switch here matches.
int tagOf(const QObject* object)
{
    return object ? object->property("Tag").toInt() : -1;
}

// The type-writer style hint lets Qt fall back to some monospaced font when Courier is not
// installed.
QFont courierFont(int pixelSize)
{
    QFont font = platform::designFont(QStringLiteral("Courier"), pixelSize);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// Without auto-fill the Window colour of the palette is never painted behind the widget.
void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The line between the two swatches: a lowered bevel that draws only its right edge.
class RightEdgeBevel : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    // A dark line one pixel left of a light one at the right edge gives the look of a lowered
    // groove.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(width() - 2, 0, width() - 2, height() - 1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
};

// A panel of one colour; the magnifier's frame. Changing the colour repaints the panel and
// what lies in it, and only when the colour really changes.
class ColourPanel : public QFrame
{
public:
    using QFrame::QFrame;

    void setColour(const QColor& colour)
    {
        // The comparison keeps a per-tick call with the same colour from repainting anything.
        if (colour != colour_) {
            colour_ = colour;
            update();
            // The magnifier sits inside the panel, so it is repainted along with it.
            for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                child->update();
            }
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Only the exposed part is filled.
        QPainter(this).fillRect(event->rect(), colour_);
    }

private:
    QColor colour_ = Qt::black;
};

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : TMainForm(Services{}, parent)
{}

// Qt::Window keeps the form a top-level window even when a parent is given.
TMainForm::TMainForm(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , services_(services)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(kCaption);
    setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 11));
    resize(kClientWidth, kClientHeight);
    platform::setFixedBorder(this, false);
    platform::centreOnFirstShow(this);
    // FormCreate draws the bars and starts the timer on these controls, so they must exist first.
    createControls();
    FormCreate();
    // The options dialog comes after the main window, and lives hidden until it closes.
    OptForm = new TOptForm(this);
}

TMainForm::~TMainForm() = default;

void TMainForm::createControls()
{
    // The 48 × 48 magnifier is inset by one pixel, leaving a one-pixel border in the panel's
    // colour.
    MagPnl = new ColourPanel(this);
    MagPnl->setObjectName(QStringLiteral("MagPnl"));
    MagPnl->setGeometry(8, 8, 50, 50);
    MagBox = new PaintBox(MagPnl);
    MagBox->setObjectName(QStringLiteral("MagBox"));
    MagBox->setGeometry(1, 1, 48, 48);
    MagBox->setToolTip(QStringLiteral("Увеличенный образ пикселей под курсором"));
    connect(MagBox, &PaintBox::paintRequested, this, [this] { MagBoxPaint(); });

    // Pointers to the members let the one loop below fill the named fields for each channel.
    TThinTrackBar** tracks[] = {&TrackR, &TrackG, &TrackB};
    QFrame* panels[3] = {};
    PaintBox** bars[] = {&RedBox, &GreenBox, &BlueBox};
    QLineEdit** edits[] = {&EditR, &EditG, &EditB};
    UpDown** upDowns[] = {&UpDownR, &UpDownG, &UpDownB};
    const char* names[] = {"R", "G", "B"};
    const char* barNames[] = {"RedBox", "GreenBox", "BlueBox"};
    const QColor editBackgrounds[] = {Qt::red, QColor(0, 255, 0), Qt::blue};
    const QColor editTexts[] = {Qt::white, Qt::black, Qt::white};
    for (int i = 0; i < 3; ++i) {
        // Rows are 32 pixels apart: tops 0, 32 and 64.
        const int top = 32 * i;
        const QString suffix = QLatin1String(names[i]);

        auto* track = new TThinTrackBar(this);
        track->setObjectName(QStringLiteral("Track") + suffix);
        // Slider and bar tags are i + 1, matched against the channel constants in TrackChange; the
        // field's tag below is i, matched by ColEditChange.
        track->setProperty("Tag", i + 1);
        track->setGeometry(62, 4 + top, 150, 25);
        connect(track, &QSlider::valueChanged, this, [this, track] { TrackChange(track); });
        *tracks[i] = track;

        auto* panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("Panel") + suffix);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(1);
        // The 130-pixel sunken panel holds a 128 × 7 bar one pixel in from each edge.
        panel->setGeometry(72, 24 + top, 130, 9);
        setBackground(panel, Qt::black);
        panels[i] = panel;

        auto* bar = new PaintBox(panel);
        bar->setObjectName(QLatin1String(barNames[i]));
        bar->setProperty("Tag", i + 1);
        bar->setGeometry(1, 1, 128, 7);
        *bars[i] = bar;

        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit") + suffix);
        edit->setProperty("Tag", i);
        edit->setGeometry(208, 12 + top, 33, 21);
        // Three digits cover 0 to 255.
        edit->setMaxLength(3);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, editBackgrounds[i]);
        palette.setColor(QPalette::Text, editTexts[i]);
        edit->setPalette(palette);
        *edits[i] = edit;

        auto* upDown = new UpDown(this);
        upDown->setObjectName(QStringLiteral("UpDown") + suffix);
        upDown->setGeometry(241, 12 + top, 15, 21);
        upDown->setRange(0, 255);
        upDown->setBuddy(edit);
        *upDowns[i] = upDown;
        // Connected after the buddy shows its first "0", as the form's own set-up is.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { ColEditChange(edit); });
    }

    auto* ColourBvl = new QFrame(this);
    ColourBvl->setObjectName(QStringLiteral("ColourBvl"));
    ColourBvl->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ColourBvl->setLineWidth(1);
    ColourBvl->setGeometry(8, 64, 50, 34);
    ColourPnl = new PaintBox(ColourBvl);
    ColourPnl->setObjectName(QStringLiteral("ColourPnl"));
    ColourPnl->setGeometry(1, 1, 23, 32);
    ColourPnl->setToolTip(QStringLiteral("Цвет"));
    // At x 1 and 25 wide, its two lines fall on x 24 and 25, between the colour swatch (1–23) and
    // the nearest-colour swatch (from 26).
    auto* ColourPnlSplitter = new RightEdgeBevel(ColourBvl);
    ColourPnlSplitter->setObjectName(QStringLiteral("ColourPnlSplitter"));
    ColourPnlSplitter->setGeometry(1, 1, 25, 32);
    // It lies over the colour swatch, so mouse events must go through it.
    ColourPnlSplitter->setAttribute(Qt::WA_TransparentForMouseEvents);
    SolidColPnl = new PaintBox(ColourBvl);
    SolidColPnl->setObjectName(QStringLiteral("SolidColPnl"));
    SolidColPnl->setGeometry(26, 1, 23, 32);
    SolidColPnl->setToolTip(
        QStringLiteral("Ближайший основной цвет - двойной-щелчок, чтобы установить этот цвет"));
    connect(SolidColPnl, &PaintBox::doubleClicked, this, [this] { SolidColPnlDblClick(); });

    // Read-only line edits keep the text selectable while looking like labels: no frame, no
    // margins, and the Button colour as the field's background.
    auto makeReadout = [this](const char* name, const QString& text, QRect geometry) {
        auto* edit = new QLineEdit(text, this);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(geometry);
        edit->setFrame(false);
        edit->setReadOnly(true);
        edit->setFont(courierFont(13));
        edit->setTextMargins(0, 0, 0, 0);
        edit->setContentsMargins(0, 0, 0, 0);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        edit->setPalette(palette);
        return edit;
    };
    auto* HexOutLbl = new QLabel(QStringLiteral("HTML:"), this);
    HexOutLbl->setObjectName(QStringLiteral("HexOutLbl"));
    HexOutLbl->setGeometry(8, 102, 40, 16);
    HexOutLbl->setFont(courierFont(13));
    HexOutEdit = makeReadout("HexOutEdit", QStringLiteral("#000000"), QRect(48, 102, 57, 13));
    auto* DecOutLbl = new QLabel(QStringLiteral("Dec:"), this);
    DecOutLbl->setObjectName(QStringLiteral("DecOutLbl"));
    DecOutLbl->setGeometry(152, 102, 33, 13);
    DecOutLbl->setFont(courierFont(11));
    DecOutEdit = makeReadout("DecOutEdit", QStringLiteral("0"), QRect(184, 102, 73, 13));

    // "x=…", a carriage return, "y=…": two lines.
    CoordsLbl = new CoordsLabel(this);
    CoordsLbl->setObjectName(QStringLiteral("CoordsLbl"));
    CoordsLbl->setGeometry(8, 120, 50, 33);
    CoordsLbl->setFont(courierFont(11));
    CoordsLbl->setWordWrap(true);
    CoordsLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CoordsLbl->setForegroundRole(QPalette::ButtonText);
    CoordsLbl->setToolTip(QStringLiteral("Координаты мыши"));

    auto* OptBtn = new QPushButton(QStringLiteral("&Опции..."), this);
    OptBtn->setObjectName(QStringLiteral("OptBtn"));
    OptBtn->setGeometry(59, 120, 99, 25);
    connect(OptBtn, &QPushButton::clicked, this, [this] { OptBtnClick(); });
    // Whether this button is enabled is the capture-mode flag that captureMode reads.
    PFSBtn = new QPushButton(QStringLiteral("&Захватить цвет"), this);
    PFSBtn->setObjectName(QStringLiteral("PFSBtn"));
    PFSBtn->setGeometry(160, 120, 99, 25);
    connect(PFSBtn, &QPushButton::clicked, this, [this] { PFSBtnClick(); });
    // While capture mode has it disabled, a press on it is a press on the window.
    PFSBtn->installEventFilter(this);

    // Focus-less panels keep Tab on the list below.
    for (QFrame* panel : {MagPnl, panels[0], panels[1], panels[2], ColourBvl}) {
        panel->setFocusPolicy(Qt::NoFocus);
    }
    const QList<QWidget*> tabOrder = {TrackR, TrackG, TrackB, EditR,      EditG,
                                      EditB,  PFSBtn, OptBtn, HexOutEdit, DecOutEdit};
    // Each consecutive pair is linked: ten widgets, nine calls.
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    }

    // makeAccessible looks controls up by member and by name, so it runs after all are built.
    makeAccessible();

    PickTmr = new QTimer(this);
    PickTmr->setObjectName(QStringLiteral("PickTmr"));
    // 50 ms gives the twenty samples a second.
    PickTmr->setInterval(50);
    PickTmr->setTimerType(Qt::PreciseTimer);
    connect(PickTmr, &QTimer::timeout, this, [this] { PickTmrTimer(); });
}

void TMainForm::makeAccessible()
{
    // Screen readers: each channel's slider, field and arrows say their channel; the
    // readouts follow their labels; the swatches are images that tell their colour.
    const QString channels[] = {QStringLiteral("Красный"), QStringLiteral("Зелёный"),
                                QStringLiteral("Синий")};
    const QString lowerChannels[] = {QStringLiteral("красный"), QStringLiteral("зелёный"),
                                     QStringLiteral("синий")};
    TThinTrackBar* tracks[] = {TrackR, TrackG, TrackB};
    QLineEdit* edits[] = {EditR, EditG, EditB};
    UpDown* upDowns[] = {UpDownR, UpDownG, UpDownB};
    for (int i = 0; i < 3; ++i) {
        tracks[i]->setAccessibleName(channels[i]);
        edits[i]->setAccessibleName(channels[i]);
        upDowns[i]->upButton()->setAccessibleName(QStringLiteral("Увеличить ") + lowerChannels[i]);
        upDowns[i]->downButton()->setAccessibleName(QStringLiteral("Уменьшить ") +
                                                    lowerChannels[i]);
    }
    // Both labels were created and named in createControls; the buddy lets a screen reader name
    // each readout from its label.
    findChild<QLabel*>(QStringLiteral("HexOutLbl"))->setBuddy(HexOutEdit);
    findChild<QLabel*>(QStringLiteral("DecOutLbl"))->setBuddy(DecOutEdit);
    for (PaintBox* image : {MagBox, ColourPnl, SolidColPnl}) {
        platform::markAsImage(image);
    }
    platform::nameControlsFromHints(this);

    // The nearest solid colour is taken by a double click on its swatch, which takes no
    // focus; Ctrl+N does the same from the keyboard.
    auto* nearestKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    nearestKey->setObjectName(QStringLiteral("nearestColourKey"));
    connect(nearestKey, &QShortcut::activated, this, [this] { SolidColPnlDblClick(); });
}

// A given INI file wins; otherwise the per-user store under the organisation and program names.
// Each call opens a new store that the caller owns.
std::unique_ptr<platform::SettingsStore> TMainForm::openSettings() const
{
    if (!services_.settingsFile.isEmpty()) {
        return std::make_unique<platform::SettingsStore>(services_.settingsFile);
    }
    return std::make_unique<platform::SettingsStore>(QStringLiteral("Harvok"),
                                                     QStringLiteral("Tintrel"));
}

void TMainForm::FormCreate()
{
    // Any state other than active counts as a deactivation, which only matters in capture mode.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) {
                    AppDeactivate();
                }
            });

    // An injected screen is not owned; a created one is held in ownScreen_ so ScreenDC stays valid
    // for the form's life.
    if (services_.screen) {
        ScreenDC = services_.screen;
    } else {
        ownScreen_ = std::make_unique<platform::QtScreenReader>();
        ScreenDC = ownScreen_.get();
    }
    // Checked once: an unreadable screen leaves the timer updating only the coordinates and the
    // magnifier filled with the window colour.
    screenReadable_ = ScreenDC->canRead();

    SampleBmp = QImage();

    // The method is read once; a missing or unreadable value is reset to 0 without a word.
    QString settingsError;
    {
        const auto store = openSettings();
        store->openKey(true);
        try {
            // A read that throws leads to method 0 and an attempt to store 0; if that write throws
            // too, its message is kept and shown once set-up is done.
            PickMethod = methodFromStored(store->readInteger(kMethodValue));
        } catch (const platform::SettingsError&) {
            PickMethod = 0;
            try {
                store->writeInteger(kMethodValue, 0);
            } catch (const platform::SettingsError& error) {
                // The picker still works with method 0; the user learns that it will not
                // be remembered.
                settingsError = QString::fromUtf8(error.what());
            }
        }
        // Reached whether the read succeeded or fell back to 0.
        store->closeKey();
    }

    // Gives SampleBmp the method's block size first; for a method that samples nothing it stays
    // null, valid(0, 0) is false and no pixel is set.
    sizeSampleBitmap(PickMethod);
    if (SampleBmp.valid(0, 0)) {
        SampleBmp.setPixel(0, 0, qRgb(0, 0, 0));
    }
    // One row, reused for whichever bar is drawn next.
    StripBmp = QImage(kStripWidth, 1, QImage::Format_RGB32);
    StripBmp.fill(Qt::black);

    // The current colour starts black; the bars and swatches show it from the first paint.
    for (int channel = kRedChannel; channel <= kBlueChannel; ++channel) {
        DrawChannelBar(channel);
    }
    ColourPnl->fill(toQColor(colour_));
    SolidColPnl->fill(toQColor(nearestColour(colour_)));

    // Started only after the bitmaps and controls it touches exist.
    PickTmr->start();

    if (!settingsError.isEmpty()) {
        platform::dialogs().showError(this, settingsError);
    }
    if (!screenReadable_) {
        platform::dialogs().message(this, screenUnreadableText(), kCaption,
                                    platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    }
}

QString TMainForm::screenUnreadableText()
{
    return QStringLiteral(
        "Tintrel не может читать пиксели экрана в этом сеансе (например, в сеансе Wayland без "
        "доступа к X11). Цвет с экрана не берётся; задавайте его ползунками и полями.");
}

void TMainForm::FormClose()
{
    // The timer stops before the bitmaps are freed, so no tick uses them; a held pointer grab is
    // let go.
    PickTmr->stop();
    if (mouseGrabber() == this) {
        releaseMouse();
    }
    SampleBmp = QImage();
    StripBmp = QImage();
}

// The top-left pixels of the old bitmap are kept and the rest filled black: from 1 × 1 to 3 × 3,
// the old pixel stays at (0, 0) and eight are black. A zero block size or an unchanged size does
// nothing.
void TMainForm::sizeSampleBitmap(std::uint8_t method)
{
    const int k = blockSize(method);
    if (k == 0 || SampleBmp.size() == QSize(k, k)) {
        return;
    }
    QImage resized(k, k, QImage::Format_RGB32);
    resized.fill(Qt::black);
    if (!SampleBmp.isNull()) {
        QPainter(&resized).drawImage(0, 0, SampleBmp);
    }
    SampleBmp = resized;
}

void TMainForm::setCurrentColour(ColorRef c)
{
    // Keeping only the low 24 bits makes the comparison with colour_ hold for values that differ
    // only above them.
    c &= 0xFFFFFFu;
    if (c == colour_) {
        return;
    }
    // The previous colour lets showColour tell which channels changed.
    const ColorRef previous = colour_;
    colour_ = c;
    // The sliders follow the colour; their change handler is for the user's moves.
    const unsigned channels[] = {redOf(c), greenOf(c), blueOf(c)};
    TThinTrackBar* tracks[] = {TrackR, TrackG, TrackB};
    for (int i = 0; i < 3; ++i) {
        // Blocking the slider's signals keeps TrackChange from running again for a change already
        // made.
        const QSignalBlocker quiet(tracks[i]);
        tracks[i]->setValue(static_cast<int>(channels[i]));
    }
    showColour(previous);
}

ColorRef TMainForm::nearestColour(ColorRef c) const
{
    // A depth of 0 means the primary screen's; with no screen at all, 24 is used.
    int depth = services_.displayDepth;
    if (depth == 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        depth = screen ? screen->depth() : 24;
    }
    return nearestSolidColour(c, depth);
}

bool TMainForm::captureMode() const
{
    // PFSBtnClick disables the button and FormLButtonDown enables it again.
    return !PFSBtn->isEnabled();
}

void TMainForm::TrackChange(QObject* sender)
{
    // Only a slider's value is read; any other sender changes nothing.
    const auto* track = qobject_cast<const TThinTrackBar*>(sender);
    if (!track) {
        return;
    }
    const auto value = static_cast<unsigned>(track->value());
    ColorRef c = colour_;
    // The tag picks the channel that takes the slider's value; an unknown tag leaves the colour as
    // it was.
    switch (tagOf(sender)) {
    case kRedChannel:
        c = makeColor(value, greenOf(c), blueOf(c));
        break;
    case kGreenChannel:
        c = makeColor(redOf(c), value, blueOf(c));
        break;
    case kBlueChannel:
        c = makeColor(redOf(c), greenOf(c), value);
        break;
    default:
        return;
    }
    // The same colour again repaints nothing.
    if (c == colour_) {
        return;
    }
    const ColorRef previous = colour_;
    colour_ = c;
    showColour(previous);
}

void TMainForm::showColour(ColorRef previous)
{
    const ColorRef c = colour_;
    // The nearest solid colour is worked out from the new colour each time.
    ColourPnl->fill(toQColor(c));
    SolidColPnl->fill(toQColor(nearestColour(c)));
    platform::showColour(ColourPnl, toQColor(c));
    platform::showColour(SolidColPnl, toQColor(nearestColour(c)));

    // From black to pure red only red changes: the green bar (checks blue and red) and the blue
    // bar (checks red and green) are redrawn, the red bar (checks green and blue) is not.
    const bool changed[] = {redOf(c) != redOf(previous), greenOf(c) != greenOf(previous),
                            blueOf(c) != blueOf(previous)};
    // A bar's gradient does not depend on its own channel: it is redrawn only when one of
    // the two others changed.
    for (int channel = kRedChannel; channel <= kBlueChannel; ++channel) {
        const int i = channel - kRedChannel;
        if (changed[(i + 1) % 3] || changed[(i + 2) % 3]) {
            DrawChannelBar(channel);
        }
    }

    // A changed channel's field shows its number, unless it already holds that number as
    // typed ("040" stays while the user types). The field's own change handler is not run:
    // it would only set the slider to where it already stands.
    UpDown* upDowns[] = {UpDownR, UpDownG, UpDownB};
    const unsigned channels[] = {redOf(c), greenOf(c), blueOf(c)};
    for (int i = 0; i < 3; ++i) {
        if (changed[i]) {
            // With the field's signals blocked, ColEditChange does not run for this update.
            const QSignalBlocker quiet(upDowns[i]->buddy());
            upDowns[i]->setPosition(static_cast<int>(channels[i]));
        }
    }

    // Both readouts are set on every change.
    HexOutEdit->setText(QString::fromStdString(htmlText(c)));
    DecOutEdit->setText(QString::fromStdString(decimalText(c)));
}

void TMainForm::ColEditChange(QObject* sender)
{
    // The slider takes the number the field holds; when that moves it, TrackChange
    // updates everything else. Text that is no number in range changes nothing.
    switch (tagOf(sender)) {
    // UpDown's position is the number its field holds; setValue emits nothing when the slider
    // already stands there.
    case 0:
        TrackR->setValue(UpDownR->position());
        break;
    case 1:
        TrackG->setValue(UpDownG->position());
        break;
    case 2:
        TrackB->setValue(UpDownB->position());
        break;
    default:
        break;
    }
}

void TMainForm::DrawChannelBar(int channel)
{
    // A null strip bitmap after closing, or a false return from channelStrip, leaves the bar with
    // its old gradient.
    std::array<ColorRef, kStripWidth> strip{};
    if (StripBmp.isNull() || !channelStrip(channel, colour_, strip)) {
        return;
    }
    auto* line = reinterpret_cast<QRgb*>(StripBmp.scanLine(0));
    for (int i = 0; i < kStripWidth; ++i) {
        const ColorRef c = strip[static_cast<std::size_t>(i)];
        line[i] = platform::toQRgb(c);
    }
    // The channel constant picks the bar whose panel shows this strip.
    PaintBox* bar = channel == kRedChannel ? RedBox : channel == kGreenChannel ? GreenBox : BlueBox;
    bar->stretchDraw(StripBmp);
}

void TMainForm::SolidColPnlDblClick()
{
    // Going through setCurrentColour makes the sliders follow as well.
    setCurrentColour(nearestColour(colour_));
}

void TMainForm::setMagPnlColour(ColorRef c)
{
    // Like a panel's colour: a change repaints the panel and the magnifier inside it;
    // the same colour again repaints nothing.
    if (c == magPnlColour_) {
        return;
    }
    magPnlColour_ = c;
    static_cast<ColourPanel*>(MagPnl)->setColour(toQColor(c));
}

void TMainForm::PickTmrTimer()
{
    // The coordinates are shown on every tick, even when the screen cannot be read.
    const QPoint at = ScreenDC->cursorPos();
    CoordsLbl->setText(QString::fromStdString(coordsText(at.x(), at.y())));

    // In capture mode, while the widget holds the grab but the window-level grab failed, each tick
    // tries it again.
    if (captureMode() && mouseGrabber() == this && !pointerGrabbed_) {
        // The press that took the activation away may still have held the pointer.
        pointerGrabbed_ = windowHandle() && windowHandle()->setMouseGrabEnabled(true);
    }

    if (!screenReadable_) {
        return; // nothing sampled: the sliders keep what the user set
    }
    // Set by OptBtnClick when the method changes, so one repaint clears the old method's block.
    if (magnifierStale_) {
        magnifierStale_ = false;
        MagBox->update();
    }
    // A method that samples nothing leaves c at 0, so in capture mode the current colour becomes
    // 0.
    ColorRef c = 0;
    if (const auto sample = sampleScreen(*ScreenDC, at, PickMethod)) {
        c = sample->colour;
        // For a single pixel the magnifier's frame takes the colour and the pixel goes into
        // SampleBmp; a block is redrawn only when it differs from the last one.
        if (PickMethod == kSinglePixel) {
            setMagPnlColour(c);
            if (SampleBmp.valid(0, 0)) {
                SampleBmp.setPixel(0, 0, toQColor(c).rgb());
            }
        } else if (sample->block != SampleBmp) {
            // An unchanged block is already on the magnifier.
            SampleBmp = sample->block;
            MagBox->stretchDraw(SampleBmp);
        }
    }
    // setCurrentColour returns at once when the sample has not changed.
    if (captureMode()) {
        setCurrentColour(c);
    }
}

void TMainForm::MagBoxPaint()
{
    if (!screenReadable_) {
        MagBox->fill(palette().color(QPalette::Window));
        return;
    }
    const int k = blockSize(PickMethod);
    // A bitmap smaller than the block paints nothing; a larger one has its top-left k × k part
    // drawn.
    if (k == 0 || SampleBmp.width() < k || SampleBmp.height() < k) {
        return;
    }
    MagBox->stretchDraw(SampleBmp.size() == QSize(k, k) ? SampleBmp : SampleBmp.copy(0, 0, k, k));
}

void TMainForm::PFSBtnClick()
{
    PFSBtn->setEnabled(false);
    // The title shows what captureCaption gives for the current method.
    setWindowTitle(QString::fromStdString(captureCaption(PickMethod)));
}

void TMainForm::AppDeactivate()
{
    if (!captureMode()) {
        return;
    }
    // The next press anywhere on the screen comes to this window and ends capture mode.
    grabMouse();
    // pointerGrabbed_ records whether the window-level grab was taken; the timer retries while it
    // is false.
    pointerGrabbed_ = windowHandle() && windowHandle()->setMouseGrabEnabled(true);
}

void TMainForm::FormLButtonDown(const QPoint&)
{
    if (!captureMode()) {
        return;
    }
    // Ending capture releases the grab, enables the button and restores the title; activation and
    // raising wait for the next turn of the event loop.
    if (mouseGrabber() == this) {
        releaseMouse();
    }
    pointerGrabbed_ = false;
    PFSBtn->setEnabled(true);
    setWindowTitle(kCaption);
    QTimer::singleShot(0, this, [this] {
        activateWindow();
        raise();
    });
}

void TMainForm::OptBtnClick()
{
    // The dialog opens on the current method; anything but Accepted changes nothing.
    if (OptForm->ShowModal(PickMethod) != QDialog::Accepted) {
        return;
    }
    const int method = OptForm->itemIndex();
    // The method is stored before it is used; if storing fails, the error is shown and the old
    // method stays in force.
    try {
        const auto store = openSettings();
        store->openKey(false);
        store->writeInteger(kMethodValue, method);
        store->closeKey();
    } catch (const platform::SettingsError& error) {
        // The method chosen is not put in force when it cannot be kept.
        platform::dialogs().showError(this, QString::fromUtf8(error.what()));
        return;
    }
    // Resized before the switch so the next tick already sees the new block size.
    sizeSampleBitmap(static_cast<std::uint8_t>(method));
    if (PickMethod != method) {
        // The magnifier still shows the last block of the old method.
        magnifierStale_ = true;
    }
    PickMethod = static_cast<std::uint8_t>(method);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The timer and grab are stopped before the base class handles the close.
    FormClose();
    QWidget::closeEvent(event);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // A disabled button receives no press of its own, so the filter takes a left press on it in
    // capture mode and passes it on in window coordinates.
    if (watched == PFSBtn && !PFSBtn->isEnabled() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        FormLButtonDown(
            PFSBtn->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TMainForm::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first; only left presses go further.
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    // Without the grab, presses on the window's own controls belong to them.
    if (mouseGrabber() != this && childAt(at)) {
        return;
    }
    FormLButtonDown(at);
}

} // namespace tintrel
