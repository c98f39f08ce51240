/*
 * Helpers that set up a top-level window: a sans font sized in pixels, placement at the centre of
 * its screen's available area, and a border without resizing.
 */
#include "WindowFrame.h"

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
    // Uses the primary screen for a window not yet on a screen, and does nothing when there is no
    // screen at all.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect desktop = screen->availableGeometry();
    // The frame geometry, title bar included, is centred, so the whole window sits in the middle.
    QRect frame = window->frameGeometry();
    frame.moveCenter(desktop.center());
    window->move(frame.topLeft());
}

void setFixedBorder(QWidget* window, bool maximiseBox)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (maximiseBox) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    // The stays-on-top flag is the only earlier flag that is kept.
    window->setWindowFlags(flags | (window->windowFlags() & Qt::WindowStaysOnTopHint));
    if (!maximiseBox) {
        // Without a maximise box the current size is fixed, so the window should have its final
        // size before this call.
        window->setFixedSize(window->size());
    }
}

} // namespace platform
