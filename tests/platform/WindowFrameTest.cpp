/*
 * Checks that a window with a fixed border, set to centre on its first show, opens centred on its
 * screen's available area at a fixed size, and stays where the user moved it when shown again.
 */
#include "platform/desktop/WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

TEST(WindowFrame, CentresOnTheFirstShowOnly)
{
    QWidget window;
    window.resize(200, 100);
    platform::setFixedBorder(&window, false);
    platform::centreOnFirstShow(&window);
    window.show();
    const QRect desktop = window.screen()->availableGeometry();
    EXPECT_LE((window.frameGeometry().center() - desktop.center()).manhattanLength(), 2);
    EXPECT_EQ(window.minimumSize(), QSize(200, 100));
    EXPECT_EQ(window.maximumSize(), QSize(200, 100));

    // Moved by the user, hidden and shown again: it stays where it was put.
    window.move(desktop.topLeft());
    window.hide();
    window.show();
    EXPECT_EQ(window.pos(), desktop.topLeft());
}
