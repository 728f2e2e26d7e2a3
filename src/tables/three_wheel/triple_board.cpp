/*
 * Handles taps on chips, boxes and the cancel button, and keeps the bet list, the balance, the
 * running total and the boxes in step. A tap on a box goes through PlceBet, which either takes the
 * number's bet back or adds the chosen chip. Boxes whose stakes are decided keep their chips until
 * clearSpentBoxes runs, at the next bet or when a result comes in.
 */
#include "tables/three_wheel/triple_game_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/ui/common_util.h"

namespace {

constexpr double selectedChipScale = 1.3;
constexpr int restingChartOrder = 5;
constexpr int zoomedChartOrder = 8;
constexpr Seconds boxResetDelay = 0.08s;

/// Plays the state `name`, or the one that takes it back, unless the chart is there already.
void zoomChart(StateAnimator& chart, const QString& name, bool& isZoomed, bool zoom) {
    // Stores the wanted state and compares it with the old one in a single step, so a repeated
    // request does not restart the animation.
    if (std::exchange(isZoomed, zoom) == zoom)
        return;
    chart.setEnabled(true);
    chart.play(zoom ? name : name + "Return");
    chart.node()->setDrawingOrder(zoom ? zoomedChartOrder : restingChartOrder);
}

} // namespace

void TripleGameManager::ClickOnCoinBtn(int coin) {
    guarded([&] {
        setClickSpecificCancleBet(false);
        for (const auto& chip : coinButtons)
            chip->setUniformScale(1);
        coinButtons.at(coin)->setUniformScale(selectedChipScale);
        setBetValue(coinButtons.at(coin)->name().toInt());
        SelectedColor = QColor(BetColors.value(coin));
    });
}

void TripleGameManager::UpdateChartAnim(int chartIndex) {
    if (!IsTrippleDigitBet)
        return;
    // A move forward on one chart takes the other back: SingleForward zooms the single chart and
    // returns the double one. The two back moves touch their own chart only.
    if (chartIndex != DoubleBack)
        zoomChart(*singleChartAnim, "singlePana", isSingleZoom, chartIndex == SingleForward);
    if (chartIndex != SingleBack)
        zoomChart(*doubleChartAnim, "doublePana", isDoubleZoom, chartIndex == DoubleForward);
}

bool TripleGameManager::CheckInsufficientBalance(int requiredAmount) const {
    return !passes({{localCoins <= Money::fromWhole(requiredAmount), "Insufficient Balance"}});
}

void TripleGameManager::PlceBet(TripleBoxController& box) {
    if (!passes({{Onetime, "You Can't Bet Time is Gone"}}))
        return;
    if (!box.isSoloBetBtn)
        UpdateChartAnim(box.boxChartIndex);
    // endDraw clears Onetime before the next draw is known, so the draw's own status must keep
    // bets out until betting opens again.
    if (CheckInsufficientBalance(betValue()) || !draw_ || !draw_->isBetting())
        return;
    if (!box.isSoloBetBtn && !IsTrippleDigitBet)
        return;

    if (clickSpecificCancleBet()) {
        RemoveSpecificBet(box.number());
    } else {
        // Must come before the new chip, or the chip would be added to a decided stake and then
        // wiped with it.
        clearSpentBoxes();
        SetBetDataTOTheList(box.number());
        box.addChip(betValue(), SelectedColor);
    }
}

void TripleGameManager::SetBetDataTOTheList(const QString& betnum) {
    AudioManager::_instance().PlayZestChip();
    // Each number has one entry: chips of 10 and 20 on "5" make a single bet of 30.
    const auto entry = std::ranges::find(m_myBetData, betnum, &TripleBetData::BetNumber);
    if (entry == m_myBetData.end())
        m_myBetData.push_back({QString::number(draw_->id), betnum, betValue()});
    else
        entry->BetAmount += betValue();
    UpdateTotalBet(betValue());
}

void TripleGameManager::RemoveSpecificBet(const QString& betnum) {
    const auto entry = std::ranges::find(m_myBetData, betnum, &TripleBetData::BetNumber);
    if (entry == m_myBetData.end())
        return;
    // A negative amount gives the stake back: for a bet of 30 the total falls by 30 and the
    // balance rises by 30. It is read before the erase, which ends the entry.
    UpdateTotalBet(-entry->BetAmount);
    m_myBetData.erase(entry);
    startStep(after(boxResetDelay, [box = boxNamed(betnum)] { box->ResetBox(); }));
}

void TripleGameManager::UpdateTotalBet(int betAmout) {
    if (!passes({{localCoins < Money::fromWhole(betAmout), "insufficient wallet balance"}}))
        return;
    totalBet += betAmout;
    localCoins -= Money::fromWhole(betAmout);
    showTotals();
}

void TripleGameManager::showTotals() {
    scoreText->setText(localCoins.shortText());
    totalBetText->setText("Total Bet " + QString::number(totalBet));
}

Money TripleGameManager::unsentStake() const {
    // Zero once the list has gone out, even while its entries are still held.
    Money stake;
    if (!listWasSent_) {
        for (const TripleBetData& bet : m_myBetData)
            stake += Money::fromWhole(bet.BetAmount);
    }
    return stake;
}

void TripleGameManager::ClickOnCancleBetBtn() {
    guarded([this] {
        if (!passes({{Onetime, "You Can't Cancle Bet"}}) || BetSuccess)
            return;
        // Counted before ClickCancleBet empties the list, or nothing would be given back.
        localCoins += unsentStake();
        ClickCancleBet();
        // In the second and third draws the pana boxes may still show stakes from the first, so
        // they are left alone.
        if (IsTrippleDigitBet)
            ThreeDigitCancleBet();
        SingleDigitCancleBet();
    });
}

void TripleGameManager::ClickCancleBet() {
    AudioManager::_instance().PlayZestChip();
    m_myBetData.clear();
    totalBet = 0;
    showTotals();
}

void TripleGameManager::ThreeDigitCancleBet() {
    for (const auto& box : allBetButtons) {
        if (!box->isSoloBetBtn)
            box->ResetBox();
    }
}

void TripleGameManager::SingleDigitCancleBet() {
    for (const auto& box : allBetButtons) {
        if (box->isSoloBetBtn)
            box->ResetBox();
    }
}

void TripleGameManager::clearSpentBoxes() {
    // The flags are cleared as they are read, so chips placed after this clean-up survive the next
    // call.
    if (std::exchange(panasAreSpent_, false))
        ThreeDigitCancleBet();
    if (std::exchange(digitsAreSpent_, false)) {
        SingleDigitCancleBet();
        totalBet = 0;
        showTotals();
    }
}

Ref<TripleBoxController> TripleGameManager::boxNamed(const QString& number) const {
    const auto box = std::ranges::find(allBetButtons, number, &TripleBoxController::number);
    return box == allBetButtons.end() ? nullptr : *box;
}
