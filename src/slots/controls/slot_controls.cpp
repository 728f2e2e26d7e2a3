/*
 * Holds the state of the control panel and passes it on. Each value has one setter that limits it,
 * stops if nothing changed, and otherwise updates the texts or raises an event; the step buttons
 * and loaders go through these setters. Changes of bet, lines or hold multiplier meet in
 * announceTotalBet. Spinning itself is only requested, through spinPressed, and other objects
 * answer it.
 */
#include "slots/controls/slot_controls.h"

#include "engine/store/key_value_store.h"
#include "foundation/scenes/scene_loader.h"
#include "slots/controls/slot_player.h"
#include "slots/text/sprite_button.h"

namespace {

constexpr double shortestCount = 0.5;
constexpr double longestCount = 2;
constexpr int coinsPerSecond = 100;

} // namespace

void SlotControls::onStart() {
    maxLineBet = std::max(maxLineBet, 1);
    maxAutoSpins = std::max(maxAutoSpins, 1);
    // The pots come first because the bet loaded next refreshes all texts, theirs included.
    loadJackPots();
    LoadLineBet();
    if (hold)
        hold->ChangeBetMultiplierEvent.add(this, [this](int) { announceTotalBet(); });
    countWinsInto(WinAmountText, winCounter_);
    countWinsInto(InfoText, infoCounter_);
    LoadAutoSpins();
    // Setters that found their value unchanged returned without refreshing, so the texts are
    // written once more.
    Refresh();
}

// The handler keeps a reference to the counter, so pass only a counter that lives as long as the
// panel, such as its members.
void SlotControls::countWinsInto(Label* text, std::optional<TweenIntValue>& counter) {
    if (!text)
        return;
    const auto show = [text](int coins) { text->setText(coinsTextOrZero(coins)); };
    show(0);
    counter.emplace(text, 0, shortestCount, longestCount, true, show);
    SlotPlayer::Instance().ChangeWinCoinsEvent.add(
        text, [&counter](int coins) { counter->Tween(coins, coinsPerSecond); });
}

void SlotControls::Refresh() {
    const auto write = &PopUpsController::SetTextString;
    write(LineBetSumText, QString::number(lineBet_));
    // coinsText pads to two digits, so a bet of 5 would read "05"; small bets are written plainly.
    write(TotalBetSumText, TotalBet() < 10 ? QString::number(TotalBet()) : coinsText(TotalBet()));
    write(LinesCountText, QString::number(selectedLines_));
    write(AutoSpinsCountText, QString::number(autoSpinCount_));
    write(FreeSpinText, HasFreeSpin() ? "Free" : "");
    write(FreeSpinCountText, HasFreeSpin() ? QString::number(freeSpins_) : "");
    for (const JackPot& pot : jackPots_)
        write(pot.text, coinsText(pot.amount));
}

void SlotControls::SetDefaultData() {
    for (const JackPotType type : allJackPots)
        SetJackPotCount(0, type);
    LoadLineBet();
    LoadAutoSpins();
}

void SlotControls::SetControlActivity(bool activity, bool spinActivity) {
    for (const Ref<SceneButton>& button : node()->findAll<SceneButton>())
        button->setInteractable(activity);
    if (autoSpinButton)
        autoSpinButton->setInteractable(activity);
    // Set after the scene buttons, so spinActivity decides even if the spin button is among them.
    if (spinButton)
        spinButton->setInteractable(spinActivity);
    activityChanged.raise(activity);
}

// Name and build index keep the scenes' values apart: scene "Reels" at index 3 gives
// "Reels3_orbel_slot_autospins".
QString SlotControls::keyOf(const QString& suffix) {
    return SceneLoader::GetCurrentSceneName() + QString::number(SceneLoader::GetCurrentSceneBuildIndex()) +
           "_orbel_slot_" + suffix;
}

void SlotControls::save(const QString& key, int value) const {
    if (saveData)
        store().setWhole(key, value);
}

void SlotControls::SetLineBet(int bet) {
    // The upper limit is raised to 1 here too, since std::clamp needs a limit no lower than 1 and
    // this may run before onStart has corrected maxLineBet.
    bet = std::clamp(bet, 1, std::max(maxLineBet, 1));
    if (std::exchange(lineBet_, bet) == bet)
        return;
    ChangeLineBetEvent.raise(bet);
    announceTotalBet();
}

void SlotControls::SetSelectedLinesCount(int count, bool burn) {
    // The machine's line count has the last word: asking for 30 of 20 lines selects 20, and while
    // the count is 0 no line is selected.
    count = std::min(std::max(1, count), linesCount_);
    if (std::exchange(selectedLines_, count) == count)
        return;
    ChangeSelectedLinesEvent.raise(count, burn);
    announceTotalBet();
}

void SlotControls::MaxBet_Click() {
    allLinesWanted.raise();
    SetMaxLineBet();
}

int SlotControls::TotalBet() const {
    // Each product is formed in 64 bits and then capped to int, so neither step can overflow. A
    // line bet of 5 on 20 lines with multiplier 2 gives 200.
    return MathOrbel::saturated(qint64{MathOrbel::saturated(qint64{lineBet_} * selectedLines_)} *
                                HoldMultipler());
}

void SlotControls::announceTotalBet() {
    // The texts are current before listeners hear of the new total.
    Refresh();
    ChangeTotalBetEvent.raise(TotalBet());
}

bool SlotControls::ApplyBet() {
    SlotPlayer& player = SlotPlayer::Instance();
    if (!player.HasMoneyForBet(TotalBet()))
        return false;
    player.AddCoins(-TotalBet());
    return true;
}

void SlotControls::AutoSpin_Click() {
    trySetAuto(true);
    // The same click ends a running series, so the button is shown pressed only if auto mode is on
    // afterwards.
    if (auto_)
        SpriteButton::SetPressed(autoSpinButton);
}

void SlotControls::trySetAuto(bool wanted) {
    if (auto_)
        ResetAutoSpinsMode();
    else if (wanted)
        startAuto();
}

void SlotControls::startAuto() {
    SetAutoSpinsCounter(0);
    // Set before the spin is requested, so that whoever handles spinPressed already sees Auto() as
    // true.
    auto_ = true;
    spinPressed.raise();
    ChangeAutoStateEvent.raise(true);
}

void SlotControls::ResetAutoSpinsMode() {
    auto_ = false;
    SpriteButton::Release(autoSpinButton);
    ChangeAutoStateEvent.raise(false);
}

void SlotControls::SetAutoSpinsCount(int count) {
    count = std::clamp(count, 1, std::max(maxAutoSpins, 1));
    if (std::exchange(autoSpinCount_, count) == count)
        return;
    save(keyOf("autospins"), count);
    Refresh();
    ChangeAutoSpinsEvent.raise(count);
}

void SlotControls::SetAutoSpinsCounter(int count) {
    count = std::max(0, count);
    if (std::exchange(autoSpinsCounter_, count) != count)
        ChangeAutoSpinsCounterEvent.raise(count, autoSpinCount_);
}

void SlotControls::SetFreeSpinsCount(int count) {
    count = std::max(0, count);
    if (std::exchange(freeSpins_, count) == count)
        return;
    Refresh();
    ChangeFreeSpinsEvent.raise(count);
}

bool SlotControls::ApllyFreeSpin() {
    // Read before the count drops: using the last free spin still returns true. With none left,
    // the setter holds the count at 0 and no event is raised.
    const bool had = HasFreeSpin();
    AddFreeSpins(-1);
    if (had)
        freeSpinUsed.raise();
    return had;
}
