#include "tables/roulette/roulette_2d_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/common_util.h"

namespace {

constexpr double markerScale = 0.5;
constexpr Seconds verdictTime = 3s;

} // namespace

void Roulette2DManager::PlceBet(Color_Holder& cell, int amount) {
    startSequence(PutBet(&cell, amount));
}

Task Roulette2DManager::PutBet(Ref<Color_Holder> cell, int amount) {
    const std::shared_ptr<Slip> slip = slip_;
    const int walletsBefore = serverWallets_;
    ++slip->unansweredBets;
    const auto reply = co_await ask<RoulettePutBetResponse>(
        Configuration::RoulettePlaceBet(),
        {{"game_id", slip->gameId}, {"bet", cell->node()->name()}, {"amount", QString::number(amount)}});
    --slip->unansweredBets;

    // With no reply the chip stays and remains paid for, since the server may hold the bet.
    const bool isOnBoard = slip == slip_;
    if (reply && reply->code != ReplyCode::Ok) {
        if (isOnBoard)
            takeOff(*cell, std::min(amount, cell->boxBetDetails.boxBetAmount));
        // A figure from the server never lacked a stake that the server refused.
        if (serverWallets_ == walletsBefore)
            UpdateBalance(Money::fromWhole(amount));
    } else if (reply && isOnBoard) {
        const Ref<ChipsController> marker = makeChip(*cell->markerSpot, markerScale);
        marker->UpdateChipsDetails(amount);
        instantiated_coins.push_back(marker->node());
        if (const auto wallet = Money::parse(reply->wallet))
            slip->lowestWallet = std::min(*wallet, slip->lowestWallet.value_or(*wallet));
    }

    // The server's figure may leave out bets that are still on their way, so it waits for the last of them.
    // Once the game is over it may leave out the win, too.
    if (isOnBoard && slip->unansweredBets == 0 && slip->lowestWallet && finishedGameId_ != slip->gameId) {
        takeServerWallet(*slip->lowestWallet);
        slip->lowestWallet.reset();
    }
}

void Roulette2DManager::Cancel_Bet() {
    guarded([this] {
        if (RouletteData.game_data.empty() || !game().isBetting())
            return;
        beginSlip();
        // A server that answers at once has done with a cancellation before the rest of the burst of taps
        // that began it, which reaches this button again: until a new bet, there is nothing to cancel.
        if (slip_->isCancelling || cancelledGameId_ == game().id)
            return;
        startSequence(CancelBet());
    });
}

Task Roulette2DManager::CancelBet() {
    const std::shared_ptr<Slip> slip = slip_;
    slip->isCancelling = true;
    // A bet that the cancellation overtook would stand on the server and be gone from the board.
    co_await waitUntil([&] { return slip->unansweredBets == 0 || slip != slip_; });
    if (slip != slip_)
        co_return;

    const auto reply =
        co_await ask<RoulettePutBetResponse>(Configuration::RouletteCancelBet(), {{"game_id", slip->gameId}});
    slip->isCancelling = false;
    if (!reply || reply->code != ReplyCode::Ok || slip != slip_)
        co_return;
    cancelledGameId_ = slip->gameId;
    if (const auto wallet = Money::parse(reply->wallet)) {
        takeServerWallet(*wallet);
        UserWalletText->setText(FormatNumber(Configuration::GetWallet()));
    }
    ClearCoins();
}

Task Roulette2DManager::GetResult(QString gameId) {
    const auto result =
        co_await ask<RouletteBetResult>(Configuration::rouletteresult(), {{"game_id", gameId}});
    if (!result)
        co_return;

    if (result->isWin()) {
        AudioManager::_instance().PlayRouletteWinSound();
        winningText->setText(NumberText::shortest(result->win_amount));
        UpdateBottomMsg("You Win !!");
        creditWin(*result);
    } else if (result->isLoss()) {
        AudioManager::_instance().PlayRouletteLossSound();
        winningText->setText("0");
        UpdateBottomMsg("You Loss !!");
    } else if (result->code == ReplyCode::NoBet) {
        ResetWinningText();
    }
    co_await wait(verdictTime);
    ResetWinningText();
}

void Roulette2DManager::creditWin(const RouletteBetResult& result) {
    const Money before = storedWallet();
    Money win = Money::parse(NumberText::shortest(result.win_amount)).value_or(Money());
    // A wallet that may hold the win already gets only what it lacks of the server's figure.
    if (walletHoldsWin_)
        win = std::min(win, Money::parse(result.wallet).value_or(before) - before);
    UpdateBalance(std::max(win, Money()));
}

void Roulette2DManager::takeServerWallet(Money wallet) {
    ++serverWallets_;
    walletHoldsWin_ = true;
    storeWallet(wallet);
    UserWalletText->setText(Configuration::GetWallet());
}

void Roulette2DManager::UpdateBalance(Money amount) {
    storeWallet(std::max(storedWallet() + amount, Money()));
    UserWalletText->setText(Configuration::GetWallet());
}

QString Roulette2DManager::FormatNumber(const QString& text) {
    const Money amount = Money::parse(text).value_or(Money());
    if (amount < Money::fromWhole(1'000))
        return text;
    constexpr qint64 paiseInHundred = 10'000;
    const qint64 hundreds = (amount.paise() + paiseInHundred / 2) / paiseInHundred;
    if (amount >= Money::fromWhole(10'000) && hundreds % 10 == 0)
        return QString::asprintf("%lldk", hundreds / 10);
    return QString::asprintf("%lld.%lldk", hundreds / 10, hundreds % 10);
}

void Roulette2DManager::showtoastmessage(const QString& message) {
    CommonUtil::ShowToast(message);
}
