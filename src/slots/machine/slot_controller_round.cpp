/*
 * Plays a round as one sequence: begin, spin, search for wins, pay or close a lost spin, show the
 * wins, and perhaps start the next round. slotsRunned blocks new rounds from beginRound until the
 * pay is settled; it is cleared before the win show, so a press can cut the show short.
 * jackPotType, jackPotWinCoins and playFreeSpins carry results from one step to the next. Steps
 * that may open windows are followed by a wait for the pop-ups to go.
 */
#include "slots/machine/slot_controller.h"

#include "slots/controls/slot_player.h"
#include "slots/gui/gui_controller.h"
#include "slots/sound/sound_master.h"
#include "slots/tween/math_orbel.h"

namespace {

constexpr Seconds popUpLook = 0.1s;
constexpr Seconds showLook = 0.2s;
constexpr Seconds jackPotShowInSeries = 5s;
constexpr Seconds jackPotShowByHand = 3s;
constexpr double bigWinShowTime = 3;
constexpr double freeSpinSoundDelay = 1.5;

SoundMaster& MSound() {
    return SoundMaster::Instance();
}

SlotPlayer& MPlayer() {
    return SlotPlayer::Instance();
}

GuiController& MGUI() {
    return GuiController::Instance();
}

Task waitForPopUps() {
    while (!MGUI().HasNoPopUp())
        co_await wait(popUpLook);
}

/// Starts a step and looks at intervals whether it has finished.
Task finish(TweenStep step) {
    // Shared with the callback, which may still be called after round_.stop() has ended this wait.
    const auto finished = std::make_shared<bool>(false);
    step([finished] { *finished = true; });
    while (!*finished)
        co_await wait(showLook);
}

// Each multiplication is done in 64 bits and brought back to int before the next, since three
// large ints could overflow even 64 bits. 50 coins, multiplier 3 and line bet 2 give 300.
int product(int amount, int multiplier, int lineBet) {
    return MathOrbel::saturated(qint64{MathOrbel::saturated(qint64{amount} * multiplier)} * lineBet);
}

} // namespace

void SlotController::SpinPress() {
    // Raised even when RunSlots then ignores the press.
    SpinPressEvent.raise();
    guarded([this] { RunSlots(); });
}

void SlotController::RunSlots() {
    if (slotsRunned || !rng)
        return;
    // The old sequence stops before its effects are cleared, so it can't go on beside the new
    // round.
    round_.stop();
    winController->WinEffectsShow(false, false);
    winController->WinShowCancel();
    winController->ResetLineWinning();
    controls->JPWinCancel();
    round_ = startSequence(RunSlotsAsync());
}

Task SlotController::RunSlotsAsync() {
    beginRound();
    co_await spinReels();
    EndSpinEvent.raise();
    BeginWinCalcEvent.raise();

    winController->SearchWinSymbols();
    // Jackpots grow on every spin, won or lost, and before payJackPot asks for the coins.
    IncreaseJackPots();
    bool lineWin = false;
    bool scatterWin = false;
    // Also fills jackPotType, which payJackPot reads.
    if (winController->HasAnyWinn(lineWin, scatterWin, jackPotType)) {
        co_await payWins();
        co_await showWins();
    } else {
        endLosingSpin();
    }

    co_await waitForPopUps();
    // The counter already includes this round, because beginRound raised it.
    if (controls->Auto() && controls->AutoSpinsCounter() >= controls->AutoSpinCount())
        controls->ResetAutoSpinsMode();
    // Must stay last: RunSlots stops and replaces round_, the sequence that is running here.
    if (controls->Auto() || playFreeSpins)
        RunSlots();
}

void SlotController::beginRound() {
    slotsRunned = true;
    StartSpinEvent.raise();
    jackPotType = JackPotType::None;
    jackPotWinCoins = 0;
    controls->ApllyFreeSpin();
    if (controls->Auto())
        controls->IncAutoSpinsCounter();
    Log::info("Spins count from game start: " + QString::number(++spinCount));

    MPlayer().SetWinCoinsCount(0);
    SetInputActivity(false);
    winController->HideAllLines();
}

Task SlotController::spinReels() {
    MSound().StopAllClip(false);
    MSound().PlayClip(0, true, spinSound);
    return finish([this](Callback done) {
        RotateSlots([this, done] {
            MSound().StopClips(spinSound);
            done();
        });
    });
}

