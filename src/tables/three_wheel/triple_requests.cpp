/*
 * Sends the bet list and asks for results and the wallet, in tasks that wait for their replies
 * while the table goes on. Draws can change and lists can go out during a wait, so PutBet compares
 * the draw id and UpdateWallet the list count with those noted before it. walletInDoubt_ stays set
 * until a usable figure arrives, and GetRoundResult asks for the wallet while it is.
 */
#include "tables/three_wheel/triple_game_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/net/records.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/common_util.h"

namespace {

constexpr Seconds verdictTime = 4s;

} // namespace

void TripleGameManager::ClickOnOkBet() {
    setClickSpecificCancleBet(false);
    // At most one list goes out per draw; endDraw clears listWasSent_ for the next.
    if (!m_myBetData.empty() && !listWasSent_)
        startSequence(PutBet());
}

Task TripleGameManager::PutBet() {
    AudioManager::_instance().PlayZestChip();
    const int drawId = draw_->id;
    // Set before the wait, so that from now on unsentStake is zero and a cancel cannot give these
    // stakes back locally.
    listWasSent_ = walletInDoubt_ = true;
    ++listsSent_;
    const QString jsonString = BetDataListWrapper{m_myBetData}.toJson();
    const auto reply =
        co_await ask<RoulettePutBetResponse>(Configuration::triplezestPlaceBet(), {{"bets", jsonString}});
    if (!reply)
        co_return;

    CommonUtil::ShowToast(reply->message);
    // A reply that comes after its draw has ended is no news of the current list or wallet.
    if (drawId != draw_->id || !listWasSent_)
        co_return;
    // endDraw reads this to mark the panas of a refused first-draw list as spent.
    listWasRefused_ = reply->code != ReplyCode::Ok;
    if (listWasRefused_)
        co_return;
    BetSuccess = true;
    m_myBetData.clear();
    // If the wallet text cannot be parsed, the doubt remains and the next result asks for the
    // figure.
    if (const auto wallet = Money::parse(reply->wallet)) {
        walletInDoubt_ = false;
        storeWallet(*wallet);
        SetBalance();
    }
}

void TripleGameManager::GetRoundResult(const Draw& draw) {
    // The next draw may have begun while the wheel turned; ending that one here would throw away
    // its bets.
    if (draw.id == draw_->id)
        endDraw();
    if (walletInDoubt_)
        startSequence(UpdateWallet());
    startSequence(GetResult(draw.id));
}

Task TripleGameManager::GetResult(int drawId) {
    const auto result = co_await ask<RouletteBetResult>(Configuration::triplezestResult(),
                                                        {{"game_id", QString::number(drawId)}});
    if (!result)
        co_return;

    AudioManager& audio = AudioManager::_instance();
    if (result->isWin()) {
        audio.PlayWinSound();
        CommonUtil::ShowToast("Congratulations you Won!! " + NumberText::shortest(result->win_amount),
                              verdictTime);
        startSequence(UpdateWallet());
    } else if (result->isLoss()) {
        audio.PlayLoseSound();
        CommonUtil::ShowToast("You Loss Better luck next time!! " + NumberText::shortest(result->diff_amount),
                              verdictTime);
    }
    audio.PlayZestChip();
    // Clears only what is still marked as spent, so chips already placed for the next draw stay.
    clearSpentBoxes();
}

Task TripleGameManager::UpdateWallet() {
    // If a list goes out during the wait, the count moves from, say, 1 to 2 and the reply is
    // dropped, with the wallet still in doubt.
    const int listsBefore = listsSent_;
    walletInDoubt_ = true;
    const auto reply = co_await ask<Wallet>(Configuration::wallet(), {});
    // The figure may be older than a list that has gone out meanwhile.
    if (!reply || listsSent_ != listsBefore)
        co_return;
    if (reply->code != ReplyCode::Ok) {
        CommonUtil::CheckLog("The wallet was refused with code " + QString::number(reply->code));
        co_return;
    }
    walletInDoubt_ = false;
    store().setText(Key::wallet, reply->wallet);
    store().setText(Key::winning, reply->winning_wallet);
    store().setText(Key::bonus, reply->bonus_wallet);
    store().flush();
    SetBalance();
}

void TripleGameManager::SetBalance() {
    // The stored wallet knows nothing of unsent bets: 500 stored with 30 unsent shows 470.
    localCoins = storedWallet() - unsentStake();
    showTotals();
}
