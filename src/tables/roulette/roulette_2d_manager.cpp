/*
 * Follows the server's rounds through two socket events. Timer ticks open the chips, drive the
 * blinking clock and close the betting, while status events replace the round data and start the
 * finish of a game once. The finish runs from ShowWinner through ReStart to GetResult. It carries
 * its own copy of the finished game, because a newer status can replace RouletteData during its
 * pauses.
 */
#include "tables/roulette/roulette_2d_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/text/number_text.h"
#include "tables/common/blink.h"
#include "tables/roulette/roulette_numbers.h"

namespace {

// Seconds left on the server's timer
constexpr int blinkFrom = 15;
constexpr int closeAt = 10;

constexpr Seconds blinkBeat = 0.5s;
constexpr int winnerBlinks = 5;
constexpr Seconds stepPause = 0.2s;
constexpr Seconds spinTime = 9s;

} // namespace

void Roulette2DManager::onCreate() {
    if (!claimInstance())
        return;
    fillHeader();
    SelectCoin(coin_button.at(0));
    enableChips(false);
    UserWalletText->setText(Configuration::GetWallet());
    ResetWinningText();

    Socket& socket = listenTo(custom_namespace);
    socket.on("roulette_timer", this, std::bind_front(&Roulette2DManager::Onroulette_TimerResponse, this));
    socket.on("roulette_status", this,
              std::bind_front(&Roulette2DManager::OnrouletteStatus_statusResponse, this));
}

void Roulette2DManager::Onroulette_TimerResponse(const QString& text) {
    // Only the first tick after ReStart has lowered `show` enables the chips; later ticks find it
    // raised.
    if (!std::exchange(show, true))
        enableChips(true);
    AudioManager::_instance().PlayRouletteClockSound();
    timertext->setText("0 : " + text);
    can_bet = true;

    const int secondsLeft = NumberText::whole(text);
    // The clock blinks from 15 down to 10, and a blink that is already running is not started
    // again. At 10 it still blinks although the betting closes on that tick; at 9 it stops and is
    // hidden.
    if (secondsLeft > blinkFrom || secondsLeft < closeAt) {
        timerBlink_.stop();
        timerImage->setActive(false);
    } else if (!timerBlink_.isRunning()) {
        timerBlink_ = startSequence(TimerImageAnim());
    }
    // This runs on each tick from 10 down. Repeating it is harmless to the zoom, since zoomOut
    // acts only while isZoom is set and clears it.
    if (secondsLeft <= closeAt)
        ChangeAnimationAsNormale();
    else
        isStopBet = false;
}

// Has no end of its own: the timer handler stops it through timerBlink_.
Task Roulette2DManager::TimerImageAnim() {
    for (;;)
        co_await blink({timerImage}, 1, blinkBeat);
}

void Roulette2DManager::ChangeAnimationAsNormale() {
    isStopBet = true;
    UpdateBottomMsg("Bet Time Over");
    zoomOut();
}

void Roulette2DManager::OnrouletteStatus_statusResponse(const QString& text) {
    RouletteData = parseRecord<RouletteRootObject>(text.toUtf8());
    const bool isFirstStatus = !std::exchange(history_shown, true);
    if (isFirstStatus)
        ShowHistoryPrediction();
    if (game().isOver() && finishedGameId_ != game().id) {
        // Whoever comes in on a result brings along a wallet that the lobby has just read.
        walletHoldsWin_ = isFirstStatus;
        CheckForGameOver();
    }
}

void Roulette2DManager::CheckForGameOver() {
    // Keeps a repeated status from finishing the game twice. PutBet reads it too, so that a late
    // reply to a bet does not store a wallet that may lack the win.
    finishedGameId_ = game().id;
    enableChips(false);
    timertext->setText("0 : 0");
    startSequence(ShowWinner(game()));
}

Task Roulette2DManager::ShowWinner(RouletteGameData finished) {
    co_await wait(stepPause);
    // With no pocket to land in there is no spin, but the bets still get their result.
    if (const auto number = RouletteNumbers::parse(finished.winning)) {
        winningNumber_ = *number;
        wheel->setEnabled(true);
    }
    // Waited out with or without a spin. The wheel's zoom and disc turn take 1 s + 5 s = 6 s of
    // these 9 s.
    co_await wait(spinTime);
    co_await ReStart(finished);
}

Task Roulette2DManager::ReStart(RouletteGameData finished) {
    // The next game may have opened, and been bet on, while the wheel was turning.
    const auto holdsNextGame = [&] {
        // Worked out anew at each call, as the slip and the current game can both change during
        // the pauses. When it holds, the chips and the zoom belong to the newer game and are left
        // alone.
        return slip_->gameId != finished.id && !RouletteData.game_data.empty() && slip_->gameId == game().id;
    };
    show = false;
    if (!holdsNextGame())
        zoomOut();
    co_await wait(stepPause);

    // Started, not awaited, so the strip, the highlight and the clearing do not hang on the
    // server's reply.
    startSequence(GetResult(finished.id));
    ShowHistoryPrediction();
    if (const auto number = RouletteNumbers::parse(finished.winning))
        startSequence(HighlighWinner(GetNumRange(*number)));
    co_await wait(stepPause);
    if (!holdsNextGame())
        ClearCoins();
}

void Roulette2DManager::ShowHistoryPrediction() {
    const RefList<Label> lastwinningpredictiontext = strip->findAll<Label>();
    const auto& past = RouletteData.last_winning;
    // Stops at the shorter of the two lists, so labels without a result keep their text.
    for (std::size_t i = 0; i < std::min(past.size(), lastwinningpredictiontext.size()); ++i) {
        const bool isDoubleZero = RouletteNumbers::parse(past[i].winning) == RouletteNumbers::doubleZero;
        Label& label = *lastwinningpredictiontext[i];
        label.setText(isDoubleZero ? RouletteNumbers::doubleZeroText : past[i].winning);
        label.setColor(RouletteNumbers::stripColour(label.text()).value_or(label.color()));
    }
    ball->SetBallPosition(lastwinningpredictiontext.at(0)->text());
}

// The double zero is searched for as -1. When no cell matches, the null result makes
// HighlighWinner do nothing.
Ref<Node> Roulette2DManager::GetNumRange(int num) const {
    for (const auto& cell : board->findAll<Color_Holder>()) {
        if (cell->boxBetDetails.boxBetId == num)
            return cell->highlight;
    }
    return nullptr;
}

Task Roulette2DManager::HighlighWinner(Ref<Node> obj) {
    if (obj)
        co_await blink({obj}, winnerBlinks, blinkBeat);
}

void Roulette2DManager::ResetWinningText() {
    UpdateBottomMsg("Place Bet Minimum Bet = 5");
    winningText->setText("0");
}
