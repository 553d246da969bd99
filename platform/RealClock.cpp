// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RealClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {

RealClock::RealClock(double speed, QObject* parent) : QObject(parent), scale_{.speed = speed} {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RealClock::callWhatIsDue);
    elapsed_.start();
}

RealClock::~RealClock() = default;

Millis RealClock::now() const {
    // nsecs keeps sub-millisecond precision before scaling, so speed 1 reads whole ms.
    return static_cast<Millis>(std::floor(scale_.gameMs(elapsed_.nsecsElapsed())));
}

Clock::TimerId RealClock::callAt(Millis deadline, std::function<void()> fn) {
    const TimerId id = nextId_++;
    const auto slot = queue_.emplace(Slot{scale_.wallNs(deadline), id}, std::move(fn)).first;
    dueOf_.emplace(id, deadline);
    if (slot == queue_.begin())
        arm();
    return id;
}

void RealClock::cancel(TimerId id) {
    const auto due = dueOf_.find(id);
    if (due == dueOf_.end())
        return;
    queue_.erase(Slot{scale_.wallNs(due->second), id});
    dueOf_.erase(due);
    // The timer may now be set early for what is left; it then simply sets itself again.
}

void RealClock::setSpeed(double speed) {
    if (speed == scale_.speed)
        return;
    scale_ = scale_.withSpeed(speed, elapsed_.nsecsElapsed());
    // Every pending call keeps its deadline on the game's clock; only its wall time moves.
    std::map<Slot, std::function<void()>> moved;
    for (auto& [slot, call] : queue_)
        moved.emplace(Slot{scale_.wallNs(dueOf_.at(slot.second)), slot.second}, std::move(call));
    queue_ = std::move(moved);
    arm();
}

void RealClock::callWhatIsDue() {
    // Only calls asked before this turn: a call that asks for another one due at once lets
    // the event loop turn (and paint, and take clicks) before that one runs.
    if (isHeld())
        return; // set again when the hold ends
    const TimerId askedBefore = nextId_;
    const qint64 nowNs = elapsed_.nsecsElapsed();
    for (auto first = queue_.begin(); first != queue_.end() && first->first.first <= nowNs;
         first = queue_.begin()) {
        if (first->first.second >= askedBefore || isHeld())
            break;
        auto call = std::move(first->second);
        dueOf_.erase(first->first.second);
        queue_.erase(first);
        call(); // may ask for calls and cancel others; the loop looks again each time
    }
    arm();
}

void RealClock::arm() {
    if (queue_.empty() || isHeld()) {
        timer_.stop();
        return;
    }
    constexpr qint64 kNsPerMs = 1'000'000;
    const qint64 leftNs = queue_.begin()->first.first - elapsed_.nsecsElapsed();
    if (leftNs <= 0) {
        timer_.start(0);
        return;
    }
    // A precise timer wakes up to a millisecond late, and the longer the wait the later (a
    // second's wait ends some milliseconds after it should). So a long wait wakes a little
    // early and sets the timer again for what is left: only the last, short lap can be
    // late, and by about a millisecond. No lap is shorter than a millisecond, so the
    // program never spins while it waits.
    const qint64 leftMs = leftNs / kNsPerMs;
    const qint64 lead = 1 + leftMs / 1000;
    const qint64 lap = leftMs >= 2 + lead ? leftMs - lead : (leftNs + kNsPerMs - 1) / kNsPerMs;
    timer_.start(static_cast<int>(std::min<qint64>(lap, std::numeric_limits<int>::max())));
}

} // namespace quorvane
