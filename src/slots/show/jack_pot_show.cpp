/*
 * Runs the show of a won jackpot on a board found above its node. On start it covers the board's
 * amount with a flashing copy, lights the board up and sets off the fountains in endless rounds.
 * On disable it stops the flashing and hands the board back; if no board was found, neither does
 * anything.
 */
#include "slots/show/jack_pot_show.h"

#include "slots/sound/sound_master.h"

namespace {

constexpr double flashPeriod = 1;
constexpr Seconds betweenFountains = 0.5s;
constexpr Seconds betweenRounds = 2s;

} // namespace

void JackPotWin::onStart() {
    // Climbs the ancestors and looks only at their direct children, so the closest board is taken.
    for (Ref<Node> above = node()->parentNode(); above && !jpController; above = above->parentNode())
        jpController = above->findChild<JackPotController*>({}, Qt::FindDirectChildrenOnly);
    if (!jpController)
        return;

    jackPotAmount = jpController->jackPotAmount;
    jackPotAmountTemp->setSize(jackPotAmount->size());
    jackPotAmountTemp->setAngle(jackPotAmount->angle());
    setWorldPosition(*jackPotAmountTemp, worldPosition(*jackPotAmount));
    // The show may outlast the jackpot's reset, and must not go on offering the amount that has been paid.
    const auto copyAmount = [this] { jackPotAmountTemp->setText(jackPotAmount->text()); };
    connect(jackPotAmount, &Label::textChanged, this, copyAmount);
    copyAmount();
    takeOverBoard(true);

    flasher_.emplace(this, RefList<Node>{jackPotAmountTemp.get(), jpController->jackPotTitle.get()},
                     flashPeriod);
    startSequence(FountainC());
    Flashing(true);
}

void JackPotWin::onDisable() {
    if (!jpController)
        return;
    Flashing(false);
    takeOverBoard(false);
}

void JackPotWin::takeOverBoard(bool taken) {
    for (const Ref<Node>& light : jpController->winRenderers)
        light->setActive(taken);
    jackPotAmount->setActive(!taken);
}

void JackPotWin::Flashing(bool flashing) {
    // Empty until a start has found its board, so an earlier call has no effect.
    if (flasher_)
        flashing ? flasher_->FlashingAlpha() : flasher_->Cancel();
}

Task JackPotWin::FountainC() {
    for (;;) {
        for (const Ref<CoinProcAnim>& fountain : jpController->coinsFountains) {
            fountain->Jump();
            SoundMaster::click();
            co_await wait(betweenFountains);
        }
        // Also keeps the endless loop from spinning when there are no fountains; with three, a
        // round takes 3 * 0.5 + 2 = 3.5 s.
        co_await wait(betweenRounds);
    }
}
