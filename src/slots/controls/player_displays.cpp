/*
 * Shows SlotPlayer's balance and level, and sets what depends on the level. The balance and level
 * displays write the current value at start and then follow the player's events, so the player
 * must have loaded first. The level display also compares the level with RunMemory, which outlives
 * the scene, to find levels gained since the last offer.
 */
#include "slots/controls/player_displays.h"

#include "slots/controls/run_memory.h"
#include "slots/controls/slot_player.h"
#include "slots/gui/gui_controller.h"

namespace {

constexpr double shortestCount = 1;
constexpr double longestCount = 3;
constexpr int coinsPerSecond = 100;
constexpr double progressTime = 0.3;

} // namespace

void BalanceGUIController::onStart() {
    SlotPlayer& player = SlotPlayer::Instance();
    const auto show = [this](qint64 coins) {
        PopUpsController::SetTextString(balanceAmountText, coinsTextOrZero(coins));
    };
    // Written directly, as the counter starts from this same amount and has nothing to count yet.
    show(player.Coins());
    counter_.emplace(this, player.Coins(), shortestCount, longestCount, true, show);
    player.ChangeCoinsEvent.add(this, [this](qint64 coins) { counter_->Tween(coins, coinsPerSecond); });
    player.LoadCoinsEvent.add(this, show);
}

void LevelGUIController::onStart() {
    SlotPlayer& player = SlotPlayer::Instance();
    player.ChangeLevelProgressEvent.add(this, [this](double) { refresh(); });
    player.ChangeLevelEvent.add(this, [this](int level, qint64 reward, bool useReward) {
        refresh();
        offerReward(level, reward, useReward);
    });
    refresh();
    // This must be read before offerReward overwrites the remembered level. With 3 remembered and
    // the player at 5, two levels are rewarded; with nothing remembered, gained is 0.
    const int gained = player.Level() - RunMemory::get().rewardedLevel.value_or(player.Level());
    offerReward(player.Level(), player.rewardFor(gained), player.useLevelUpReward);
}

void LevelGUIController::refresh() {
    const SlotPlayer& player = SlotPlayer::Instance();
    PopUpsController::SetTextString(LevelNumberText, levelNumberPrefix + QString::number(player.Level()));
    if (!progressSlider)
        return;
    SimpleTween::ForceCancel(this);
    const double fill = player.LevelProgress() / SlotPlayer::progressPerLevel;
    // A bar that would shrink, as after a new level resets the progress, jumps to its place; only
    // growth is animated.
    if (fill <= progressSlider->FillAmount())
        return progressSlider->SetFillAmount(fill);
    SimpleTween::Value(this, progressSlider->FillAmount(), fill, progressTime)
        .SetOnUpdate([this](double shown) { progressSlider->SetFillAmount(shown); });
}

void LevelGUIController::offerReward(int level, qint64 reward, bool useReward) {
    // Remembered even when there is no reward to show, so these levels are not counted again in
    // the next scene.
    RunMemory::get().rewardedLevel = level;
    if (reward <= 0 || !useReward)
        return;
    // AddCoins takes an int, so the message shows the same capped amount that its callback adds.
    const int coins = MathOrbel::saturated(reward);
    GuiController::Instance().CreateMessage(LevelUpCongratulationPrefab, QString::number(coins),
                                            QString::number(level),
                                            [coins] { SlotPlayer::Instance().AddCoins(coins); }, {}, {});
}

void LevelXP_PU::RefreshWindow() {
    // Pads to four characters with one decimal: 7.5 becomes "07.5".
    SetTextString(XPValue, QString::asprintf("%04.1f", SlotPlayer::Instance().LevelProgress()));
}

void LockButton::onStart() {
    setControlsInteractable(*node(), level <= SlotPlayer::Instance().Level());
}
