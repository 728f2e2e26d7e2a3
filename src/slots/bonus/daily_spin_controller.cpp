#include "slots/bonus/daily_spin_controller.h"

#include "slots/controls/run_memory.h"
#include "slots/gui/pop_ups_controller.h"

bool DailySpinController::HaveDailySpin() {
    return RunMemory::get().HaveDailySpin;
}

void DailySpinController::onCreate() {
    if (claimInstance())
        Log::info("Awake: " + node()->name());
}

void DailySpinController::onStart() {
    PopUpsController::SetTextString(timerText, "");
    if (HaveDailySpin())
        return;
    if (GlobalTimer::Exist(timerName)) {
        note("start existing daily spin timer");
        continueTimer();
    } else {
        note("timer not exist: " + timerName);
        note("start new daily spin timer");
        startNewTimer();
    }
}

void DailySpinController::timePassed() {
    SetHaveSpin();
    Log::info("time passed daily spin");
    note("daily spin timer time passed, have daily spin");
    Q_EMIT timePassEvent();
}

void DailySpinController::SetHaveSpin() {
    if (std::exchange(RunMemory::get().HaveDailySpin, true))
        return;
    ResetData();
    stopTimer();
    PopUpsController::SetTextString(timerText, "");
}

void DailySpinController::note(const QString& line) const {
    if (debug)
        Log::info(line);
}
