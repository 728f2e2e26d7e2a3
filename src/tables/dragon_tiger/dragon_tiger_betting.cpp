/*
 * Handles the player's side of Dragon Tiger: choosing a chip, tapping an area, sending the bet and
 * keeping stakes and balance up to date. A tap checks the last status and the wallet, throws a
 * coin at once and leaves the request to `PlaceBet`. The reply then decides whether the coin stays
 * and whether the stake counts. `betamount` is text, and "0" stands for having no chip to bet
 * with.
 */
#include "tables/dragon_tiger/dragon_tiger_manager.h"

#include "foundation/net/api_manager.h"
#include "foundation/net/records.h"
#include "foundation/text/money.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/common_util.h"
#include "tables/dragon_tiger/dragon_tiger_config.h"

namespace {

constexpr double chosenChipScale = 1.2;

/// A text that is no amount must not wipe out the balance.
void storeWallet(const QString& wallet) {
    if (Money::parse(wallet))
        store().setText(Key::wallet, wallet);
}

} // namespace

void DragonTigerManager::buttonclick(int amount) {
    click = true;
    betamount = QString::number(amount);
}

// All chips return to normal size before the chosen one grows, so just one stands out.
void DragonTigerManager::clickedbutton(Button* button) {
    buttonclicked = button;
    guarded([this] {
        for (const Ref<Node>& chip : btns)
            chip->setUniformScale(1);
        buttonclicked->setUniformScale(chosenChipScale);
    });
}

void DragonTigerManager::OnButtonClickPartical(int buttonIndex) {
    guarded([&] { GameBetUtil::OnButtonClickParticle(buttonIndex, particleSystems, currentParticle); });
}

// Hands the chip state and the callbacks to `GameBetUtil`, which can then select a chip through
// the same methods as a tap. The result depends on the wallet and `gamestart`, so run this after
// either changes.
void DragonTigerManager::evaluateChips() {
    const GameBetUtil::Chips chips{.buttons = buttons,
                                   .particleSystems = particleSystems,
                                   .buttonClicked = buttonclicked,
                                   .currentParticle = currentParticle,
                                   .betAmount = betamount,
                                   .buttonClick = [this](int amount) { buttonclick(amount); },
                                   .clickedButton = [this](Button* chip) { clickedbutton(chip); },
                                   .coinInstantiate = [this](int index) { coininstantate(index); }};
    GameBetUtil::UpdateButtonInteractability(Configuration::GetWallet(), chips, gamestart);
}

void DragonTigerManager::ClickedDragon() {
    guarded([this] { tapArea(DTOutcome::dragon); });
}

void DragonTigerManager::ClickedTiger() {
    guarded([this] { tapArea(DTOutcome::tiger); });
}

void DragonTigerManager::ClickedTie() {
    if (betamount == "0")
        Log::info("RES_Check + add cash");
    guarded([this] { tapArea(DTOutcome::tie); });
}

void DragonTigerManager::tapArea(const QString& bet) {
    if (betamount == "0")
        return showtoastmessage("Insufficient balance");
    // Without a status `lastStatus` throws, and so does `at(0)` on an empty list; the callers
    // therefore wrap this method in `guarded`.
    const DTGameData& game = lastStatus().game_data.at(0);
    const std::optional<Money> wallet = Money::parse(Configuration::GetWallet());
    const std::optional<Money> amount = Money::parse(betamount);
    // Once the exit has been tapped, nobody would see the bet's reply.
    if (game.status != CardGameStatus::open || !wallet || !amount || !Manager->isOpen())
        return;
    // A bet of the whole balance is allowed: with 100 in the wallet, 100 passes and 101 does not.
    if (*wallet < *amount)
        return showtoastmessage("Insufficient Balance");

    // The coin flies before the server has answered. `PlaceBet` gets it as well, to take it back
    // on a refusal.
    const Ref<Node> coin = m_DummyObjects.emplace_back(coins.at(num)->GetObject(*Userprofile));
    // The outcome's text doubles as the index of its area, here and in `addStake`.
    throwCoin(*coin, *m_ColliderList.at(bet.toInt()), GameBetUtil::initialScale, GameBetUtil::targetScale);
    startStep(PlaceBet(game.id, bet, betamount, coin));
}

// The arguments are taken by value because the caller's status and chosen chip may change while
// the request is under way.
Task DragonTigerManager::PlaceBet(QString gameId, QString bet, QString amount, Ref<Node> coin) {
    const Form form = signedInForm({{"game_id", gameId}, {"bet", bet}, {"amount", amount}});
    const auto reply =
        co_await APIManager::Instance().Post<JsonResponse>(DragonTigerConfig::placeBetUrl(), form);
    if (reply.isRefusal())
        removeCoin(m_DummyObjects, coin);
    if (reply.code == ReplyCode::Refused)
        co_return showtoastmessage(reply.message);

    // Stored before `evaluateChips` runs below, so that the chips are judged by the new balance.
    storeWallet(reply.wallet);
    showWallet();
    // A reply may arrive after the next game has opened. Its stake is then left out, because the
    // totals on the table already belong to the new game.
    if (reply.code == ReplyCode::Ok && isLatestGame(gameId))
        addStake(bet, NumberText::whole(amount));
    evaluateChips();
}

// The amount goes both to the player's own stake and to the area's total, which the crowd's bets
// share. Any outcome other than dragon or tiger counts as a tie.
void DragonTigerManager::addStake(const QString& bet, int amount) {
    (bet == DTOutcome::dragon ? dragonint : bet == DTOutcome::tiger ? tigerint : tieint) += amount;
    GameBetUtil::addToTotal(*m_collidertext.at(bet.toInt()), amount);
    showStakes();
}

void DragonTigerManager::showStakes() {
    dragonamount->setText(QString::number(dragonint));
    tigeramount->setText(QString::number(tigerint));
    tieamount->setText(QString::number(tieint));
}

// Only an Ok reply changes the stored balance and the label; any other is just logged.
Task DragonTigerManager::updatedata() {
    const auto reply = co_await APIManager::Instance().Post<Wallet>(Configuration::wallet(), signedInForm());
    if (reply.code == ReplyCode::Ok) {
        storeWallet(reply.wallet);
        store().flush();
        showWallet();
    } else {
        Log::info("Error_new:" + reply.message);
    }
    CommonUtil::CheckLog("RES+Message" + reply.message);
    CommonUtil::CheckLog("RES+Code" + QString::number(reply.code));
}

void DragonTigerManager::showWallet() {
    UserWalletText->setText(CommonUtil::GetFormattedWallet());
}
