#pragma once

#include "slots/controls/menu_controllers.h"
#include "slots/controls/slot_controls.h"
#include "slots/machine/rng.h"
#include "slots/pays/pay_entries.h"
#include "slots/pays/win_controller.h"

/// The machine of a slot scene: builds the reels that lie below its node, and runs the spin round from the
/// press of the button to the end of the win show. A spin takes no coins; only wins are added.
class SlotController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SlotMenuController, menuController)
    SCENE_REF(QQmlComponent, tilePrefab)
    SCENE_VALUE(int, slotTilesCount, 30)
    SCENE_REF(QQmlComponent, particlesStars)
    SCENE_REF_AS(QQmlComponent, BigWinPrefab, bigWinPrefab)

    SCENE_LIST(PayLineEntry, payTable)
    SCENE_LIST(ScatterPayEntry, scatterPayTable)
    SCENE_VALUE(int, scatter_id, -1)
    SCENE_VALUE(int, wild_id, -1)
    SCENE_VALUE(bool, useWild, false)
    SCENE_VALUE(bool, useScatter, false)
    SCENE_VALUE(bool, useWildInFirstPosition, false)

    SCENE_VALUE(QString, spinSound, {})
    SCENE_VALUE(QString, looseSound, {})
    SCENE_VALUE(QString, winCoinsSound, {})
    SCENE_VALUE(QString, winFreeSpinSound, {})

    SCENE_VALUE(Eases::EaseAnim, inRotType, EaseAnim::EaseLinear)
    SCENE_VALUE(double, inRotTime, 0.3)
    SCENE_VALUE(double, inRotAngle, 7)
    SCENE_VALUE(Eases::EaseAnim, mainRotateType, EaseAnim::EaseLinear)
    SCENE_VALUE(double, mainRotateTime, 5)
    SCENE_VALUE(Eases::EaseAnim, outRotType, EaseAnim::EaseLinear)
    SCENE_VALUE(double, outRotTime, 0.3)
    SCENE_VALUE(double, outRotAngle, 7)

    SCENE_VALUE(LineShow::WinLineFlashing, winLineFlashing, WinLineFlashing::Sequenced)
    SCENE_VALUE(bool, winSymbolParticles, true)
    SCENE_VALUE(double, loseSpinLevelProgress, 0.5)
    SCENE_VALUE(double, winSpinLevelProgress, 2)

    SCENE_VALUE(int, jp_symbol_id, -1)
    SCENE_VALUE(bool, useMiniJacPot, false)
    SCENE_VALUE(int, miniJackPotCount, 7)
    SCENE_VALUE(bool, useMaxiJacPot, false)
    SCENE_VALUE(int, maxiJackPotCount, 9)
    SCENE_VALUE(bool, useMegaJacPot, false)
    SCENE_VALUE(int, megaJackPotCount, 10)
    SCENE_VALUE(JackPots::JackPotIncType, jackPotIncType, JackPotIncType::Const)
    SCENE_VALUE(int, jackPotIncValue, 1)

    /// Logs the coming window before each spin.
    SCENE_VALUE(bool, debugPredictSymbols, false)

public:
    SCENE_REF(SlotControls, controls)
    SCENE_REF(WinController, winController)
    SCENE_LIST(SlotIcon, slotIcons)
    SCENE_LIST(WinEffect, winSymbolBehaviors)
    SCENE_REF(Node, topJumpTarget)
    SCENE_REF(Node, bottomJumpTarget)
    SCENE_VALUE(bool, useLineBetMultiplier, true)
    SCENE_VALUE(bool, useLineBetFreeSpinMultiplier, true)

    /// The machine of the running scene.
    static inline Ref<SlotController> CurrentSlot;

    Q_INVOKABLE void SpinPress();
    /// Does nothing during a spin. During a win show it ends that round and starts the next.
    void RunSlots();
    void SetInputActivity(bool activity);
    void IncreaseJackPots();

    bool isSpinning() const { return slotsRunned; }
    const RefList<SlotGroupBehavior>& reels() const { return slotGroupsBeh; }
    PayTable writtenPayTable() const;
    /// The machine's rules with this pay table.
    WinRules rulesFor(const PayTable& table) const;
    /// What each spin adds to a jackpot.
    int jackPotGrowth(JackPotType type) const;

    Event<> SpinPressEvent, StartSpinEvent, EndSpinEvent, BeginWinCalcEvent, EndWinCalcEvent;
    /// For listeners; the round does not raise these two.
    Event<> StartFreeGamesEvent, EndFreeGamesEvent;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    JackPotRule jackPotRule() const;
    void RotateSlots(Callback done);
    void logComingWindow(const std::vector<int>& stops) const;

    Task RunSlotsAsync();
    void beginRound();
    Task spinReels();
    void endLosingSpin();
    Task payWins();
    Task payJackPot();
    Async<int> payCoins();
    void awardFreeSpins(bool afterCoins);
    Task showWins();

    RefList<SlotGroupBehavior> slotGroupsBeh;
    std::optional<RNG> rng;
    TaskHandle round_;
    unsigned spinCount = 0;
    bool slotsRunned = false;
    bool playFreeSpins = false;
    JackPotType jackPotType = JackPotType::None;
    int jackPotWinCoins = 0;
};
