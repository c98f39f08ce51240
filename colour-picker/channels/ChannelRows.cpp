/*
 * Builds the three channel rows (slider, gradient bar in a sunken panel, number field, arrows) and
 * turns the user's edits to them into channelEdited signals carrying a channel and a value. show
 * pushes a new colour back into the rows with signals blocked, so the update does not echo as
 * another edit. Controls are told apart by a Tag property: i + 1 on sliders and bars, i on fields.
 * All bars are drawn through one shared one-row strip image.
 */
#include "colour-picker/channels/ChannelRows.h"

#include "colour-picker/PaintBox.h"
#include "colour-picker/ThinTrackBar.h"
#include "colour-picker/UpDown.h"

#include "platform/desktop/QtColour.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

namespace tintrel {

namespace {

int tagOf(const QObject* object)
{
    return object ? object->property("Tag").toInt() : -1;
}

unsigned channelOf(ColorRef c, int index)
{
    // The index must be 0..2; show, the only caller, loops over just that range.
    const unsigned channels[] = {redOf(c), greenOf(c), blueOf(c)};
    return channels[index];
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without autoFillBackground, the Window colour of the palette is not painted for a child
    // widget.
    widget->setAutoFillBackground(true);
}

} // namespace

ChannelRows::ChannelRows(QWidget* window)
    : QObject(window)
{
    const char* names[] = {"R", "G", "B"};
    const char* barNames[] = {"RedBox", "GreenBox", "BlueBox"};
    const QColor editBackgrounds[] = {Qt::red, QColor(0, 255, 0), Qt::blue};
    const QColor editTexts[] = {Qt::white, Qt::black, Qt::white};
    for (int i = 0; i < 3; ++i) {
        // Rows sit 32 pixels apart; every control's y is its row-0 position plus this offset.
        const int top = 32 * i;
        const QString suffix = QLatin1String(names[i]);

        auto* track = new TThinTrackBar(window);
        track->setObjectName(QStringLiteral("Track") + suffix);
        track->setProperty("Tag", i + 1);
        track->setGeometry(62, 4 + top, 150, 25);
        connect(track, &QSlider::valueChanged, this, [this, track] { TrackChange(track); });
        tracks_[i] = track;

        auto* panel = new QFrame(window);
        panel->setObjectName(QStringLiteral("Panel") + suffix);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(1);
        panel->setGeometry(72, 24 + top, 130, 9);
        panel->setFocusPolicy(Qt::NoFocus);
        setBackground(panel, Qt::black);
        panels_[i] = panel;

        auto* bar = new PaintBox(panel);
        bar->setObjectName(QLatin1String(barNames[i]));
        bar->setProperty("Tag", i + 1);
        // The bar fills the panel's inside exactly: 130x9 less a one-pixel frame on each side is
        // 128x7 at (1, 1).
        bar->setGeometry(1, 1, 128, 7);
        bars_[i] = bar;

        auto* edit = new QLineEdit(window);
        edit->setObjectName(QStringLiteral("Edit") + suffix);
        edit->setProperty("Tag", i);
        edit->setGeometry(208, 12 + top, 33, 21);
        edit->setMaxLength(3);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, editBackgrounds[i]);
        palette.setColor(QPalette::Text, editTexts[i]);
        edit->setPalette(palette);
        edits_[i] = edit;

        auto* upDown = new UpDown(window);
        upDown->setObjectName(QStringLiteral("UpDown") + suffix);
        upDown->setGeometry(241, 12 + top, 15, 21);
        // The range is set before the buddy, so the buddy's first text is the clamped position.
        upDown->setRange(0, 255);
        upDown->setBuddy(edit);
        upDowns_[i] = upDown;
        // Connected after the buddy shows its first "0", as the form's own set-up is.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { ColEditChange(edit); });
    }
    // One row, shared by all three bars: DrawChannelBar rewrites it for each bar before handing it
    // to that bar's stretchDraw.
    StripBmp = QImage(kStripWidth, 1, QImage::Format_RGB32);
    StripBmp.fill(Qt::black);
    makeAccessible();
}

