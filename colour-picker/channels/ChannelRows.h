#pragma once
// The three channel rows of the picker: for red, green and blue a slider, the gradient bar
// under it, a number field and its arrows.
//
// The rows only show a colour and report what the user does: a moved slider or an edited
// field becomes `channelEdited`; the window decides the new colour and hands it back with
// `show`, which sets the sliders and fields without them reporting it again.

#include "colour-picker/core/ColourValue.h"

#include <QImage>
#include <QObject>

#include <array>

class QFrame;
class QLineEdit;
class QWidget;

namespace tintrel {

class PaintBox;
class TThinTrackBar;
class UpDown;

class ChannelRows : public QObject
{
    Q_OBJECT
public:
    // Places the rows' controls on `window`, at the form's positions.
    explicit ChannelRows(QWidget* window);

    // Index 0 red, 1 green, 2 blue.
    TThinTrackBar* slider(int index) const { return tracks_[index]; }
    QLineEdit* field(int index) const { return edits_[index]; }
    QFrame* barFrame(int index) const { return panels_[index]; }

    // Shows `c` after a change from `previous`: the changed channels' sliders and fields,
    // and the bars that depend on a changed channel.
    void show(ColorRef c, ColorRef previous);
    // Draws all three bars for `c` (the first paint).
    void drawBars(ColorRef c);
    const QImage& stripBitmap() const { return StripBmp; }
    void releaseStrip() { StripBmp = QImage(); }

signals:
    // The user set `channel` (kRedChannel … kBlueChannel) to `value`.
    void channelEdited(int channel, unsigned value);

private:
    void TrackChange(QObject* sender);
    void ColEditChange(QObject* sender);
    void DrawChannelBar(int channel, ColorRef c);
    void makeAccessible();

    std::array<TThinTrackBar*, 3> tracks_{};
    std::array<QFrame*, 3> panels_{};
    std::array<PaintBox*, 3> bars_{};
    std::array<QLineEdit*, 3> edits_{};
    std::array<UpDown*, 3> upDowns_{};
    // One strip serves all three bars: each bar is built in it, then stretched onto the bar.
    QImage StripBmp;
};

} // namespace tintrel
