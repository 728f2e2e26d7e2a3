/*
 * Adds up frame lengths into game time and wakes waiting tasks in two steps: advance() picks out
 * those that are due, and wakeDueTasks() then runs them.
 */
#include "engine/time/frame_clock.h"

QDateTime FrameClock::wallTime() const {
    if (!pinnedWallTime_.isValid())
        return QDateTime::currentDateTimeUtc();
    // Pinned to 12:00:00 when now_ was 10 s, it reads 12:00:05 once now_ is 15 s.
    return pinnedWallTime_.addMSecs(std::chrono::round<std::chrono::milliseconds>(now_ - pinnedAt_).count());
}

void FrameClock::pinWallTime(const QDateTime& time) {
    pinnedWallTime_ = time.toUTC();
    pinnedAt_ = now_;
}

void FrameClock::wakeAfter(Seconds duration, Waker waker) {
    sleepers_.push_back({now_ + duration, std::move(waker)});
}

void FrameClock::advance(Seconds delta) {
    delta_ = delta;
    now_ += delta;

    // Chosen before anything runs, so that a wait begun in this frame cannot also end in it.
    std::erase_if(sleepers_, [this](const Sleeper& sleeper) {
        const bool due = sleeper.deadline <= now_ + clockTolerance;
        if (due)
            dueThisFrame_.push_back(sleeper);
        // A sleeper whose task has ended is dropped at once, not kept until its deadline.
        return due || !sleeper.waker.isLive();
    });
}

void FrameClock::wakeDueTasks() {
    for (const Sleeper& sleeper : std::exchange(dueThisFrame_, {}))
        sleeper.waker.wake();
}
