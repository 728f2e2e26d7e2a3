/*
 * Follows the server's timer and status events, and decides from them when betting opens, closes
 * and ends. The timer closes betting and sends the list; a status goes through followDraw, which
 * ends the previous draw if the id has changed, and then either opens betting or has the draw
 * shown. endDraw is also called when a wheel has shown its digit, and makes the flags ready for
 * the next list.
 */
#include "tables/three_wheel/triple_game_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/text/number_text.h"

namespace {

/// Seconds left on the server's timer.
constexpr int closeAt = 10;
constexpr double pulseScale = 1.2;
constexpr Seconds pulseTime = 0.5s;

} // namespace

void TripleGameManager::onCreate() {
    if (!claimInstance())
        return;
    fillHeader();
    allBetButtons = board->findAll<TripleBoxController>();
}

void TripleGameManager::onEnable() {
    Socket& socket = listenTo(CustomNamespace);
    socket.on("tripple_zest_timer", this, std::bind_front(&TripleGameManager::TimerResponse, this));
    socket.on("tripple_zest_status", this, std::bind_front(&TripleGameManager::StatusResponse, this));
}

void TripleGameManager::onStart() {
    // Gives betValue and SelectedColor their first values, so that a box can be tapped before any
    // chip is.
    ClickOnCoinBtn(0);
    SetBalance();
    startSequence(SwapSprites());
}

void TripleGameManager::TimerResponse(const QString& text) {
    timertext->setText(text);
    AudioManager::_instance().PlayRouletteClockSound();

    const int secondsLeft = NumberText::whole(text);
    // Runs once per draw: 11 leaves Onetime alone, 10 sets it and sends the list, and 9 finds it
    // set. A timer that jumps from 12 to 9 still closes betting.
    if (secondsLeft <= closeAt && !std::exchange(Onetime, true)) {
        ClickOnOkBet();
        pulse_ = tween::scale(timertext, pulseScale, pulseTime).yoyo().ease(Ease::InOutSine);
    }
    if (secondsLeft <= 0)
        stopPulse();
}

void TripleGameManager::stopPulse() {
    pulse_.kill();
    timertext->setUniformScale(1);
}

void TripleGameManager::StatusResponse(const QString& text) {
    TrippleZestData = parseRecord<TrippleZestRoot>(text.toUtf8());
    ShowHistoryPrediction();

    const Draw draw = TrippleZestData.game_data.at(0);
    followDraw(draw);
    if (draw.isBetting()) {
        openBetting(draw.place());
    } else if (shownDrawId_ != draw.id) {
        // The charts go back before showDraw, whose task clears IsTrippleDigitBet; without that
        // flag UpdateChartAnim does nothing.
        UpdateChartAnim(SingleBack);
        UpdateChartAnim(DoubleBack);
        showDraw(draw);
    }
}

void TripleGameManager::followDraw(const Draw& draw) {
    // Its result usually ends a draw; but the next one may come first, or the result not at all.
    if (draw_ && draw_->id != draw.id) {
        endDraw();
        panasAreSpent_ |= draw.place() == DrawPlace::First;
    }
    // Replaced even when the id is the same, because the status within a draw changes from betting
    // to closed.
    draw_ = draw;
}

void TripleGameManager::openBetting(DrawPlace place) {
    IsTrippleDigitBet = place == DrawPlace::First;
    Roundstext->setText(QString::number(static_cast<int>(place) + 1));
    if (place == DrawPlace::First) {
        WheelManager->CenterResultObject->setActive(false);
        for (const auto& highlight : highlitobject)
            highlight->setActive(false);
    } else if (place == DrawPlace::Second) {
        TripleNnumber->setText("Triple");
    }
}

void TripleGameManager::endDraw() {
    UpdateChartAnim(SingleBack);
    UpdateChartAnim(DoubleBack);
    stopPulse();
    // Worked out before the list and flags are cleared below. An unsent stake of 30 counts as lost
    // to the draw and goes back to the balance.
    const bool listWasLost = listWasRefused_ || unsentStake() > Money();
    localCoins += unsentStake();
    showTotals();
    m_myBetData.clear();

    setClickSpecificCancleBet(false);
    Onetime = IsTrippleDigitBet = listWasSent_ = listWasRefused_ = BetSuccess = false;
    digitsAreSpent_ = true;
    // Panas are bet in the first draw and decided by the third, so in between they stay on the
    // board unless their list was lost.
    panasAreSpent_ |=
        draw_->place() == DrawPlace::Third || (draw_->place() == DrawPlace::First && listWasLost);
}
