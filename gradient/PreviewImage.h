#pragma once
// The picture control that shows the preview bitmap. The bitmap is made at the
// control's size the first time it is asked for and keeps that size.

#include <QImage>
#include <QWidget>

namespace gradient {

class PreviewImage : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewImage(QWidget* parent = nullptr);

    QImage& image();
    bool hasImage() const { return !image_.isNull(); }

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

} // namespace gradient
