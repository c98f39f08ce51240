/*
 * Counts each screenshot or colour request and answers it on a later event-loop turn, with the
 * value the test had set when the request was made or with a refusal when that value was empty.
 * One generation counter, which cancel() also bumps, lets only the newest request answer.
 */
#include "platform/testing/FakeScreenPortal.h"

#include <QTimer>

namespace platform {

void FakeScreenPortal::requestScreenshot()
{
    ++screenshotRequests;
    // The init-capture copies `screenshot` now, so setting it after the request does not change
    // this answer.
    answerLater([this, answer = screenshot] {
        if (answer) {
            emit screenshotTaken(*answer);
        } else {
            emit screenshotRefused();
        }
    });
}

void FakeScreenPortal::requestColour()
{
    ++colourRequests;
    answerLater([this, answer = colour] {
        if (answer) {
            emit colourPicked(*answer);
        } else {
            emit colourRefused();
        }
    });
}

void FakeScreenPortal::answerLater(std::function<void()> answer)
{
    // Example: two requests before the loop runs take generations 1 and 2, and only the second
    // answers. A cancel() after them makes the counter 3, and neither answers.
    const int generation = ++generation_;
    QTimer::singleShot(0, this, [this, generation, answer = std::move(answer)] {
        if (generation == generation_) {
            answer();
        }
    });
}

} // namespace platform
