/*
 * Runs coroutines as strands that a TaskScope holds and can stop. start() wraps the task so that a
 * standard exception goes to guarded(), then runs it at once up to its first suspension. The
 * coroutine is destroyed when it finishes, is stopped, or loses its strand.
 */
#include "engine/time/task.h"

#include "engine/core/failure.h"
#include "engine/time/frame_clock.h"

namespace {

Task loggingFailure(Task task) {
    try {
        co_await task;
    } catch (const std::exception&) {
        // Rethrows the exception being handled, so that guarded() can catch it.
        guarded([] { throw; });
    }
}

} // namespace

Strand::~Strand() {
    if (root_)
        root_.destroy();
}

void Strand::resume(std::coroutine_handle<> place) {
    if (!isLive())
        return;
    // The resumed code may make its scope drop this strand; the extra reference keeps the members
    // below valid.
    const auto keepAlive = shared_from_this();
    running_ = true;
    place.resume();
    running_ = false;
    if (stopped_ || root_.done())
        stop();
}

void Strand::stop() {
    stopped_ = true;
    // A running coroutine must not be destroyed, so a task that stops itself only sets the flag,
    // and resume() finishes the job once it suspends.
    if (root_ && !running_)
        std::exchange(root_, {}).destroy();
}

bool TaskHandle::isRunning() const {
    const auto strand = strand_.lock();
    return strand && strand->isLive();
}

void TaskHandle::stop() {
    if (const auto strand = strand_.lock())
        strand->stop();
}

TaskHandle TaskScope::start(Task task) {
    std::erase_if(strands_, [](const auto& strand) { return !strand->isLive(); });
    const auto root = loggingFailure(std::move(task)).release();
    const auto strand = std::make_shared<Strand>(root);
    root.promise().strand = strand;
    strands_.push_back(strand);
    strand->resume(root);
    return TaskHandle(strand);
}

void TaskScope::stopAll() {
    // The list is emptied first, so that destructors run by stop() can use this scope without
    // disturbing the loop.
    for (const auto& strand : std::exchange(strands_, {}))
        strand->stop();
}

int TaskScope::running() const {
    return static_cast<int>(
        std::ranges::count_if(strands_, [](const auto& strand) { return strand->isLive(); }));
}

void Wait::schedule(Waker waker) const {
    FrameClock::instance().wakeAfter(duration, std::move(waker));
}

Task waitUntil(std::function<bool()> condition) {
    // A condition that already holds returns without waiting for a frame.
    while (!condition())
        co_await nextFrame();
}

Task after(Seconds delay, std::function<void()> action) {
    co_await wait(delay);
    action();
}
