/*
 * Runs a roulette table on top of LiveTable, which supplies the rounds, the clock and the booking
 * of bets. A bet is a numeric code in text form: isBet admits it, and payout turns it into a
 * multiple of the stake through returnOn, using the decided round's outcome.
 */
#include "sandbox/tables/roulette.h"

namespace sandbox {
namespace {

constexpr int doubleZero = -1;
constexpr int highestNumber = 36;

enum OutsideBet { Dozen1 = 37, Dozen2, Dozen3, Low, High, Even, Odd, Red, Black, Column1, Column2, Column3 };

bool isRed(int number) {
    // Odd numbers are red from 1 to 10 and from 19 to 28, and even ones elsewhere.
    return (number % 2 == 1) == ((number - 1) % 18 < 10);
}

/// What a bet returns for each unit staked.
int returnOn(int bet, int number) {
    // The codes -1 and 0 are bets on the two zeros, so they are decided here, before the zeros are
    // ruled out for the outside bets.
    if (bet <= highestNumber)
        return bet == number ? 36 : 0;
    // Both zeros lose every outside bet. Without this, 0 would count as low and even.
    if (number < 1)
        return 0;
    switch (bet) {
    case Low:
    case High: return (number <= 18) == (bet == Low) ? 2 : 0;
    case Even:
    case Odd: return (number % 2 == 0) == (bet == Even) ? 2 : 0;
    case Red:
    case Black: return isRed(number) == (bet == Red) ? 2 : 0;
    // For 17, 16 / 12 gives Dozen2 and 16 % 3 gives Column2, so either code returns three times
    // the stake.
    default: return bet == Dozen1 + (number - 1) / 12 || bet == Column1 + (number - 1) % 3 ? 3 : 0;
    }
}

} // namespace

Roulette::Roulette(Sandbox& sandbox)
    : LiveTable(sandbox,
                {.title = "Roulette", .channel = "roulette", .bettingSeconds = 30, .resultPause = 13s}) {
    sandbox.postSignedIn("//api/Roulette/place_bet", std::bind_front(&Roulette::placeBet, this));
    sandbox.postSignedIn("//api/Roulette/cancel_bet", std::bind_front(&Roulette::cancelBets, this));
    sandbox.postSignedIn("//api/roulette/get_result", std::bind_front(&Roulette::result, this));
    start();
}

QString Roulette::randomOutcome() {
    // There are 38 results, 0 to 37, shifted down by one to give -1 to 36.
    return QString::number(doubleZero + randomBelow(highestNumber - doubleZero + 1));
}

QJsonObject Roulette::status() const {
    QJsonArray past;
    for (const Round& round : history())
        past << describe(round);
    return {{"game_data", QJsonArray{describe(round())}}, {"last_winning", past}};
}

bool Roulette::isBet(const QString& bet) const {
    const int code = bet.toInt();
    // Comparing with the number written back refuses "07", "+7" and text that is no number, which
    // toInt would turn into 0.
    return bet == QString::number(code) && code >= doubleZero && code <= Column3;
}

Paise Roulette::payout(const QString& bet, Paise stake) const {
    return stake * returnOn(bet.toInt(), round().outcome.toInt());
}

QJsonObject Roulette::cancelBets(Row& user, const Request& request) {
    if (request.field("game_id") != round().id || !isOpen())
        return refused("Betting is closed for this game");
    sandbox_.books.cancelBets(user, rules_.title, round().id);
    return accepted({{"wallet", amountText(Books::balance(user))}}, "Bets cancelled");
}

} // namespace sandbox
