// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace quorvane {

// Milliseconds on the program's own clock (virtual in tests, scaled by --speed in play).
using Millis = std::int64_t;

class SleepAwaiter;

// The one source of time for the game: every pause, every animation step and every
// recording stamp reads this clock, so that a test can run a whole match in virtual time.
class Clock {
public:
    using TimerId = std::uint64_t;

    virtual ~Clock() = default;

    virtual Millis now() const = 0;

    // Calls `fn` once from the event loop when the clock reaches `deadline`; never from
    // inside this call. Returns an id for cancel(); ids are never 0.
    virtual TimerId callAt(Millis deadline, std::function<void()> fn) = 0;

    // Forgets a pending call; a call that already ran or was cancelled is ignored.
    virtual void cancel(TimerId id) = 0;

    // Runs `fn` from the event loop as soon as possible, at the current time.
    TimerId post(std::function<void()> fn) { return callAt(now(), std::move(fn)); }

    // `co_await clock.sleep(ms)`: a timed wait. Destroying the waiting coroutine cancels it.
    [[nodiscard]] SleepAwaiter sleep(Millis ms);

    // While a hold lasts no call runs, however due: a question box turns the event loop
    // itself, and the match must not play on behind it. When the last hold ends, what fell
    // due meanwhile runs as soon as the event loop turns, in deadline order, each overdue
    // wait ending at once. Time itself runs on.
    class Hold {
    public:
        explicit Hold(Clock& clock) : clock_(&clock) { ++clock.holds_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() {
            if (--clock_->holds_ == 0)
                clock_->released();
        }

    private:
        Clock* clock_;
    };

    [[nodiscard]] Hold hold() { return Hold(*this); }
    bool isHeld() const { return holds_ > 0; }

protected:
    // The last hold has ended: what is due may run again.
    virtual void released() {}

private:
    int holds_ = 0;
};

class SleepAwaiter {
public:
    SleepAwaiter(Clock& clock, Millis ms) : clock_(clock), ms_(ms) {}
    SleepAwaiter(const SleepAwaiter&) = delete;
    SleepAwaiter& operator=(const SleepAwaiter&) = delete;
    ~SleepAwaiter() {
        if (pending_ != 0)
            clock_.cancel(pending_);
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) {
        pending_ = clock_.callAt(clock_.now() + ms_, [this, waiter] {
            pending_ = 0;
            waiter.resume();
        });
    }
    void await_resume() const noexcept {}

private:
    Clock& clock_;
    Millis ms_;
    Clock::TimerId pending_ = 0;
};

inline SleepAwaiter Clock::sleep(Millis ms) {
    return SleepAwaiter(*this, ms);
}

} // namespace quorvane
