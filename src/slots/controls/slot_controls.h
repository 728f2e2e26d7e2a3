#pragma once

#include "slots/gui/pop_ups_controller.h"
#include "slots/machine/hold_feature.h"
#include "slots/pays/win_rules.h"
#include "slots/show/jack_pot_show.h"
#include "slots/tween/tween_count.h"

/// The control panel: the bet, the lines, auto and free spins and the jackpot amounts, with their texts.
/// Its scene buttons are those below its node. Every text, button and template may be absent.
class SlotControls : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, saveData, false)
    SCENE_VALUE(int, maxLineBet, 20)
    SCENE_VALUE(int, defLineBet, 20)
    SCENE_VALUE(int, defAutoSpins, 1)
    SCENE_VALUE(int, maxAutoSpins, std::numeric_limits<int>::max())
    SCENE_REF(Button, spinButton)
    SCENE_REF(Button, autoSpinButton)
    SCENE_REF(HoldFeature, hold)

    SCENE_REF_AS(Label, LineBetSumText, lineBetSumText)
    SCENE_REF_AS(Label, TotalBetSumText, totalBetSumText)
    SCENE_REF_AS(Label, LinesCountText, linesCountText)
    SCENE_REF_AS(Label, FreeSpinText, freeSpinText)
    SCENE_REF_AS(Label, FreeSpinCountText, freeSpinCountText)
    SCENE_REF_AS(Label, AutoSpinsCountText, autoSpinsCountText)
    SCENE_REF_AS(Label, InfoText, infoText)
    SCENE_REF_AS(Label, WinAmountText, winAmountText)

    SCENE_REF(JackPotController, jackPotController)
    SCENE_VALUE(int, miniStart, 10)
    SCENE_VALUE(int, maxiStart, 20)
    SCENE_VALUE(int, megaStart, 1000)
    SCENE_REF_AS(Label, MiniJackpotAmountText, miniJackpotAmountText)
    SCENE_REF_AS(Label, MaxiJackpotAmountText, maxiJackpotAmountText)
    SCENE_REF_AS(Label, MegaJackpotAmountText, megaJackpotAmountText)
    SCENE_REF(QQmlComponent, miniJackPotWinPrefab)
    SCENE_REF(QQmlComponent, maxiJackPotWinPrefab)
    SCENE_REF(QQmlComponent, megaJackPotWinPrefab)
    SCENE_REF(QQmlComponent, miniJackPotWinPuPrefab)
    SCENE_REF(QQmlComponent, maxiJackPotWinPuPrefab)
    SCENE_REF(QQmlComponent, megaJackPotWinPuPrefab)

