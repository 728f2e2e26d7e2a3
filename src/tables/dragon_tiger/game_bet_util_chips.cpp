/*
 * Keeps the chip buttons in step with the wallet. UpdateButtonInteractability either closes all
 * chips or opens those that the wallet covers, moves the choice down when the chosen chip is too
 * dear, and then announces the choice through the callbacks in Chips. Chips refers to the table's
 * own fields, so what a callback changes there is seen here at once.
 */
#include "tables/dragon_tiger/game_bet_util.h"

#include "foundation/text/money.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/common_util.h"

namespace {

using Chips = GameBetUtil::Chips;

constexpr int smallestStake = 10;

void choose(const Chips& chips, int index) {
    Button* chip = chips.buttons.at(index);
    chips.buttonClick(NumberText::whole(chips.buttons[index]->name()));
    chips.clickedButton(chip);
}

void ResetToFirstButton(const Chips& chips) {
    // Reached when the wallet covers no chip: the first one becomes the choice, but with an amount
    // of 0.
    chips.buttonClick(0);
    chips.clickedButton(chips.buttons.at(0));
    chips.buttons[0]->setInteractable(true);
}

/// Drops the choice to the highest chip that the wallet covers.
void HandleButtonInteractivity(const Chips& chips, Money walletAmount) {
    // With no current effect, OnButtonClickParticle below is sure to start the new one and not to
    // switch it off.
    chips.currentParticle = nullptr;
    GameBetUtil::stopEffects(chips.particleSystems);
    // Going down from the highest chip makes the first match the best one. With chips of 10, 50
    // and 100 and a wallet of 70, 100 is passed over and 50 is chosen.
    for (int index = static_cast<int>(chips.buttons.size()) - 1; index >= 0; --index) {
        const std::optional<Money> value = Money::parse(chips.buttons[index]->name());
        if (value && *value <= walletAmount) {
            choose(chips, index);
            GameBetUtil::OnButtonClickParticle(index, chips.particleSystems, chips.currentParticle);
            return;
        }
    }
    ResetToFirstButton(chips);
}

void enableAffordableChips(const Chips& chips, Money walletAmount) {
    for (const Ref<Button>& chip : chips.buttons) {
        const std::optional<Money> value = Money::parse(chip->name());
        if (!value)
            continue;
        chip->setInteractable(*value <= walletAmount);
        if (!chip->interactable() && chip->name() == chips.buttonClicked->name())
            return HandleButtonInteractivity(chips, walletAmount);
    }
}

} // namespace

void GameBetUtil::UpdateButtonInteractability(const QString& walletAmountStr, const Chips& chips,
                                              bool gameStart) {
    // A wallet text that cannot be read leaves the chips as they are.
    const std::optional<Money> walletAmount = Money::parse(walletAmountStr);
    if (!walletAmount)
        return Log::warning("Invalid wallet amount.");
    if (!gameStart)
        return disableChips(chips.buttons, chips.particleSystems);

    enableAffordableChips(chips, *walletAmount);
    for (int index = 0; index < std::ssize(chips.buttons); ++index) {
        if (chips.buttons[index].get() != chips.buttonClicked.get())
            continue;
        choose(chips, index);
        if (chips.coinInstantiate)
            chips.coinInstantiate(index);
        OnButtonClickParticle(index, chips.particleSystems, chips.currentParticle);
    }
    // This has to follow the loop, which hands the chosen chip's face value to buttonClick again
    // even after a reset to 0. With 9 in the wallet, the amount goes back to "0" here.
    if (*walletAmount < Money::fromWhole(smallestStake)) {
        Log::error("walletAmount" + walletAmount->shortText());
        chips.betAmount = "0";
    }
}

void GameBetUtil::OnButtonClickParticle(int buttonIndex, const RefList<StateAnimator>& particleSystems,
                                        Ref<StateAnimator>& currentParticle) {
    CommonUtil::CheckLog("Particle num " + QString::number(buttonIndex));
    StateAnimator& effect = *particleSystems.at(buttonIndex);
    // Read before the current effect is switched off, since that may be this very one. The
    // isEnabled test covers the time after disableChips, which stops the effects but leaves
    // currentParticle set.
    const bool wasPlaying = &effect == currentParticle && effect.isEnabled();
    if (currentParticle)
        currentParticle->setEnabled(false);
    effect.setEnabled(!wasPlaying);
    currentParticle = wasPlaying ? nullptr : &effect;
}

void GameBetUtil::stopEffects(const RefList<StateAnimator>& particleSystems) {
    for (const Ref<StateAnimator>& effect : particleSystems)
        effect->setEnabled(false);
}

void GameBetUtil::disableChips(const RefList<Button>& buttons,
                               const RefList<StateAnimator>& particleSystems) {
    for (const Ref<Button>& chip : buttons)
        chip->setInteractable(false);
    stopEffects(particleSystems);
}
