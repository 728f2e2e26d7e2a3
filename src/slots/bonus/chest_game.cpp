/*
 * Runs a pick-one game: chests appear one after another, each with a random prize, and the first
 * one picked pays out and closes the window. The touch blocker is the state that guards this: it
 * is up while the chests appear, down while a pick is possible, and up again from the pick on.
 */
#include "slots/bonus/chest_game.h"

#include "engine/core/random.h"
#include "slots/controls/slot_player.h"
#include "slots/tween/math_orbel.h"

namespace {

constexpr double appearTime = 0.5;
constexpr double appearGap = 0.35;
constexpr double lightSwing = 45;
constexpr double swingTime = 1;
constexpr double closeDelay = 2;

struct Squeeze {
    double from, to, time;
};
// Each step starts at the size where the one before it ended, so the chest never jumps. Together
// they take half a second.
constexpr Squeeze squeezes[] = {{1, 0.85, 0.1}, {0.85, 1.2, 0.15}, {1.2, 1, 0.25}};

} // namespace

SimpleTweenObject& ChestBehavior::scale(double from, double to, double time) {
    return SimpleTween::Value(this, from, to, time).SetOnUpdate([this](double size) {
        node()->setUniformScale(size);
    });
}

void ChestBehavior::ScaleOut(double delay, Callback done) {
    chest->setSource(closedChest);
    // Hidden at once, so that the chest is not seen at full size during its delay.
    node()->setUniformScale(0);
    scale(0, 1, appearTime)
        .SetEase(EaseAnim::EaseOutBack)
        .SetDelay(delay)
        .AddCompleteCallBack(std::move(done));
}

void ChestBehavior::Click() {
    for (const Squeeze& squeeze : squeezes)
        opening_.AddTween(
            [this, squeeze]() -> auto& { return scale(squeeze.from, squeeze.to, squeeze.time); });
    opening_.OnComplete([this] { Open(); });
    opening_.Start();
}

void ChestBehavior::Open() {
    chest->setSource(openedChest);
    PopUpsController::SetTextString(coinsText, ::coinsText(Coins));
    if (chestLight) {
        chestLight->setActive(true);
        TweenExt::pulse(this, 2 * swingTime,
                        [this](double k) { chestLight->setAngle(std::lerp(lightSwing, -lightSwing, k)); });
    }
    if (CoinsFountain) {
        // The chests share one fountain, so it is moved to this chest before it plays.
        setWorldPosition(*CoinsFountain->node(), worldPosition(*coinsFountainPosition));
        CoinsFountain->Jump();
    }
}

void ChestMiniGamePU::RefreshWindow() {
    // The bounds are put in order first: -5 and -10 become 0 and 0, and 50 and 10 become 50 and
    // 50.
    minCoinsInChest = std::max(minCoinsInChest, 0);
    maxCoinsInChest = std::max(maxCoinsInChest, minCoinsInChest);
    touchBlocker->setActive(true);

    ParallelTween appearances;
    for (int index = 0; const Ref<ChestBehavior>& chest : node()->findAll<ChestBehavior>()) {
        // For 10 to 50 the span is 41. It is worked out in 64 bits because 0 to the largest int,
        // plus 1, would overflow an int.
        chest->Coins = minCoinsInChest +
                       Random::below(MathOrbel::saturated(qint64{maxCoinsInChest} - minCoinsInChest + 1));
        chest->CoinsFountain = coinsFountain;
        chest->node()->find<Button>()->onTap(this, [this, chest] { pick(*chest); });
        // The third chest has index 2 and so waits 0.7 seconds.
        appearances.Add(
            [chest, delay = appearGap * index++](Callback done) { chest->ScaleOut(delay, done); });
    }
    appearances.Start([this] { touchBlocker->setActive(false); });
}

void ChestMiniGamePU::pick(ChestBehavior& chest) {
    // The blocker stops fingers, but not the keyboard.
    if (touchBlocker->isActive())
        return;
    // Raised before anything else, so that a second tap during the opening pays nothing.
    touchBlocker->setActive(true);
    chest.Click();
    // The coins are added at once and do not wait for the opening animation.
    SlotPlayer::Instance().AddCoins(chest.Coins);
    CloseWindow(closeDelay, {});
}
