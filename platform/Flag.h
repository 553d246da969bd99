// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Clock.h"

#include <coroutine>
#include <utility>

namespace quorvane {

// A flag that a click handler sets and a coroutine waits for (`co_await flag`).
// The waiter is resumed from the event loop, never inside the handler that set the flag,
// so handlers stay short and nothing re-enters them.
class Flag {
public:
    explicit Flag(Clock& clock) : clock_(clock) {}
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;
    ~Flag() { clear(); }

    void set() {
        set_ = true;
        if (waiter_ && resumeId_ == 0) {
            resumeId_ = clock_.post([this] {
                resumeId_ = 0;
                const auto waiter = std::exchange(waiter_, {});
                waiter.resume();
            });
        }
    }

    void clear() {
        set_ = false;
        if (resumeId_ != 0)
            clock_.cancel(std::exchange(resumeId_, 0));
    }

    bool isAwaited() const { return bool(waiter_); }

    class Awaiter {
    public:
        explicit Awaiter(Flag& flag) : flag_(flag) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() {
            if (waiting_ && flag_.waiter_ == waiting_) {
                flag_.waiter_ = {};
                if (flag_.resumeId_ != 0)
                    flag_.clock_.cancel(std::exchange(flag_.resumeId_, 0));
            }
        }
        bool await_ready() const noexcept { return flag_.set_; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept {
            waiting_ = waiter;
            flag_.waiter_ = waiter;
        }
        void await_resume() noexcept { waiting_ = {}; }

    private:
        Flag& flag_;
        std::coroutine_handle<> waiting_;
    };

    Awaiter operator co_await() { return Awaiter(*this); }

private:
    Clock& clock_;
    bool set_ = false;
    std::coroutine_handle<> waiter_;
    Clock::TimerId resumeId_ = 0;
};

} // namespace quorvane
