#pragma once

#include "engine/scene/single_instance.h"
#include "foundation/ui/pop_up_util.h"
#include "slots/bonus/daily_timer.h"
#include "slots/gui/pop_ups_controller.h"

#include <QQmlComponent>

/// Counts the days of a streak: one for each period that ends, for as long as no absence is longer than one.
/// A reward that came due is kept, across visits and restarts, until it is collected; the next period starts
/// then.
class DailyRewardController : public DailyTimer, public SingleInstance<DailyRewardController> {
    Q_OBJECT
    QML_ELEMENT
    /// The first visit gives the first day's reward at once.
    SCENE_VALUE(bool, startFromZeroDayReward, false)

public:
    static constexpr int noReward = -1;

    /// After the last row the rewards begin again; otherwise the last one repeats.
    SCENE_VALUE(bool, repeatingReward, true)

    DailyRewardController() : DailyTimer("dailyreward") {}

    /// The day, from 0, whose reward is waiting.
    int RewardDay() const { return rewardDay_; }
    int NextRewardDay() const { return nextRewardDay_; }

    Q_INVOKABLE void ApplyReward();
    Q_INVOKABLE void ResetData();
    Q_INVOKABLE void NextDayTest();
    void SetNextRewardDay(int day);
    void IncNextRewardDay();

private:
    void onCreate() override { claimInstance(); }
    void onStart() override;
    void timePassed() override;

    int rewardDay_ = noReward;
    int nextRewardDay_ = 0;
};

/// Opens the reward window when a reward is waiting.
class DailyRewardGUIController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, dailyRewardPUPrefab)
    SCENE_VALUE(double, delay, 0)
    /// A day that ends in the middle of a visit opens nothing.
    SCENE_VALUE(bool, showOnlyAtStart, true)

private:
    void onStart() override { startSequence(watch()); }

    /// Holds no place among the pop-ups that open by themselves while it waits: a scene may have no reward
    /// controller.
    Task watch();
    void showIfWaiting();
    Task show(PopUpUtil::Place place);
};

/// One day of the reward window. What it pays is bound to `applyRewardEvent`.
class DailyRewardLine : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// From 0.
    SCENE_VALUE(int, gameDayNumber, 0)
    SCENE_VALUE(int, controlledDaysCount, 7)

public:
    Q_INVOKABLE void Apply();
    /// Applies the row of the current day.
    Q_INVOKABLE static void CurrentRewardApply();

Q_SIGNALS:
    void startCurrentRewardDayEvent();
    void startOldRewardDayEvent();
    void startNextRewardDayEvent();
    void applyRewardEvent();
    void updateDayNumberText(const QString& day);

private:
    void onStart() override;

    static inline QPointer<Component> currentLine;
};
