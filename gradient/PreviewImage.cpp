/*
 * Shows a white RGB32 bitmap, made on first request at the widget's size, over the window colour,
 * and turns mouse moves into a signal.
 */
#include "gradient/PreviewImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace gradient {

PreviewImage::PreviewImage(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // paintEvent fills every pixel itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& PreviewImage::image()
{
    if (image_.isNull()) {
        image_ = QImage(size(), QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
    return image_;
}

void PreviewImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!image_.isNull()) {
        painter.drawImage(0, 0, image_);
    }
}

void PreviewImage::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QWidget::mouseMoveEvent(event);
}

} // namespace gradient
