/*
 * Runs a table that takes bets on a single drawn digit and on panas, the sorted digits of three
 * draws. placeBets checks a whole posted list before it books any of it, with a digit going on the
 * current round and a pana on the last draw of the game. payout judges a digit by the round's
 * outcome and a pana by the three newest entries of the history. status reads that history by
 * index, so it must be long enough for the rows sent to the client.
 */
#include "sandbox/tables/three_wheel.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <set>

namespace sandbox {
namespace {

constexpr int drawsInGame = 3;
constexpr int drawsInRow = 6;
constexpr int pastRows = 18;
constexpr int lastWinningCount = 20;

constexpr int digitReturn = 9;
/// By how many different digits the pana has.
constexpr std::array panaReturns{0, 700, 280, 140};

/// Ascending, with the zeros last.
QString asPana(QString digits) {
    // The size is taken before the zeros are removed, because it tells how many to put back: "052"
    // becomes "52", then "25", then "250".
    const qsizetype size = digits.size();
    std::ranges::sort(digits.remove('0'));
    return digits.leftJustified(size, '0');
}

bool isPana(const QString& bet) {
    return bet.size() == drawsInGame;
}

} // namespace

ThreeWheel::ThreeWheel(Sandbox& sandbox)
    : LiveTable(sandbox, {.title = "Three Wheel",
                          .channel = "tripple_zest",
                          .bettingSeconds = 30,
                          .resultPause = 11s,
                          .historyLength = std::size_t{pastRows + 1} * drawsInRow}) {
    sandbox.postSignedIn("/api/tripplezest/place_bet", std::bind_front(&ThreeWheel::placeBets, this));
    sandbox.postSignedIn("/api/tripplezest/get_result", std::bind_front(&ThreeWheel::result, this));
    start();
}

QString ThreeWheel::randomOutcome() {
    return QString::number(sandbox_.random.bounded(10));
}

QJsonObject ThreeWheel::status() const {
    QJsonObject draw = describe(round());
    draw["id"] = round().id.toInt();
    draw["winning"] = round().outcome.toInt();
    QJsonArray past;
    for (int i = 0; i < lastWinningCount; ++i)
        past << describe(history()[i]);
    return {{"game_data", QJsonArray{draw}}, {"last_winning", past}, {"last_winning_order", historyRows()}};
}

QJsonObject ThreeWheel::historyRows() const {
    // Rows go from the newest to the oldest, and the draws within a row in the order of their drawing.
    const auto append = [this](QJsonArray& boxes, int newest, int count) {
        for (int i = newest + count - 1; i >= newest; --i)
            boxes << QJsonObject{{"id", history()[i].id.toInt()}, {"winning", history()[i].outcome.toInt()}};
    };
    // The newest row may be incomplete. With id 8 as the newest, (8 - 1) % 6 + 1 gives 2 draws in
    // lastBox, and the full rows start at index 2. At most 6 + 18 * 6 = 114 entries are read,
    // which is the historyLength set in the constructor.
    const int current = (history().front().id.toInt() - 1) % drawsInRow + 1;
    QJsonArray lastBox;
    QJsonArray otherBox;
    append(lastBox, 0, current);
    for (int row = 0; row < pastRows; ++row)
        append(otherBox, current + row * drawsInRow, drawsInRow);
    return {{"lastBox", lastBox}, {"otherBox", otherBox}};
}

bool ThreeWheel::isBet(const QString& bet) const {
    static const QRegularExpression digits(R"(\A([0-9]|[0-9]{3})\z)");
    const bool isFirstDraw = round().id.toInt() % drawsInGame == 1;
    // A pana must arrive already in order, so "250" passes and "520" does not. It is taken only on
    // the first draw of a game, before any of its digits is known.
    return digits.match(bet).hasMatch() && bet == asPana(bet) && (isFirstDraw || !isPana(bet));
}

Paise ThreeWheel::payout(const QString& bet, Paise stake) const {
    if (!isPana(bet))
        return bet == round().outcome ? stake * digitReturn : 0;
    // The set counts the different digits, which index panaReturns: "255" has two and returns 280
    // times the stake.
    return bet == lastPana() ? stake * panaReturns.at(std::set(bet.begin(), bet.end()).size()) : 0;
}

void ThreeWheel::settle() {
    sendTimer("0");
    LiveTable::settle();
    // The round's own outcome is just the third digit, so a pana's row is given the whole pana.
    // Panas are booked under the third draw's id, so the first two draws of a game find none here.
    for (Row* bet : sandbox_.db.where("bets", {{"game", rules_.title}, {"game_id", round().id}})) {
        if (isPana((*bet)["bet"]))
            bet->set("outcome", lastPana());
    }
}

QString ThreeWheel::lastPana() const {
    return asPana(history()[0].outcome + history()[1].outcome + history()[2].outcome);
}

QJsonObject ThreeWheel::placeBets(Row& user, const Request& request) {
    std::vector<std::pair<QString, Paise>> bets;
    // A running balance makes the stakes count together: with 100 left, two stakes of 60 leave 40
    // and then -20, and the whole list is refused.
    Paise left = Books::balance(user);
    const QJsonArray entries = QJsonDocument::fromJson(request.field("bets").toUtf8())["myBetData"].toArray();
    for (const QJsonValue entry : entries) {
        const QString number = entry["BetNumber"].toString();
        const std::optional<Paise> stake = readAmount(entry["BetAmount"].toString());
        if (entry["GameID"].toString() != round().id || !isOpen())
            return refused("Betting is closed for this game");
        if (!stake || !isBet(number))
            return refused("Invalid bet");
        left -= *stake;
        if (left < 0)
            return refused("Insufficient wallet amount");
        bets.emplace_back(number, *stake);
    }
    // Text that is not valid JSON, or has no "myBetData" array, yields no entries and ends up
    // here.
    if (bets.empty())
        return refused("Invalid bet");

    // Used for panas alone, which isBet admits only on a game's first draw: from id 7 this gives
    // 9, the draw that completes the game.
    const QString thirdDraw = QString::number(round().id.toInt() + drawsInGame - 1);
    for (const auto& [number, stake] : bets)
        sandbox_.books.placeBet(user, rules_.title, isPana(number) ? thirdDraw : round().id, number, stake);
    return accepted({{"wallet", amountText(Books::balance(user))}}, "Bets placed");
}

} // namespace sandbox
