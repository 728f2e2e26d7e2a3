/*
 * Keeps the chips on the board, the bet total and the board's zoom, and takes a stake from the
 * stored wallet as soon as its chip is laid. The total, the list of cells with chips and the last
 * cell bet on have to change together, which ClickOnPlaceBetBox and takeOff see to. The chips
 * belong to the slip of one game. ClearCoins puts a new slip object in its place, and a request
 * still waiting for its reply compares the two to learn that its board is gone.
 */
#include "tables/roulette/roulette_2d_manager.h"

#include "engine/scene/world.h"
#include "foundation/audio/audio_manager.h"

namespace {

constexpr Seconds zoomOutTime = 1s;

} // namespace

void Roulette2DManager::SelectCoin(Button* selected) {
    setSelectedCoinValue(selected->name().toInt());
    guarded([] { AudioManager::_instance().PlayRouletteCoinSound(); });
}

void Roulette2DManager::enableChips(bool enabled) {
    for (const auto& chip : coin_button)
        chip->setInteractable(enabled);
}

bool Roulette2DManager::takesBets() const {
    if (!can_bet || isStopBet || isWheelRolling || RouletteData.game_data.empty())
        return false;
    // Nobody could tell whether a cancellation under way would take this bet with it.
    return !game().isOver() && !(slip_->isCancelling && slip_->gameId == game().id);
}

// A wallet text that cannot be read counts as too little.
bool Roulette2DManager::CheckInsufficientBalance(const QString& walletString, int requiredAmount) {
    const std::optional<Money> wallet = Money::parse(walletString);
    return !wallet || *wallet < Money::fromWhole(requiredAmount);
}

void Roulette2DManager::ClickOnPlaceBetBox(Color_Holder& color_Holder) {
    // Has to come first: it may clear off an earlier game's chips, and after the stacking it would
    // take this one along.
    beginSlip();
    cancelledGameId_.reset();
    const int amount = selectedCoinValue();
    color_Holder.stack(amount);
    UpdateBalance(Money::fromWhole(-amount));
    zoomIn();
    lastBetPlace = &color_Holder;
    if (std::ranges::count(allBoxForBet, &color_Holder, &Ref<Color_Holder>::get) == 0)
        allBoxForBet.push_back(&color_Holder);
    SetTotalBet(-amount);
    PlceBet(color_Holder, amount);
}

Ref<ChipsController> Roulette2DManager::makeChip(Node& place, double scale) {
    return instantiate(*newCoinPrefab, place, {{"uniformScale", scale}})->find<ChipsController>();
}

void Roulette2DManager::zoomIn() {
    if (std::exchange(isZoom, true))
        return;
    mainBoardAnim->setEnabled(true);
    mainBoardAnim->play("mainPlayingBoard");
}

void Roulette2DManager::zoomOut() {
    if (!std::exchange(isZoom, false))
        return;
    mainBoardAnim->setEnabled(true);
    mainBoardAnim->play("mainPlayingBoardReverce");
    startStep(after(zoomOutTime, [this] { DisableAnimator(); }));
}

// A new bet may have zoomed in again during the second that the zoom out takes, and then the
// animator has to stay on.
void Roulette2DManager::DisableAnimator() {
    if (!isZoom)
        mainBoardAnim->setEnabled(false);
}

// Subtracts its argument, so a new bet passes a negative one: a total of 50 with -10 becomes 60.
void Roulette2DManager::SetTotalBet(int removeAmount) {
    total_Bet -= removeAmount;
    total_text->setText(QString::number(total_Bet));
}

void Roulette2DManager::takeOff(Color_Holder& cell, int amount) {
    cell.stack(-amount);
    SetTotalBet(amount);
    if (cell.boxBetDetails.boxBetAmount > 0)
        return;
    std::erase(allBoxForBet, &cell);
    if (lastBetPlace == &cell)
        lastBetPlace = nullptr;
}

// The wallet is credited first, because takeOff changes the amount that is read here.
void Roulette2DManager::payBack(Color_Holder& cell) {
    UpdateBalance(Money::fromWhole(cell.boxBetDetails.boxBetAmount));
    takeOff(cell, cell.boxBetDetails.boxBetAmount);
}

void Roulette2DManager::ClickOnCancelSpecificBtn() {
    guarded([this] {
        if (!isStopBet && lastBetPlace)
            payBack(*lastBetPlace);
    });
}

void Roulette2DManager::ClickOnCancelBtn() {
    guarded([this] {
        // Ends because takeOff erases a cell from the list once nothing is left on it.
        while (!isStopBet && !allBoxForBet.empty())
            payBack(*allBoxForBet.front());
    });
}

void Roulette2DManager::ClearCoins() {
    // The list is emptied before the loop, since takeOff erases from allBoxForBet and would
    // otherwise change what is being iterated.
    for (const auto& cell : std::exchange(allBoxForBet, {}))
        takeOff(*cell, cell->boxBetDetails.boxBetAmount);
    destroyAll(instantiated_coins);
    slip_ = std::make_shared<Slip>();
}

// Needs a current game, as game() reads the first entry. A further chip in the same game leaves
// the slip as it is.
void Roulette2DManager::beginSlip() {
    if (slip_->gameId == game().id)
        return;
    ClearCoins();
    slip_->gameId = game().id;
}
