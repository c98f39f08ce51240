#pragma once
// Capture where the picker may not read the screen itself: the screenshot portal gives one
// picture of the desktop, shown frozen while the user points into it. Where the desktop
// refuses the picture, its own colour picker gives one colour; where it refuses that too,
// the capture is refused.

#include "colour-picker/core/ColourValue.h"

#include <QObject>

#include <memory>

namespace platform {
class ScreenPortal;
class ScreenReader;
} // namespace platform

namespace tintrel {

class FrozenScreen;

class PortalCapture : public QObject
{
    Q_OBJECT
public:
    PortalCapture(platform::ScreenPortal& portal, QObject* parent = nullptr);
    ~PortalCapture() override;

    // Asks for the picture (and, refused, for the desktop's colour picker).
    void begin();
    // Takes the frozen picture down and forgets any unanswered request.
    void finish();

    // The frozen picture to sample, or nullptr while there is none.
    const platform::ScreenReader* screen() const;

signals:
    // A left press on the frozen picture: the point to take is under the screen's pointer.
    void picked();
    // The user left the frozen picture without picking (Escape, or the desktop closed it).
    void left();
    // The desktop's colour picker gave `c`.
    void colourPicked(ColorRef c);
    // Neither the picture nor the desktop's picker was given.
    void refused();

private:
    void showPicture(const QImage& picture);

    platform::ScreenPortal& portal_;
    std::unique_ptr<FrozenScreen> frozen_;
    bool active_ = false;
};

} // namespace tintrel
