#pragma once

#include "engine/core/event.h"
#include "engine/scene/single_instance.h"
#include "foundation/text/money.h"

/// The player of a slot scene: a level of its own, and coins that are the app's stored "wallet" itself.
class SlotPlayer : public Component, public SingleInstance<SlotPlayer> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, saveData, false)
    SCENE_VALUE(QString, saveCoinsKey, "orbel_slot_coins")
    SCENE_VALUE(QString, saveLevelKey, "orbel_slot_level")
    SCENE_VALUE(QString, saveLevelProgressKey, "orbel_slot_level_progress")

public:
    static constexpr double progressPerLevel = 100;

    SCENE_VALUE(bool, useLevelUpReward, true)
    SCENE_VALUE(int, levelUpReward, 3000)
    SCENE_VALUE(bool, useBigWinCongratulation, true)
    /// The least win that gets the big-win message.
    SCENE_VALUE(int, minWin, 5000)

    /// The wallet to the nearest whole number, a half going to the even one.
    qint64 Coins() const;
    void SetCoinsCount(qint64 count, bool raise = true) { setWallet(Money::fromWhole(count), raise); }
    /// Adds to the exact amount, so the wallet keeps its fraction.
    Q_INVOKABLE void AddCoins(int delta);
    /// Goes back to the balance with which the scene was opened.
    void SetDefaultData() { setWallet(defCoinsCount, true); }
    bool HasMoneyForBet(int bet) const { return bet <= Coins(); }

    /// The win of the current spin, as it is shown.
    int WinCoins() const { return winCoins_; }
    void SetWinCoinsCount(int count);
    void AddWinCoins(int delta);
    void TakeWin();

    int Level() const { return level_; }
    void SetLevel(int level, bool raise);
    void AddLevel(int delta);
    double LevelProgress() const { return levelProgress_; }
    /// What lies above the whole levels is dropped.
    void SetLevelProgress(double progress, bool raise = true);
    void AddLevelProgress(double delta) { SetLevelProgress(levelProgress_ + delta); }
    qint64 rewardFor(int levels) const { return std::max(qint64{0}, qint64{levelUpReward} * levels); }

    Event<qint64> ChangeCoinsEvent, LoadCoinsEvent;
    Event<int> ChangeWinCoinsEvent, LoadLevelEvent;
    Event<double> ChangeLevelProgressEvent, LoadLevelProgressEvent;
    /// The level, its reward, and whether that is to be paid.
    Event<int, qint64, bool> ChangeLevelEvent;

private:
    void onCreate() override { claimInstance(); }
    void onStart() override;

    void setWallet(Money amount, bool raise);

    Money defCoinsCount;
    int winCoins_ = 0;
    int level_ = 0;
    double levelProgress_ = 0;
};

/// An amount as the slot games show it: grouped by thousands, with at least two digits.
QString coinsText(qint64 coins);
/// The same, but "0" for nothing.
QString coinsTextOrZero(qint64 coins);
QString GetMoneyName(int count);
