#pragma once

#include "engine/scene/component.h"
#include "slots/bonus/global_timer.h"

/// What the daily bonuses share: a stored timer that is stepped each frame while it runs.
class DailyTimer : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_VALUE(int, hours, 24)
    SCENE_VALUE(int, minutes, 0)

public:
    bool IsWork() const { return gTimer.has_value(); }
    TimeParts RestTime() const { return gTimer ? gTimer->RestTime() : TimeParts(); }

Q_SIGNALS:
    void timePassEvent();

protected:
    explicit DailyTimer(QString name) : timerName(std::move(name)) {}

    /// The timer has stopped by now.
    virtual void timePassed() = 0;

    TimeParts period() const { return {0, hours, minutes, 0}; }
    void startNewTimer() { gTimer.emplace(timerName, period()); }
    void continueTimer() { gTimer.emplace(timerName); }
    void stopTimer() { gTimer.reset(); }

    const QString timerName;

private:
    void onUpdate() override {
        if (!gTimer)
            return;
        gTimer->Update();
        if (gTimer->IsTimePassed()) {
            stopTimer();
            timePassed();
        }
    }

    std::optional<GlobalTimer> gTimer;
};
