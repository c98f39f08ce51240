#pragma once
// The contrast check: a row under the design's controls with the colour kept for
// comparison, the WCAG 2 contrast ratio between it and the current colour, and the
// highest level the ratio passes for normal and for large text. The row is hidden, and
// the window keeps the design's size, until a colour is kept; then the window grows by
// the row's height and every other control stays where it was.

#include "colour-picker/core/CopyFormat.h"

#include <QObject>

class QLabel;
class QWidget;

namespace tintrel {

class PaintBox;

class ContrastRow : public QObject
{
    Q_OBJECT
public:
    explicit ContrastRow(QWidget* window);

    static constexpr int kTop = 152;
    static constexpr int kHeight = 22;

    bool isShown() const { return shown_; }
    ColorRef keptColour() const { return kept_; }

    // Keeps `c` for comparison, showing the row the first time.
    void keep(ColorRef c);
    // The current colour changed: the ratio follows.
    void setCurrent(ColorRef c);

    // "4.62:1  обычный AA, крупный AAA", and what a screen reader says.
    static QString rowText(const Contrast& contrast);
    static QString spokenText(const Contrast& contrast);

private:
    void update();

    QWidget* window_;
    PaintBox* swatch_;
    QLabel* label_;
    ColorRef kept_ = 0;
    ColorRef current_ = 0;
    bool shown_ = false;
};

} // namespace tintrel