void ChannelRows::makeAccessible()
{
    // Screen readers: each channel's slider, field and arrows say their channel.
    const char* channels[] = {QT_TR_NOOP("Красный"), QT_TR_NOOP("Зелёный"), QT_TR_NOOP("Синий")};
    const char* raise[] = {QT_TR_NOOP("Увеличить красный"), QT_TR_NOOP("Увеличить зелёный"),
                           QT_TR_NOOP("Увеличить синий")};
    const char* lower[] = {QT_TR_NOOP("Уменьшить красный"), QT_TR_NOOP("Уменьшить зелёный"),
                           QT_TR_NOOP("Уменьшить синий")};
    for (int i = 0; i < 3; ++i) {
        tracks_[i]->setAccessibleName(tr(channels[i]));
        edits_[i]->setAccessibleName(tr(channels[i]));
        upDowns_[i]->upButton()->setAccessibleName(tr(raise[i]));
        upDowns_[i]->downButton()->setAccessibleName(tr(lower[i]));
    }
}

void ChannelRows::TrackChange(QObject* sender)
{
    const auto* track = qobject_cast<const TThinTrackBar*>(sender);
    const int channel = tagOf(sender);
    if (track && channel >= kRedChannel && channel <= kBlueChannel) {
        emit channelEdited(channel, static_cast<unsigned>(track->value()));
    }
}

void ChannelRows::ColEditChange(QObject* sender)
{
    // The number the field holds, as its arrows read it: text that is no number in range
    // gives the channel's current value, which changes nothing.
    const int index = tagOf(sender);
    if (index >= 0 && index < 3) {
        emit channelEdited(kRedChannel + index, static_cast<unsigned>(upDowns_[index]->position()));
    }
}

void ChannelRows::show(ColorRef c, ColorRef previous)
{
    // Comparing per channel lets the sliders and fields be touched only for the channels that
    // moved.
    bool changed[3];
    for (int i = 0; i < 3; ++i) {
        changed[i] = channelOf(c, i) != channelOf(previous, i);
    }
    for (int i = 0; i < 3; ++i) {
        if (changed[i]) {
            // Blocked so that setValue does not run TrackChange and report the colour back as a
            // fresh edit.
            const QSignalBlocker quiet(tracks_[i]);
            tracks_[i]->setValue(static_cast<int>(channelOf(c, i)));
        }
    }
    // A bar's gradient does not depend on its own channel: it is redrawn only when one of
    // the two others changed.
    for (int i = 0; i < 3; ++i) {
        // Example, only green changed: red's bar (i = 0) sees changed[1] and blue's (i = 2) sees
        // changed[(2 + 2) % 3] = changed[1], so both redraw; green's bar checks changed[2] and
        // changed[0], both false, and is skipped.
        if (changed[(i + 1) % 3] || changed[(i + 2) % 3]) {
            DrawChannelBar(kRedChannel + i, c);
        }
    }
    // A changed channel's field shows its number, unless it already holds that number as
    // typed ("040" stays while the user types).
    for (int i = 0; i < 3; ++i) {
        if (changed[i]) {
            // The field, not the up-down, is blocked: setPosition rewrites its text, and
            // textChanged would otherwise reach ColEditChange.
            const QSignalBlocker quiet(edits_[i]);
            upDowns_[i]->setPosition(static_cast<int>(channelOf(c, i)));
        }
    }
}

void ChannelRows::drawBars(ColorRef c)
{
    for (int channel = kRedChannel; channel <= kBlueChannel; ++channel) {
        DrawChannelBar(channel, c);
    }
}

void ChannelRows::DrawChannelBar(int channel, ColorRef c)
{
    std::array<ColorRef, kStripWidth> strip{};
    // When channelStrip returns false, the bar keeps its previous picture.
    if (StripBmp.isNull() || !channelStrip(channel, c, strip)) {
        return;
    }
    // Format_RGB32 stores one QRgb per pixel, so row 0 can be written as an array of kStripWidth
    // values.
    auto* line = reinterpret_cast<QRgb*>(StripBmp.scanLine(0));
    for (int i = 0; i < kStripWidth; ++i) {
        line[i] = platform::toQRgb(strip[static_cast<std::size_t>(i)]);
    }
    bars_[channel - kRedChannel]->stretchDraw(StripBmp);
}

} // namespace tintrel
