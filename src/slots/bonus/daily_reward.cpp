#include "slots/bonus/daily_reward.h"

#include "engine/store/key_value_store.h"
#include "engine/time/frame_clock.h"
#include "slots/gui/pop_ups_controller.h"
#include "slots/tween/math_orbel.h"

namespace {
const QString nextRewardDayKey = "nextreward";
const QString waitingRewardDayKey = "rewardday";
} // namespace

void DailyRewardController::onStart() {
    nextRewardDay_ = std::max(0, MathOrbel::saturated(store().whole(nextRewardDayKey)));
    // A reward that came due waits for Collect, however long the player stays away; the next day counts from
    // then.
    if (store().has(waitingRewardDayKey)) {
        rewardDay_ = std::max(0, MathOrbel::saturated(store().whole(waitingRewardDayKey)));
        return;
    }
    if (!GlobalTimer::Exist(timerName)) {
        startNewTimer();
        if (startFromZeroDayReward) {
            SetNextRewardDay(0);
            NextDayTest();
        }
        return;
    }
    const Seconds absence(GlobalTimer::GetTimeSpanSeconds(GlobalTimer::GetLastTick(timerName),
                                                          FrameClock::instance().wallTime()));
    if (absence > period().GetTimeSpan()) {
        SetNextRewardDay(0);
        startNewTimer();
    } else {
        continueTimer();
    }
}

void DailyRewardController::timePassed() {
    NextDayTest();
    Q_EMIT timePassEvent();
}

void DailyRewardController::ApplyReward() {
    if (rewardDay_ == noReward)
        return;
    rewardDay_ = noReward;
    // The next day's timer is in the store before the reward leaves it: a run that ended with neither there
    // would start as a first run.
    startNewTimer();
    store().remove(waitingRewardDayKey);
    store().flush();
}

void DailyRewardController::ResetData() {
    // The running timer too: it would store its ticks again, and give the day's reward at its end.
    stopTimer();
    GlobalTimer::RemoveTimerPrefs(timerName);
    rewardDay_ = noReward;
    store().remove(waitingRewardDayKey);
    SetNextRewardDay(0);
}

void DailyRewardController::NextDayTest() {
    rewardDay_ = nextRewardDay_;
    // Kept at once, as a granted daily spin is: a reward must outlive a crash as well as a restart.
    store().setWhole(waitingRewardDayKey, rewardDay_);
    IncNextRewardDay();
    store().flush();
}

void DailyRewardController::SetNextRewardDay(int day) {
    nextRewardDay_ = day;
    store().setWhole(nextRewardDayKey, day);
}

void DailyRewardController::IncNextRewardDay() {
    SetNextRewardDay(MathOrbel::saturated(qint64{nextRewardDay_} + 1));
}

Task DailyRewardGUIController::watch() {
    co_await waitUntil(DailyRewardController::hasInstance);
    // By then the controller has started, and found any day that ended while the player was away.
    co_await nextFrame();
    if (!showOnlyAtStart)
        connect(&DailyRewardController::Instance(), &DailyTimer::timePassEvent, this,
                [this] { showIfWaiting(); });
    showIfWaiting();
}

void DailyRewardGUIController::showIfWaiting() {
    // Its place in the line, taken once there is something to show. A daily spin's message due at the same
    // start takes its place after it (DailySpinController::announce decides that order).
    if (DailyRewardController::Instance().RewardDay() >= 0)
        startSequence(show(PopUpUtil::takePlace()));
}

Task DailyRewardGUIController::show(PopUpUtil::Place place) {
    co_await wait(Seconds(delay));
    co_await PopUpUtil::turnOf(place);
    PopUpsController::CreateWindow(dailyRewardPUPrefab);
}

void DailyRewardLine::onStart() {
    const DailyRewardController& rewards = DailyRewardController::Instance();
    const int rewDay = rewards.RewardDay();
    if (rewDay < 0)
        return;
    const int days = std::max(controlledDaysCount, 1);
    const int today = rewards.repeatingReward ? rewDay % days : std::min(rewDay, days - 1);
    if (gameDayNumber == today) {
        currentLine = this;
        Q_EMIT startCurrentRewardDayEvent();
    } else if (gameDayNumber < today) {
        Q_EMIT startOldRewardDayEvent();
    } else {
        Q_EMIT startNextRewardDayEvent();
    }
    if (rewards.repeatingReward)
        Q_EMIT updateDayNumberText(QString::number(qint64{rewDay} - today + gameDayNumber + 1));
}

void DailyRewardLine::Apply() {
    if (!DailyRewardController::hasInstance() || DailyRewardController::Instance().RewardDay() < 0)
        return;
    DailyRewardController::Instance().ApplyReward();
    Q_EMIT applyRewardEvent();
}

void DailyRewardLine::CurrentRewardApply() {
    if (auto* line = qobject_cast<DailyRewardLine*>(currentLine))
        line->Apply();
}
