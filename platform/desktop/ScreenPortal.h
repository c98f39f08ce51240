#pragma once
// The desktop's screenshot portal, as a picker needs it where it may not read the screen
// itself (a Wayland session, or an X11 program under Xwayland).
//
// Each request is answered once, later, by exactly one of its two signals. A request made
// while another is unanswered replaces it: the earlier one is never answered.

#include <QColor>
#include <QImage>
#include <QObject>

namespace platform {

class ScreenPortal : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // One picture of the whole desktop, in device pixels, taken without asking the user.
    virtual void requestScreenshot() = 0;
    // The desktop's own colour picker: the user picks one point, the portal gives its colour.
    virtual void requestColour() = 0;
    // Forgets the unanswered request, if any: it will not be answered.
    virtual void cancel() = 0;

signals:
    void screenshotTaken(const QImage& picture);
    void screenshotRefused();
    void colourPicked(const QColor& colour);
    void colourRefused();
};

} // namespace platform
