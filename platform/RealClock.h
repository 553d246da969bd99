#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <map>
#include <unordered_map>
#include <utility>

namespace quorvane {

// The clock of a real game: Qt's precise timers, with time running `speed` times faster
// than the wall clock (--speed). While nothing is due the program sleeps in the event loop.
// Calls come in the order of their deadlines, those due together in the order asked. While
// the clock is held its timer is stopped, so not even a question box's own event loop can
// run a call.
class RealClock final : public QObject, public Clock {
public:
    explicit RealClock(double speed = 1.0, QObject* parent = nullptr);
    ~RealClock() override;

    Millis now() const override;
    TimerId callAt(Millis deadline, std::function<void()> fn) override;
    void cancel(TimerId id) override;

    double speed() const { return speed_; }

private:
    void released() override { arm(); }

    // Wall-clock nanoseconds on elapsed_, then the order asked.
    using Slot = std::pair<qint64, TimerId>;

    void callWhatIsDue();
    void arm();

    QElapsedTimer elapsed_;
    double speed_;
    QTimer timer_; // one timer, set for the earliest call
    std::map<Slot, std::function<void()>> queue_;
    std::unordered_map<TimerId, qint64> dueOf_;
    TimerId nextId_ = 1;
};

} // namespace quorvane
