// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TestClock.h"

#include <algorithm>

namespace quorvane {

Clock::TimerId TestClock::callAt(Millis deadline, std::function<void()> fn) {
    const TimerId id = nextId_++;
    // A deadline in the past still runs after everything already due, never before now.
    deadline = std::max(deadline, now_);
    calls_.emplace(Key{deadline, id}, std::move(fn));
    deadlines_.emplace(id, deadline);
    return id;
}

void TestClock::cancel(TimerId id) {
    const auto it = deadlines_.find(id);
    if (it == deadlines_.end())
        return;
    calls_.erase(Key{it->second, id});
    deadlines_.erase(it);
}

void TestClock::advance(Millis ms) {
    const Millis target = now_ + std::max<Millis>(ms, 0);
    while (!isHeld() && !calls_.empty() && calls_.begin()->first.first <= target) {
        auto node = calls_.extract(calls_.begin());
        deadlines_.erase(node.key().second);
        // A call held back past its deadline runs late, at the time it is let go.
        now_ = std::max(now_, node.key().first);
        node.mapped()();
    }
    now_ = std::max(now_, target);
}

bool TestClock::step(Millis limit) {
    if (isHeld() || calls_.empty() || calls_.begin()->first.first > now_ + limit)
        return false;
    advance(calls_.begin()->first.first - now_);
    return true;
}

bool TestClock::runUntilIdle(Millis limit) {
    const Millis end = now_ + limit;
    while (!isHeld() && !calls_.empty() && calls_.begin()->first.first <= end)
        advance(calls_.begin()->first.first - now_);
    return calls_.empty();
}

} // namespace quorvane
