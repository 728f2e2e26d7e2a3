#pragma once

#include "engine/core/event.h"
#include "engine/scene/single_instance.h"
#include "slots/bonus/time_parts.h"

/// A countdown on the frame clock, in seconds. It begins paused, and is not stored.
class SessionTimer {
public:
    explicit SessionTimer(double seconds) : InitTime(seconds) {}

    void Update(double time);
    void Start() { pause = false; }
    void Pause() { pause = true; }
    void Restart();
    void AddTimeSpan(Seconds span) { InitTime += span.count(); }

    bool IsTimePassed() const { return passedTime >= InitTime; }
    TimeParts GetPassedTime() const { return TimeParts::of(Seconds(passedTimeOld)); }
    TimeParts GetRestTime() const { return TimeParts::of(Seconds(InitTime - passedTimeOld)); }

    Event<double> TickPassedFullSecondsEvent, TickRestFullSecondsEvent;
    Event<TimeParts> TickPassedDaysHourMinSecEvent, TickRestDaysHourMinSecEvent;
    Event<> TimePassedEvent;

private:
    void tick();

    double InitTime;
    double passedTime = 0;
    /// The whole seconds that have been reported.
    double passedTimeOld = 0;
    std::optional<double> lastTime;
    bool pause = true;
};

/// A `SessionTimer` in a scene.
class SessionLocalTimer : public Component, public SingleInstance<SessionLocalTimer> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, seconds, 20)
    SCENE_VALUE(bool, autoRestart, true)
    SCENE_VALUE(bool, autoStart, true)
    /// Keeps its node across scenes.
    SCENE_VALUE(bool, dontDestroy, true)
    SCENE_VALUE(bool, singleTon, true)
    SCENE_VALUE(bool, debugTime, true)

public:
    Q_INVOKABLE void StartTimer() { timer.Start(); }
    Q_INVOKABLE void PauseTimer() { timer.Pause(); }
    Q_INVOKABLE void RestartTimer() { timer.Restart(); }

    /// For its tick events.
    SessionTimer timer{0};

Q_SIGNALS:
    void timePassedEvent();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void logTicks();
};