void SlotController::endLosingSpin() {
    MSound().PlayClip(0, looseSound);
    MPlayer().AddLevelProgress(loseSpinLevelProgress);
    // Set before the input opens, and read at the end of RunSlotsAsync to decide on another round.
    playFreeSpins = controls->autoPlayFreeSpins && controls->HasFreeSpin();
    slotsRunned = false;
    SetInputActivity(true);
    MSound().PlayCurrentMusic();
}

Task SlotController::payWins() {
    winController->WinEffectsShow(winLineFlashing == WinLineFlashing::All, winSymbolParticles);
    co_await waitForPopUps();
    // The jackpot goes before the coins, because payCoins adds it to the win total on display.
    co_await payJackPot();
    const int winCoins = co_await payCoins();
    awardFreeSpins(winCoins > 0 || jackPotWinCoins > 0);

    winController->StartScatterEvent();
    EndWinCalcEvent.raise();
    co_await waitForPopUps();
    MPlayer().AddLevelProgress(winSpinLevelProgress);
    winController->StartLineEvents();
    co_await waitForPopUps();

    slotsRunned = false;
    // When free spins follow by themselves, the controls stay locked until the last of them.
    if (!playFreeSpins)
        SetInputActivity(true);
    MSound().PlayCurrentMusic();
}

Task SlotController::payJackPot() {
    jackPotWinCoins = controls->GetJackPotCoins(jackPotType);
    if (jackPotWinCoins <= 0)
        co_return;
    // First, so that the reset reaches the disk in the same save as the coins.
    controls->resetStoredJackPot(jackPotType);
    MPlayer().SetWinCoinsCount(jackPotWinCoins);
    MPlayer().AddCoins(jackPotWinCoins);
    controls->JPWinShow(jackPotWinCoins, jackPotType);

    // In a series the jackpot show is taken down after its time. After a spin by hand it stays up,
    // and the next RunSlots cancels it.
    if (controls->HasFreeSpin() || controls->Auto()) {
        co_await wait(jackPotShowInSeries);
        controls->JPWinCancel();
    } else {
        co_await wait(jackPotShowByHand);
    }
    controls->SetJackPotCount(0, jackPotType);
}

Async<int> SlotController::payCoins() {
    const int winCoins = product(winController->GetWinCoins(), winController->GetPayMultiplier(),
                                 useLineBetMultiplier ? controls->LineBet() : 1);
    // The display shows jackpot and coins together, but the jackpot has been credited already.
    // With a jackpot of 1000 and 300 coins it shows 1300, and 300 are added.
    MPlayer().SetWinCoinsCount(MathOrbel::saturated(qint64{jackPotWinCoins} + winCoins));
    MPlayer().AddCoins(winCoins);
    if (winCoins <= 0)
        co_return 0;

    // A win equal to minWin already gets the big win window, which then takes the place of the
    // coin sound. The jackpot doesn't count towards it.
    if (winCoins < MPlayer().minWin || !MPlayer().useBigWinCongratulation) {
        MSound().PlayClip(0, winCoinsSound);
    } else {
        co_await waitForPopUps();
        MGUI().ShowMessage(BigWinPrefab, "", QString::number(winCoins), bigWinShowTime);
    }
    co_return winCoins;
}

void SlotController::awardFreeSpins(bool afterCoins) {
    const int winSpins = product(winController->GetWinSpins(), winController->GetFreeSpinsMultiplier(),
                                 useLineBetFreeSpinMultiplier ? controls->LineBet() : 1);
    // Delayed after a coin or jackpot win, so that the two sounds don't start together.
    if (winSpins > 0)
        MSound().PlayClip(afterCoins ? freeSpinSoundDelay : 0, winFreeSpinSound);
    controls->AddFreeSpins(winSpins);
    // Asked after AddFreeSpins, so that spins won just now count too.
    playFreeSpins = controls->autoPlayFreeSpins && controls->HasFreeSpin();
}

Task SlotController::showWins() {
    return finish([this](Callback done) {
        const auto logLine = [](const WinData& win) { Log::info("lineWin : " + win.ToString()); };
        winController->WinSymbolShow(winLineFlashing, {.lineWin = logLine, .complete = std::move(done)});
    });
}
