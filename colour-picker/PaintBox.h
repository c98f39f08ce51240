#pragma once
// A paint box: a control without a window of its own look that the program draws on.
//
// Drawing goes to a canvas the box keeps (its size in pixels), so a handler may draw at
// any time, not only while the box is being painted: the screen shows the canvas at the
// next repaint. When the box is asked to repaint, `paintRequested` runs first, so the
// owner can draw the current state, then the canvas is shown.

#include <QImage>
#include <QWidget>

namespace tintrel {

class PaintBox : public QWidget
{
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    const QImage& canvas() const { return canvas_; }

    // Fills the whole box with one colour.
    void fill(const QColor& colour);

    // Copies `source` onto the whole box, enlarging or shrinking it by repeating or
    // dropping pixels, never by blending: output pixel (x, y) takes source pixel
    // (x·w / W, y·h / H) for a w × h source and a W × H box.
    void stretchDraw(const QImage& source);

signals:
    void paintRequested(tintrel::PaintBox* sender);
    void doubleClicked(tintrel::PaintBox* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void changed();

    QImage canvas_;
    bool painting_ = false;
};

// Enlarges or shrinks `source` to `size` by pixel repetition (see PaintBox::stretchDraw).
QImage stretchByRepetition(const QImage& source, QSize size);

} // namespace tintrel