public:
    SCENE_VALUE(bool, autoPlayFreeSpins, true)

    Q_INVOKABLE void LinesPlus_Click() { AddSelectedLinesCount(1, true); }
    Q_INVOKABLE void LinesMinus_Click() { AddSelectedLinesCount(-1, false); }
    Q_INVOKABLE void LineBetPlus_Click() { AddLineBet(lineBetStep); }
    Q_INVOKABLE void LineBetMinus_Click() { AddLineBet(-lineBetStep); }
    Q_INVOKABLE void AutoSpinPlus_Click() { AddAutoSpins(1); }
    Q_INVOKABLE void AutoSpinMinus_Click() { AddAutoSpins(-1); }
    Q_INVOKABLE void MaxBet_Click();
    Q_INVOKABLE void Spin_Click() { spinPressed.raise(); }
    Q_INVOKABLE void AutoSpin_Click();

    void SetControlActivity(bool activity, bool spinActivity);
    /// Writes every text but the win, which counts by itself.
    void Refresh();
    void SetDefaultData();

    int LineBet() const { return lineBet_; }
    void SetLineBet(int bet);
    void AddLineBet(int delta) { SetLineBet(sum(lineBet_, delta)); }
    void SetMaxLineBet() { SetLineBet(maxLineBet); }
    void LoadLineBet() { SetLineBet(defLineBet); }
    int TotalBet() const;
    /// Takes the total bet from the player, who must have it. No spin calls this.
    bool ApplyBet();

    /// How many lines the machine has.
    void setLinesCount(int count) { linesCount_ = count; }
    int SelectedLinesCount() const { return selectedLines_; }
    bool AnyLineSelected() const { return selectedLines_ > 0; }
    void SetSelectedLinesCount(int count, bool burn);
    void AddSelectedLinesCount(int delta, bool burn) {
        SetSelectedLinesCount(sum(selectedLines_, delta), burn);
    }

    bool UseHold() const { return hold && hold->isLive(); }
    int HoldMultipler() const { return UseHold() ? hold->GetMultiplier() : 1; }
    std::vector<bool> heldReels() const { return UseHold() ? hold->GetHoldReels() : std::vector<bool>(); }

    bool Auto() const { return auto_; }
    /// Ends a series that is running; otherwise starts one when it is `wanted`.
    void trySetAuto(bool wanted);
    void ResetAutoSpinsMode();
    int AutoSpinCount() const { return autoSpinCount_; }
    void SetAutoSpinsCount(int count);
    void AddAutoSpins(int delta) { SetAutoSpinsCount(sum(autoSpinCount_, delta)); }
    void LoadAutoSpins() { SetAutoSpinsCount(defAutoSpins); }
    int AutoSpinsCounter() const { return autoSpinsCounter_; }
    void SetAutoSpinsCounter(int count);
    void IncAutoSpinsCounter() { SetAutoSpinsCounter(sum(autoSpinsCounter_, 1)); }

    int FreeSpins() const { return freeSpins_; }
    bool HasFreeSpin() const { return freeSpins_ > 0; }
    void SetFreeSpinsCount(int count);
    Q_INVOKABLE void AddFreeSpins(int delta) { SetFreeSpinsCount(sum(freeSpins_, delta)); }
    void LoadFreeSpins() { SetFreeSpinsCount(0); }
    /// Uses up one free spin, and tells whether there was one.
    bool ApllyFreeSpin();

    int GetJackPotCoins(JackPotType type) const {
        return type == JackPotType::None ? 0 : jackPot(type).amount;
    }
    int jackPotStart(JackPotType type) const { return jackPot(type).start; }
    /// A jackpot never falls below its start amount.
    void SetJackPotCount(int count, JackPotType type);
    void addJackPot(int delta, JackPotType type) { SetJackPotCount(sum(GetJackPotCoins(type), delta), type); }
    /// Stores the start amount, while the board goes on showing the won one.
    void resetStoredJackPot(JackPotType type) { save(jackPot(type).key, jackPot(type).start); }
    void JPWinShow(int coins, JackPotType type);
    void JPWinCancel();

    int MiniJackPot() const { return GetJackPotCoins(JackPotType::Mini); }
    void SetMiniJackPotCount(int count) { SetJackPotCount(count, JackPotType::Mini); }
    void AddMiniJackPot(int delta) { addJackPot(delta, JackPotType::Mini); }
    int MaxiJackPot() const { return GetJackPotCoins(JackPotType::Maxi); }
    void SetMaxiJackPotCount(int count) { SetJackPotCount(count, JackPotType::Maxi); }
    void AddMaxiJackPot(int delta) { addJackPot(delta, JackPotType::Maxi); }
    int MegaJackPot() const { return GetJackPotCoins(JackPotType::Mega); }
    void SetMegaJackPotCount(int count) { SetJackPotCount(count, JackPotType::Mega); }
    void AddMegaJackPot(int delta) { addJackPot(delta, JackPotType::Mega); }

    Event<int> ChangeTotalBetEvent, ChangeLineBetEvent, ChangeFreeSpinsEvent, ChangeAutoSpinsEvent;
    Event<int> ChangeMiniJackPotEvent, ChangeMaxiJackPotEvent, ChangeMegaJackPotEvent;
    /// The count, and whether new lines burn.
    Event<int, bool> ChangeSelectedLinesEvent;
    /// The spins made, and the length of the series.
    Event<int, int> ChangeAutoSpinsCounterEvent;
    Event<bool> ChangeAutoStateEvent;
    /// A spin has taken one of the pending free spins.
    Event<> freeSpinUsed;

    // What the panel asks of the machine and of its lines.
    Event<> spinPressed, allLinesWanted;
    Event<bool> activityChanged;

private:
    static constexpr int lineBetStep = 5;

    struct JackPot {
        QString key;
        int start = 0;
        Ref<Label> text{};
        Event<int>* changed = nullptr;
        Ref<QQmlComponent> effectPrefab{}, popUpPrefab{};
        int amount = 0;
        Ref<Node> effect{};
        Ref<PopUpsController> popUp{};
    };

    void onStart() override;

    static int sum(int a, int b) { return MathOrbel::saturated(qint64{a} + b); }
    static QString keyOf(const QString& suffix);
    void save(const QString& key, int value) const;
    void countWinsInto(Label* text, std::optional<TweenIntValue>& counter);
    void announceTotalBet();
    void startAuto();

    void loadJackPots();
    JackPot& jackPot(JackPotType type) { return jackPots_.at(static_cast<int>(type) - 1); }
    const JackPot& jackPot(JackPotType type) const { return jackPots_.at(static_cast<int>(type) - 1); }

    int lineBet_ = 0;
    int linesCount_ = 0;
    int selectedLines_ = 0;
    int freeSpins_ = 0;
    int autoSpinCount_ = 0;
    int autoSpinsCounter_ = 0;
    bool auto_ = false;
    std::array<JackPot, allJackPots.size()> jackPots_;
    std::optional<TweenIntValue> winCounter_, infoCounter_;
};
