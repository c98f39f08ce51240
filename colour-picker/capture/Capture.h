#pragma once
// Capture mode and the pointer grab.
//
// The capture button's enabled state is the only record of the mode. While it is on, the
// window takes the mouse each time the program loses activation, so that the next press
// anywhere on the screen comes to it; a left press that reaches the window (anywhere while
// it holds the mouse, otherwise on a bare spot of it or on the disabled button) ends it.

#include <QObject>
#include <QString>

#include <cstdint>

class QPushButton;
class QWidget;

namespace tintrel {

class Capture : public QObject
{
    Q_OBJECT
public:
    Capture(QWidget* window, QPushButton* button);

    // The window caption while capture mode is on: "Выбор: " and the method's text.
    static QString caption(std::uint8_t method);

    bool isOn() const;
    // Turns the mode on with the window caption `caption`.
    void start(const QString& caption);
    // The program lost activation: in capture mode, take the mouse.
    void takePointer();
    // On a tick: the press that took the activation away may still have held the pointer.
    void keepPointer();
    // Ends the mode (if on): the mouse is given back and the window comes to the front.
    void end();
    // The window closes: the mouse is given back.
    void release();

signals:
    // Capture mode ended by a left press that reached the window.
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool grabs() const;

    QWidget* window_;
    QPushButton* button_;
    bool pointerGrabbed_ = false;
};

} // namespace tintrel
