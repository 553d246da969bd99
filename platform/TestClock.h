// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"

#include <map>
#include <utility>

namespace quorvane {

// Virtual time for tests: nothing happens until the test advances the clock, and then
// everything that falls due runs in deadline order (calls due at the same time in the
// order they were asked for), with now() reading exactly each call's deadline. While the
// clock is held, advancing only moves the time; what fell due runs at the next advance.
class TestClock final : public Clock {
public:
    Millis now() const override { return now_; }
    TimerId callAt(Millis deadline, std::function<void()> fn) override;
    void cancel(TimerId id) override;

    // Runs everything due up to now + ms, then sets the time to now + ms.
    void advance(Millis ms);
    // Runs what is due at the current time (posted resumes after a click).
    void settle() { advance(0); }
    // Runs pending calls until none is left or the next lies beyond now + limit.
    // Returns false if calls are still pending then.
    bool runUntilIdle(Millis limit);
    // Advances to the next pending deadline (at most now + limit) and runs what falls due
    // there. Returns false when nothing is pending within the limit.
    bool step(Millis limit);

    std::size_t pending() const { return calls_.size(); }

private:
    using Key = std::pair<Millis, TimerId>;
    std::map<Key, std::function<void()>> calls_;
    std::map<TimerId, Millis> deadlines_;
    Millis now_ = 0;
    TimerId nextId_ = 1;
};

} // namespace quorvane
