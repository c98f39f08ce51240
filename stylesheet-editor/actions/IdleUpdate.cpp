#include "stylesheet-editor/actions/IdleUpdate.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ostinel {

IdleUpdate::IdleUpdate(std::function<void()> pass, QObject* parent)
    : QObject(parent)
    , pass_(std::move(pass))
{
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { pass_(); });
}

void IdleUpdate::watchInput(QWidget* window)
{
    window_ = window;
    qApp->installEventFilter(this);
}

void IdleUpdate::schedule()
{
    if (!timer_.isActive()) {
        timer_.start();
    }
}

void IdleUpdate::flush()
{
    if (timer_.isActive()) {
        runNow();
    }
}

void IdleUpdate::runNow()
{
    timer_.stop();
    pass_();
}

// The filter sees every object of the application, the browser engine's among them; the
// engine is built without run-time type information, so the sanitizer's check of the
// dynamic type cannot tell its objects from broken ones. Nothing here relies on that type.
#if defined(__GNUC__)
__attribute__((no_sanitize("vptr")))
#endif
bool IdleUpdate::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
        if (!timer_.isActive() && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            timer_.start();
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace ostinel
