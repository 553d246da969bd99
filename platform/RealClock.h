// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"
#include "platform/ClockScale.h"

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

    double speed() const { return scale_.speed; }
    // The pace, changed while the game runs: the time read so far stays, and what is left of
    // every pending wait runs at the new speed.
    void setSpeed(double speed);

private:
    void released() override { arm(); }

    // Wall-clock nanoseconds on elapsed_, then the order asked.
    using Slot = std::pair<qint64, TimerId>;

    void callWhatIsDue();
    void arm();

    QElapsedTimer elapsed_;
    ClockScale scale_;
    QTimer timer_; // one timer, set for the earliest call
    std::map<Slot, std::function<void()>> queue_;
    std::unordered_map<TimerId, Millis> dueOf_; // each pending call's deadline, game time
    TimerId nextId_ = 1;
};

} // namespace quorvane
