#pragma once

#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"
#include "slots/bonus/daily_timer.h"

/// Counts down a day, and then says once, for this run of the app, that a daily spin is due.
class DailySpinController : public DailyTimer, public SingleInstance<DailySpinController> {
    Q_OBJECT
    QML_ELEMENT
    /// Only ever cleared.
    SCENE_REF(Label, timerText)
    SCENE_VALUE(bool, debug, false)

public:
    DailySpinController() : DailyTimer("dailySpinTimer") {}

    static bool HaveDailySpin();
    Q_INVOKABLE void SetHaveSpin();
    Q_INVOKABLE void ResetData() { GlobalTimer::RemoveTimerPrefs(timerName); }
    // There is no wheel to open.
    Q_INVOKABLE void OpenSpinGame() {}
    Q_INVOKABLE void CloseSpinGame() {}

private:
    void onCreate() override;
    void onStart() override;
    void timePassed() override;

    void note(const QString& line) const;
};
