/*
 * Supplies the rules of one game to LiveTable, which runs the rounds and calls back for the
 * outcome, the status, the check of a bet and the payout. The outcome string of two cards is the
 * only thing stored; the winner is worked out from it each time.
 */
#include "sandbox/tables/dragon_tiger.h"

#include "sandbox/pictures.h"
#include "sandbox/tables/cards.h"

namespace sandbox {
namespace {

const QString dragon = "0";
const QString tiger = "1";
const QString tie = "2";

// The table's last coin lands 7.5 s after the result, and its blinking ends at 7.9 s.
constexpr Seconds resultPause = 9s;

} // namespace

DragonTiger::DragonTiger(Sandbox& sandbox)
    : LiveTable(sandbox, {.title = "Dragon Tiger",
                          .channel = "dragon_tiger",
                          .resultPause = resultPause,
                          .clientAsks = true}) {
    sandbox.postSignedIn("/api/DragonTiger/place_bet", std::bind_front(&DragonTiger::placeBet, this));
    sandbox.postSignedIn("/api/DragonTiger/get_result", std::bind_front(&DragonTiger::result, this));
    // Comes last and in this constructor, because it calls randomOutcome, which the base class
    // constructor could not yet reach.
    start();
}

QString DragonTiger::randomOutcome() {
    return dealCards(2);
}

QJsonObject DragonTiger::status() const {
    QJsonArray past;
    for (const Round& earlier : history())
        past.append(describe(earlier));
    // While betting is open the outcome is empty, so "game_cards" is an empty list.
    return {{"bot_user", Pictures::bots()},
            {"game_data", QJsonArray{describe(round())}},
            {"game_cards", toJson(cardsOf(round().outcome))},
            {"last_winning", past}};
}

bool DragonTiger::isBet(const QString& bet) const {
    return bet == dragon || bet == tiger || bet == tie;
}

Paise DragonTiger::payout(const QString& bet, Paise stake) const {
    // The factor includes the stake: 100 on a tie returns 900, and 100 on the winning side returns
    // 200.
    return bet == winning(round()) ? stake * (bet == tie ? 9 : 2) : 0;
}

// Needs a decided round, as at() throws without two cards. "SPK HE7" has a lead of 13 - 7 = 6, so
// Dragon wins; an ace counts 1 and is lowest.
QString DragonTiger::winning(const Round& round) const {
    const std::vector<Card> cards = cardsOf(round.outcome);
    const int lead = cards.at(0).rank - cards.at(1).rank;
    return lead > 0 ? dragon : lead < 0 ? tiger : tie;
}

} // namespace sandbox
