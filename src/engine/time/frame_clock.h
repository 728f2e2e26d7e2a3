#pragma once

#include "engine/core/ambient.h"
#include "engine/time/task.h"

#include <QDateTime>

/// The one clock of the game. It moves only when a frame is stepped, and wakes the tasks that wait on it.
class FrameClock : public Ambient<FrameClock> {
public:
    Seconds now() const { return now_; }
    /// The length of the frame that is being stepped.
    Seconds delta() const { return delta_; }

    /// The date and time of day, in UTC: the system's, unless it has been pinned.
    QDateTime wallTime() const;
    /// Makes the wall time `time` now, and lets it follow the frame clock from here on.
    void pinWallTime(const QDateTime& time);

    void wakeAfter(Seconds duration, Waker waker);

    void advance(Seconds delta);
    void wakeDueTasks();

private:
    struct Sleeper {
        Seconds deadline;
        Waker waker;
    };

    Seconds now_{};
    Seconds delta_{};
    QDateTime pinnedWallTime_;
    Seconds pinnedAt_{};
    std::vector<Sleeper> sleepers_;
    std::vector<Sleeper> dueThisFrame_;
};
