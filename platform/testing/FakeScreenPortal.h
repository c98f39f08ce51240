#pragma once
// A screenshot portal whose answers a test sets: a picture or a refusal, a colour or a
// refusal. It answers from the event loop, as the real one does.

#include "platform/desktop/ScreenPortal.h"

#include <functional>
#include <optional>

namespace platform {

class FakeScreenPortal final : public ScreenPortal
{
    Q_OBJECT
public:
    using ScreenPortal::ScreenPortal;

    std::optional<QImage> screenshot; // nothing: refused
    std::optional<QColor> colour;     // nothing: refused
    int screenshotRequests = 0;
    int colourRequests = 0;

    void requestScreenshot() override;
    void requestColour() override;
    void cancel() override { ++generation_; }

private:
    // Answers from the event loop, unless another request or a cancel comes first.
    void answerLater(std::function<void()> answer);

    int generation_ = 0;
};

} // namespace platform
