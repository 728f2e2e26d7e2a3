/*
 * Counts time while the app runs, from clock readings passed in each frame, and keeps nothing in
 * the store. Update turns the readings into steps, raises ticks on whole seconds and pauses itself
 * at the end. The component sets the length, connects the handlers and feeds in the frame clock.
 */
#include "slots/bonus/session_timer.h"

#include "engine/time/frame_clock.h"
#include "slots/text/scene_helpers.h"

void SessionTimer::Update(double time) {
    // The first update ticks before any time is counted, so listeners get the starting values.
    if (!lastTime)
        tick();
    // The first call has no earlier reading and gives 0; readings of 10 and then 10.5 give 0.5.
    // The reading is stored even while paused, so that a pause is not counted on resuming.
    const double delta = time - std::exchange(lastTime, time).value_or(time);
    if (pause)
        return;
    passedTime += delta;
    if (passedTime - passedTimeOld >= 1) {
        // Rounded down to keep ticks on whole seconds: a tick at 1.3 stores 1, and the next is due
        // at 2. A jump from 1 to 4.2 gives a single tick, with 4.
        passedTimeOld = std::floor(passedTime);
        tick();
    }
    if (IsTimePassed()) {
        // Paused before the event, so that a handler's Restart is not undone.
        Pause();
        TimePassedEvent.raise();
    }
}

void SessionTimer::Restart() {
    // Time beyond the end is dropped, not carried into the next round.
    passedTime = passedTimeOld = 0;
    Start();
}

void SessionTimer::tick() {
    TickPassedFullSecondsEvent.raise(passedTimeOld);
    TickRestFullSecondsEvent.raise(InitTime - passedTimeOld);
    TickPassedDaysHourMinSecEvent.raise(GetPassedTime());
    TickRestDaysHourMinSecEvent.raise(GetRestTime());
}

void SessionLocalTimer::onCreate() {
    if (singleTon && !claimInstance())
        return;
    timer.AddTimeSpan(Seconds(std::max(seconds, 0.0)));
    if (debugTime)
        logTicks();
    timer.TimePassedEvent.add(this, [this] {
        // Restarted before the signal, so its receivers find the new round already begun.
        if (autoRestart)
            timer.Restart();
        Q_EMIT timePassedEvent();
    });
}

void SessionLocalTimer::logTicks() {
    const auto logSeconds = [](QString title) {
        return [title](double value) { Log::info(title + QString::number(value)); };
    };
    const auto logParts = [](QString title) {
        return [title](TimeParts time) {
            Log::info(title + QString::asprintf("%d ;hours: %d ;minutes: %d ;seconds: %g", time.days,
                                                time.hours, time.minutes, time.seconds));
        };
    };
    timer.TickPassedFullSecondsEvent.add(this, logSeconds("Passed full seconds: "));
    timer.TickRestFullSecondsEvent.add(this, logSeconds("Rest seconds: "));
    timer.TickPassedDaysHourMinSecEvent.add(this, logParts("Passed days: "));
    timer.TickRestDaysHourMinSecEvent.add(this, logParts("Rest days: "));
    timer.TimePassedEvent.add(this, [] { Log::info("Time full passed"); });
}

void SessionLocalTimer::onStart() {
    if (dontDestroy)
        DontDestroyObj::keep(*node());
    if (autoStart && !timer.IsTimePassed())
        timer.Start();
}

void SessionLocalTimer::onUpdate() {
    timer.Update(FrameClock::instance().now().count());
}
