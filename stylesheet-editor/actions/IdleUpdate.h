#pragma once
// Runs a pass once the program falls idle: after the events waiting now have been handled.
//
// Qt has no idle-time hook for actions, so the pass is armed by what can change its
// result (input in the watched window, and whatever signals the owner connects to
// schedule()) and runs from a zero-time timer; any number of schedules before it runs
// give one pass. Nothing runs while nothing happens.

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace ostinel {

class IdleUpdate : public QObject
{
    Q_OBJECT
public:
    IdleUpdate(std::function<void()> pass, QObject* parent = nullptr);

    // Input (keys, mouse buttons, focus) in `window` schedules a pass.
    void watchInput(QWidget* window);

    void schedule();
    bool pending() const { return timer_.isActive(); }
    // Runs a scheduled pass now, when something needs its result at once.
    void flush();
    // Runs a pass now, scheduled or not.
    void runNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> pass_;
    QTimer timer_;
    QWidget* window_ = nullptr;
};

} // namespace ostinel
