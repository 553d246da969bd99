#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QObject>

#include <unordered_map>

class QTimer;

namespace quorvane {

// The clock of a real game: Qt's precise timers, with time running `speed` times faster
// than the wall clock (--speed). While nothing is due the program sleeps in the event loop.
class RealClock final : public QObject, public Clock {
public:
    explicit RealClock(double speed = 1.0, QObject* parent = nullptr);
    ~RealClock() override;

    Millis now() const override;
    TimerId callAt(Millis deadline, std::function<void()> fn) override;
    void cancel(TimerId id) override;

    double speed() const { return speed_; }

private:
    QElapsedTimer elapsed_;
    double speed_;
    std::unordered_map<TimerId, QTimer*> timers_;
    TimerId nextId_ = 1;
};

} // namespace quorvane
