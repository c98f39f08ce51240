/*
 * Sets a window's font, position and frame flags. centreOnFirstShow defers centring to the first
 * Show event through a one-shot event filter, because the frame size is known only then.
 */
#include "platform/desktop/WindowFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace platform {

QFont designFont(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void centreOnDesktop(QWidget* window)
{
    // A window not yet on a screen is centred on the primary screen; with no screen at all, it
    // stays where it is.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect desktop = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    // availableGeometry leaves out panels and docks, and frameGeometry includes the title bar, so
    // the whole frame is centred in the usable area.
    frame.moveCenter(desktop.center());
    window->move(frame.topLeft());
}

namespace {

class CentreOnFirstShow final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            centreOnDesktop(static_cast<QWidget*>(watched));
            // The filter removes itself and is deleted after the first show, so later shows keep
            // the position the user gave the window.
            watched->removeEventFilter(this);
            deleteLater();
        }
        // Returning false lets the Show event reach the window.
        return false;
    }
};

} // namespace

void centreOnFirstShow(QWidget* window)
{
    window->installEventFilter(new CentreOnFirstShow(window));
}

void setFixedBorder(QWidget* window, bool maximiseBox)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (maximiseBox) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    // Replacing the flags would drop stay-on-top, so that flag is carried over from the current
    // flags.
    window->setWindowFlags(flags | (window->windowFlags() & Qt::WindowStaysOnTopHint));
    if (!maximiseBox) {
        // The fixed size is the current size, so the window must already have its final size when
        // this is called.
        window->setFixedSize(window->size());
    }
}

} // namespace platform
