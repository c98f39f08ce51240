#include "colour-picker/capture/Capture.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <iterator>

namespace tintrel {

Capture::Capture(QWidget* window, QPushButton* button)
    : QObject(window)
    , window_(window)
    , button_(button)
{
    // While the mode has it disabled, a press on the button is a press on the window.
    button_->installEventFilter(this);
    window_->installEventFilter(this);
}

QString Capture::caption(std::uint8_t method)
{
    // The method texts have no blanks around the "x", unlike the options dialog's items.
    static const char* const captions[] = {
        QT_TR_NOOP("Выбор: Одиночный пиксел..."),
        QT_TR_NOOP("Выбор: 3x3 в середине..."),
        QT_TR_NOOP("Выбор: 5x5 в середине..."),
    };
    return method < std::size(captions) ? tr(captions[method]) : tr("Выбор: ...");
}

bool Capture::isOn() const
{
    return !button_->isEnabled();
}

bool Capture::grabs() const
{
    return QWidget::mouseGrabber() == window_;
}

void Capture::start(const QString& caption)
{
    button_->setEnabled(false);
    window_->setWindowTitle(caption);
}

void Capture::takePointer()
{
    if (!isOn()) {
        return;
    }
    // The next press anywhere on the screen comes to this window and ends capture mode.
    window_->grabMouse();
    pointerGrabbed_ = window_->windowHandle() && window_->windowHandle()->setMouseGrabEnabled(true);
}

void Capture::keepPointer()
{
    if (isOn() && grabs() && !pointerGrabbed_) {
        pointerGrabbed_ =
            window_->windowHandle() && window_->windowHandle()->setMouseGrabEnabled(true);
    }
}

void Capture::end()
{
    if (!isOn()) {
        return;
    }
    release();
    button_->setEnabled(true);
    QTimer::singleShot(0, window_, [window = window_] {
        window->activateWindow();
        window->raise();
    });
    emit ended();
}

void Capture::release()
{
    if (grabs()) {
        window_->releaseMouse();
    }
    pointerGrabbed_ = false;
}

bool Capture::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
        return QObject::eventFilter(watched, event);
    }
    if (watched == button_ && isOn()) {
        end();
        return true;
    }
    if (watched == window_) {
        // Without the grab, presses on the window's own controls belong to them.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (grabs() || !window_->childAt(at)) {
            end();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tintrel
