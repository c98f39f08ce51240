/*
 * Runs a capture through the portal: begin asks for a screenshot, a refused screenshot falls back
 * to the desktop's colour request, and a taken one is shown as a FrozenScreen whose picks and
 * exits are forwarded. The active_ flag gates every portal answer, so answers that arrive after
 * finish are dropped.
 */
#include "colour-picker/capture/PortalCapture.h"

#include "colour-picker/capture/FrozenScreen.h"

#include "platform/desktop/QtColour.h"
#include "platform/desktop/ScreenPortal.h"

namespace tintrel {

PortalCapture::PortalCapture(platform::ScreenPortal& portal, QObject* parent)
    : QObject(parent)
    , portal_(portal)
{
    connect(&portal_, &platform::ScreenPortal::screenshotTaken, this, &PortalCapture::showPicture);
    connect(&portal_, &platform::ScreenPortal::screenshotRefused, this, [this] {
        if (active_) {
            portal_.requestColour();
        }
    });
    connect(&portal_, &platform::ScreenPortal::colourPicked, this, [this](const QColor& colour) {
        if (active_) {
            // Cleared before emitting, so a slot that calls begin again is not undone by this
            // handler afterwards.
            active_ = false;
            emit colourPicked(platform::colourRefOf(colour));
        }
    });
    connect(&portal_, &platform::ScreenPortal::colourRefused, this, [this] {
        if (active_) {
            active_ = false;
            emit refused();
        }
    });
}

PortalCapture::~PortalCapture() = default;

void PortalCapture::begin()
{
    // Ends any earlier capture first, so at most one frozen picture exists.
    finish();
    active_ = true;
    portal_.requestScreenshot();
}

void PortalCapture::finish()
{
    active_ = false;
    portal_.cancel();
    if (frozen_) {
        // Ends from a press or a key on the frozen picture itself: deleted once it returns.
        frozen_->close();
        frozen_.release()->deleteLater();
    }
}

const platform::ScreenReader* PortalCapture::screen() const
{
    return frozen_ ? &frozen_->reader() : nullptr;
}

void PortalCapture::showPicture(const QImage& picture)
{
    if (!active_) {
        return;
    }
    // The frozen picture gets no Qt parent; frozen_ alone owns it until finish hands it to
    // deleteLater.
    frozen_ = std::make_unique<FrozenScreen>(picture);
    connect(frozen_.get(), &FrozenScreen::picked, this, &PortalCapture::picked);
    connect(frozen_.get(), &FrozenScreen::escaped, this, &PortalCapture::left);
    connect(frozen_.get(), &FrozenScreen::closedByDesktop, this, &PortalCapture::left);
    frozen_->show();
}

} // namespace tintrel
