#include "sandbox/tables/andar_bahar_plus.h"

#include "sandbox/tables/cards.h"

namespace sandbox {
namespace {

/// The ranks 2 to 13 are their own codes.
enum Bet { Andar, Bahar, Ace = 14, Red, Black, Heart, Spade, Diamond, Club, AceToSix, Seven, EightToKing };

// The table asks for its result 8.8 s after the status, and the toast then needs its 3 s.
constexpr Seconds resultPause = 12s;

/// The code of the winning bet of each kind, under its result field.
QMap<QString, int> winningBets(const QString& outcome) {
    const std::vector<Card> cards = cardsOf(outcome);
    const Card main = cards.at(0);
    const Card andar = cards.at(1);
    const Card last = cards.at(2);
    const auto claim = [main](Card card) { return std::pair(-std::abs(card.rank - main.rank), card); };
    constexpr std::array suitBets{Club, Diamond, Heart, Spade};
    return {{"winning", claim(andar) > claim(last) ? Andar : Bahar},
            {"winning_red_black", last.isRed() ? Red : Black},
            {"winning_shape", suitBets.at(last.suit)},
            {"winning_ak", last.rank == 1 ? Ace : last.rank},
            {"winning_up_down", last.rank < 7    ? AceToSix
                                : last.rank == 7 ? Seven
                                                 : EightToKing}};
}

/// What a winning bet returns for each hundred staked.
int returnPercent(int bet) {
    switch (bet) {
    case Andar:
    case Bahar:
    case Red:
    case Black: return 195;
    case AceToSix:
    case EightToKing: return 200;
    case Heart:
    case Spade:
    case Diamond:
    case Club: return 375;
    default: return 1200;
    }
}

} // namespace

AndarBaharPlus::AndarBaharPlus(Sandbox& sandbox)
    : LiveTable(sandbox, {.title = "Andar Bahar Plus",
                          .channel = "ander_bahar_plus",
                          .resultPause = resultPause,
                          .clientAsks = true}) {
    sandbox.postSignedIn("//api/AnderBaharPlus/place_bet", std::bind_front(&AndarBaharPlus::placeBet, this));
    sandbox.postSignedIn("//api/AnderBaharPlus/get_result", std::bind_front(&AndarBaharPlus::result, this));
    start();
}

QString AndarBaharPlus::randomOutcome() {
    return dealCards(3);
}

bool AndarBaharPlus::isBet(const QString& bet) const {
    const int code = bet.toInt();
    return bet == QString::number(code) && code >= Andar && code <= EightToKing;
}

Paise AndarBaharPlus::payout(const QString& bet, Paise stake) const {
    const bool wins = winningBets(round().outcome).values().contains(bet.toInt());
    return wins ? stake * returnPercent(bet.toInt()) / 100 : 0;
}

QString AndarBaharPlus::winning(const Round& round) const {
    return QString::number(winningBets(round.outcome)["winning"]);
}

QJsonObject AndarBaharPlus::status() const {
    // The table shows the history at once, which would give away a card that it is still turning.
    QJsonArray past;
    for (const Round& earlier : history()) {
        if (earlier.id != round().id)
            past.append(describeWithResults(earlier));
    }
    // The main card stays hidden until betting is over, because the table shows the other two soon after it.
    const QString sideCards = round().outcome.section(' ', 1);
    return {{"game_data", QJsonArray{describeWithResults(round())}},
            {"game_cards", toJson(cardsOf(sideCards))},
            {"last_winning", past}};
}

QJsonObject AndarBaharPlus::describeWithResults(const Round& round) const {
    QJsonObject game = describe(round);
    game.insert("main_card", round.outcome.section(' ', 0, 0));
    if (!round.outcome.isEmpty()) {
        for (const auto& [field, bet] : winningBets(round.outcome).asKeyValueRange())
            game.insert(field, QString::number(bet));
    }
    return game;
}

} // namespace sandbox
