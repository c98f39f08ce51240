#pragma once
// What shows the current colour besides the channel rows: the colour swatch, the nearest
// solid colour's swatch beside it, and the two read-only readouts, HTML and decimal.

#include "colour-picker/core/ColourValue.h"

#include <QFont>
#include <QObject>

class QLineEdit;
class QWidget;

namespace tintrel {

class PaintBox;

// The form's "Courier" at `pixelSize`, falling back to any fixed-pitch face.
QFont courierFont(int pixelSize);

class ColourReadouts : public QObject
{
    Q_OBJECT
public:
    // Places the swatches and readouts on `window`, at the form's positions.
    explicit ColourReadouts(QWidget* window);

    QWidget* swatchFrame() const { return ColourBvl; }
    QWidget* colourSwatch() const;
    QLineEdit* htmlReadout() const { return HexOutEdit; }
    QLineEdit* decimalReadout() const { return DecOutEdit; }

    // Shows the colour `c` and its nearest solid colour `nearest`.
    void show(ColorRef c, ColorRef nearest);
    // Fills the swatches only (the first paint; the readouts already say black).
    void fillSwatches(ColorRef c, ColorRef nearest);

signals:
    // The user asked for the nearest solid colour (double click on its swatch, Ctrl+N).
    void nearestRequested();

private:
    QWidget* ColourBvl;
    PaintBox* ColourPnl;
    PaintBox* SolidColPnl;
    QLineEdit* HexOutEdit;
    QLineEdit* DecOutEdit;
};

} // namespace tintrel
