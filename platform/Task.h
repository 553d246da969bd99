// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cassert>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace quorvane {

// A lazy coroutine that its caller co_awaits. The Task owns its frame: destroying a
// suspended Task destroys its whole chain of awaited Tasks, and with them every pending
// wait (each awaiter cancels its timer or flag registration in its destructor). That is
// how a match is abandoned: nothing of it can run afterwards, because it no longer exists.
// Only a suspended Task may be destroyed: destroying one while it, or a Task it awaits, is
// running would pull its frame from under the code that runs in it. Debug builds assert it.
template <typename T = void> class Task;

namespace detail {

struct PromiseBase {
    std::coroutine_handle<> continuation = std::noop_coroutine();
    // Whether this frame runs now, and the Task it awaits, if any: together they tell whether
    // any frame of the chain from here down is running.
    bool running = false;
    PromiseBase* awaiting = nullptr;

    bool chainRunning() const {
        for (const PromiseBase* p = this; p; p = p->awaiting)
            if (p->running)
                return true;
        return false;
    }

    struct InitialAwaiter {
        PromiseBase& promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept { promise.running = true; }
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
            done.promise().running = false;
            return done.promise().continuation;
        }
        void await_resume() const noexcept {}
    };

    // Every co_await in a Task passes through here, so the frame knows when it runs.
    template <typename Inner> struct Tracked {
        PromiseBase& promise;
        Inner inner;
        bool await_ready() { return inner.await_ready(); }
        template <typename Promise> auto await_suspend(std::coroutine_handle<Promise> waiter) {
            promise.running = false;
            return inner.await_suspend(waiter);
        }
        decltype(auto) await_resume() {
            promise.running = true;
            promise.awaiting = nullptr;
            return inner.await_resume();
        }
    };

    template <typename Awaitable> auto await_transform(Awaitable&& awaitable) noexcept {
        if constexpr (requires { std::forward<Awaitable>(awaitable).operator co_await(); }) {
            using Inner = decltype(std::forward<Awaitable>(awaitable).operator co_await());
            return Tracked<Inner>{*this, std::forward<Awaitable>(awaitable).operator co_await()};
        } else {
            return Tracked<Awaitable&>{*this, awaitable};
        }
    }

    InitialAwaiter initial_suspend() noexcept { return {*this}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    // The game never throws across a co_await; an exception here is a bug.
    void unhandled_exception() const noexcept { std::terminate(); }
};

template <typename T> struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <typename U> void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
    T take() { return std::move(*value); }
};

template <> struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
    void take() const noexcept {}
};

} // namespace detail

template <typename T> class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    // Destroys the coroutine wherever it is suspended (cancellation).
    void reset() {
        if (!handle_)
            return;
        assert(!handle_.promise().chainRunning() && "a Task destroyed while it runs");
        std::exchange(handle_, {}).destroy();
    }

    // Starts a root task that nobody awaits; it runs until its first suspension.
    void start() {
        if (handle_ && !handle_.done())
            handle_.resume();
    }

    bool done() const { return handle_ && handle_.done(); }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> waiter) noexcept {
            if constexpr (std::is_base_of_v<detail::PromiseBase, Promise>)
                waiter.promise().awaiting = &handle.promise();
            handle.promise().continuation = waiter;
            return handle;
        }
        T await_resume() { return handle.promise().take(); }
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    Handle handle_;
};

namespace detail {
template <typename T> Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
} // namespace detail

} // namespace quorvane
