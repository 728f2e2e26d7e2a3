#pragma once

#include "engine/time/seconds.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

/// One running task together with the tasks that it awaits. It is suspended at one place at a time.
class Strand : public std::enable_shared_from_this<Strand> {
public:
    explicit Strand(std::coroutine_handle<> root) : root_(root) {}
    ~Strand();
    Strand(const Strand&) = delete;
    Strand& operator=(const Strand&) = delete;

    void resume(std::coroutine_handle<> place);
    /// Ends the task where it waits. A task that stops itself runs on to its next suspension.
    void stop();
    bool isLive() const { return root_ && !stopped_; }

private:
    std::coroutine_handle<> root_;
    bool running_ = false;
    bool stopped_ = false;
};

/// What an awaitable keeps in order to wake a task. It does nothing once the task has been stopped.
class Waker {
public:
    Waker() = default;
    template <class Promise>
    explicit Waker(std::coroutine_handle<Promise> place) : strand_(place.promise().strand), place_(place) {}

    void wake() const {
        if (const auto strand = strand_.lock())
            strand->resume(place_);
    }
    bool isLive() const {
        const auto strand = strand_.lock();
        return strand && strand->isLive();
    }

private:
    std::weak_ptr<Strand> strand_;
    std::coroutine_handle<> place_;
};

namespace detail {

struct PromiseBase {
    std::weak_ptr<Strand> strand;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
            return done.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
};

template <class T>
struct PromiseResult : PromiseBase {
    std::optional<T> result;
    void return_value(T value) { result = std::move(value); }
    T take() { return std::move(result).value(); }
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
    void take() {}
};

} // namespace detail

/// A coroutine that yields a `T`. It does nothing until it is awaited or started in a `TaskScope`.
/// It outlives the call that made it, so it takes its arguments by value and is never a capturing lambda.
template <class T>
class [[nodiscard]] Async {
public:
    struct promise_type : detail::PromiseResult<T> {
        Async get_return_object() { return Async(Handle::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Async(Async&& other) noexcept : handle_(other.release()) {}
    Async& operator=(Async&&) = delete;
    ~Async() {
        if (handle_)
            handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        handle_.promise().strand = caller.promise().strand;
        handle_.promise().caller = caller;
        return handle_;
    }
    T await_resume() {
        if (handle_.promise().failure)
            std::rethrow_exception(handle_.promise().failure);
        return handle_.promise().take();
    }

private:
    explicit Async(Handle handle) : handle_(handle) {}
    Handle handle_;
};

using Task = Async<void>;

/// A started task, for asking after it or stopping it. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(const std::shared_ptr<Strand>& strand) : strand_(strand) {}

    bool isRunning() const;
    void stop();

private:
    std::weak_ptr<Strand> strand_;
};

/// Owns running tasks and stops them when it goes. A failure ends its task and is logged.
class TaskScope {
public:
    TaskScope() = default;
    ~TaskScope() { stopAll(); }
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    /// Runs the task at once, up to its first suspension.
    TaskHandle start(Task task);
    void stopAll();
    /// How many of its tasks have neither ended nor been stopped.
    int running() const;

private:
    std::vector<std::shared_ptr<Strand>> strands_;
};

/// A value that a callback will deliver and one task awaits. Copies share the value.
template <class T>
class Future {
public:
    void complete(T value) const {
        state_->value = std::move(value);
        std::exchange(state_->waker, {}).wake();
    }

    bool await_ready() const { return state_->value.has_value(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> place) const {
        state_->waker = Waker(place);
    }
    T await_resume() const { return std::move(state_->value).value(); }

private:
    struct State {
        std::optional<T> value;
        Waker waker;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// Suspends a task for a span of the frame clock, and for one frame at least.
struct [[nodiscard]] Wait : std::suspend_always {
    Seconds duration;

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> place) const {
        schedule(Waker(place));
    }
    void schedule(Waker waker) const;
};

inline Wait wait(Seconds duration) {
    return {{}, duration};
}

inline Wait nextFrame() {
    return wait(Seconds::zero());
}

/// Asks once a frame, beginning at once.
Task waitUntil(std::function<bool()> condition);

Task after(Seconds delay, std::function<void()> action);
