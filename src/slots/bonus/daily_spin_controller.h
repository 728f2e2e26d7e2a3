#pragma once

#include "engine/scene/single_instance.h"
#include "engine/ui/label.h"
#include "slots/bonus/daily_timer.h"
#include "slots/controls/slot_controls.h"

/// Counts down a day, and then grants a daily spin. The spin is kept, across visits and restarts, until a
/// spin plays it; the next day's countdown starts then.
class DailySpinController : public DailyTimer, public SingleInstance<DailySpinController> {
    Q_OBJECT
    QML_ELEMENT
    /// Only ever cleared.
    SCENE_REF(Label, timerText)
    /// The panel whose next free spin uses the daily spin.
    SCENE_REF(SlotControls, controls)
    SCENE_VALUE(bool, debug, false)

public:
    DailySpinController() : DailyTimer("dailySpinTimer") {}

    /// A daily spin has been granted and not yet played.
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

    /// Raises the time-passed event, which grants the spin, in its turn among the pop-ups.
    Task announce();
    void spinUsed();
    void note(const QString& line) const;
};
