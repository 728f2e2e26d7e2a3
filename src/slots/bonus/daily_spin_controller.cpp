#include "slots/bonus/daily_spin_controller.h"

#include "engine/store/key_value_store.h"
#include "foundation/ui/pop_up_util.h"
#include "slots/gui/pop_ups_controller.h"

namespace {

const QString haveDailySpinKey = "havedailyspin";

} // namespace

bool DailySpinController::HaveDailySpin() {
    return store().whole(haveDailySpinKey) != 0;
}

void DailySpinController::onCreate() {
    if (claimInstance())
        Log::info("Awake: " + node()->name());
}

void DailySpinController::onStart() {
    PopUpsController::SetTextString(timerText, "");
    if (controls)
        controls->freeSpinUsed.add(this, [this] { spinUsed(); });
    if (HaveDailySpin()) {
        startSequence(announce());
        return;
    }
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
    startSequence(announce());
}

Task DailySpinController::announce() {
    // The order of the two is decided here: when the spin and a daily reward are both due as a scene starts,
    // the reward window goes first, and the message once it has closed. Both are found in the scene's first
    // frame; the reward window takes its place in the line in the second (DailyRewardGUIController::watch),
    // and the message two frames after the spin was found.
    co_await nextFrame();
    co_await nextFrame();
    co_await PopUpUtil::turnOf(PopUpUtil::takePlace());
    Q_EMIT timePassEvent();
}

void DailySpinController::SetHaveSpin() {
    if (HaveDailySpin())
        return;
    // Kept at once: a granted spin must outlive a crash as well as a restart.
    store().setWhole(haveDailySpinKey, 1);
    store().flush();
    ResetData();
    stopTimer();
    PopUpsController::SetTextString(timerText, "");
}

// The next free spin played after the grant counts as the daily one, whatever free spins are pending with it.
void DailySpinController::spinUsed() {
    if (!HaveDailySpin())
        return;
    store().remove(haveDailySpinKey);
    store().flush();
    note("start new daily spin timer");
    startNewTimer();
}

void DailySpinController::note(const QString& line) const {
    if (debug)
        Log::info(line);
}
