#include "colour-picker/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace tintrel {

QImage stretchByRepetition(const QImage& source, QSize size)
{
    QImage out(size, QImage::Format_RGB32);
    if (source.isNull() || size.isEmpty()) {
        out.fill(Qt::black);
        return out;
    }
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    const int sw = src.width();
    const int sh = src.height();
    for (int y = 0; y < size.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y * sh / size.height()));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            line[x] = in[x * sw / size.width()];
        }
    }
    return out;
}

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent)
    , canvas_(1, 1, QImage::Format_RGB32)
{
    canvas_.fill(Qt::black);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::fill(const QColor& colour)
{
    // A hidden box learns its size before its resize event arrives.
    if (canvas_.size() != size().expandedTo(QSize(1, 1))) {
        canvas_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    }
    canvas_.fill(colour);
    changed();
}

void PaintBox::stretchDraw(const QImage& source)
{
    canvas_ = stretchByRepetition(source, size());
    changed();
}

void PaintBox::changed()
{
    // Drawing from within the repaint is shown by that repaint; asking for another one
    // there would repaint forever.
    if (!painting_) {
        update();
    }
}

void PaintBox::paintEvent(QPaintEvent*)
{
    painting_ = true;
    emit paintRequested(this);
    painting_ = false;
    QPainter painter(this);
    // Without smoothing, so enlarged pixels stay sharp squares on high-density screens.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), canvas_);
}

void PaintBox::resizeEvent(QResizeEvent* event)
{
    QImage resized(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    resized.fill(Qt::black);
    QPainter(&resized).drawImage(0, 0, canvas_);
    canvas_ = resized;
    QWidget::resizeEvent(event);
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    // A press on the box belongs to the box, not to the window behind it.
    event->accept();
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked(this);
    }
}

} // namespace tintrel
