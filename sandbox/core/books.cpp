/*
 * Keeps the players' money, counted in whole paise. Balances change in move alone, which sets the
 * wallet and its shares and adds the matching ledger entry. A bet starts as open when placeBet
 * takes the stake, and ends either as settled, with any win paid by settle, or as cancelled, with
 * the stake returned by refund. Those steps look only for open bets, so none is paid out twice.
 */
#include "sandbox/core/books.h"

#include <QRegularExpression>

namespace sandbox {

QString amountText(Paise amount) {
    // The sign is written separately because -50 / 100 is 0 and would lose it; this way -50 gives
    // -0.50.
    return QString::asprintf("%s%lld.%02lld", amount < 0 ? "-" : "", std::abs(amount) / 100,
                             std::abs(amount) % 100);
}

std::optional<Paise> readAmount(const QString& text) {
    static const QRegularExpression plain(R"(\A(\d{1,12})(?:\.(\d{1,2}))?\z)");
    const auto match = plain.match(text);
    // One decimal is padded to two, so "12.5" is 1250 paise and not 1205. Text that does not match
    // leaves both parts empty and comes to 0, which is refused like a real zero.
    const Paise amount =
        rupees(match.captured(1).toLongLong()) + match.captured(2).leftJustified(2, '0').toInt();
    return amount > 0 ? std::optional(amount) : std::nullopt;
}

Books::Books(Database& db) : db_(db) {
    // Bets still open from an earlier run are cancelled and their stakes returned.
    for (Row* bet : db_.where("bets", {{"state", "open"}}))
        refund(*bet);
}

QJsonObject Books::balances(const Row& user) {
    const Paise winning = user.number("winning");
    const Paise bonus = user.number("bonus");
    return {{"wallet", amountText(balance(user))},
            {"winning_wallet", amountText(winning)},
            {"unutilized_wallet", amountText(balance(user) - winning - bonus)},
            {"bonus_wallet", amountText(bonus)}};
}

bool Books::move(Row& user, Paise amount, const QString& source, const QString& sourceId, Purse purse) {
    const Paise wallet = balance(user) + amount;
    // Refuses before anything is written. Spending the balance down to exactly zero is allowed.
    if (wallet < 0)
        return false;

    // A debit uses up the unutilized share first, then the bonus, then the winnings.
    const Paise winning = std::min(user.number("winning") + (purse == Purse::Winning ? amount : 0), wallet);
    // The bonus is cut to what the winnings leave of the wallet. With a wallet of 100, winnings of
    // 30 and a bonus of 20, a debit of 60 leaves 40: the winnings stay at 30 and the bonus drops
    // to 10.
    const Paise bonus =
        std::min(user.number("bonus") + (purse == Purse::Bonus ? amount : 0), wallet - winning);
    user.set("wallet", wallet);
    user.set("winning", winning);
    user.set("bonus", bonus);
    db_.add("ledger", {{"user_id", user.id()},
                       {"source", source},
                       {"source_id", sourceId},
                       {"amount", QString::number(amount)},
                       {"balance", QString::number(wallet)}});
    return true;
}

Row* Books::placeBet(Row& user, const QString& game, const QString& gameId, const QString& bet, Paise stake) {
    // The stake is taken first, so a null result means that the balance was too low and no bet
    // exists.
    if (!move(user, -stake, game + " bet", gameId))
        return nullptr;
    return &db_.add("bets", {{"user_id", user.id()},
                             {"game", game},
                             {"game_id", gameId},
                             {"bet", bet},
                             {"stake", QString::number(stake)},
                             {"state", "open"}});
}

int Books::cancelBets(const Row& user, const QString& game, const QString& gameId) {
    const Rows bets =
        db_.where("bets", {{"user_id", user.id()}, {"game", game}, {"game_id", gameId}, {"state", "open"}});
    for (Row* bet : bets)
        refund(*bet);
    return static_cast<int>(bets.size());
}

void Books::settle(const QString& game, const QString& gameId, const QString& outcome,
                   const std::function<Paise(const QString&, Paise)>& payout) {
    for (Row* bet : db_.where("bets", {{"game", game}, {"game_id", gameId}, {"state", "open"}})) {
        const Paise win = payout((*bet)["bet"], bet->number("stake"));
        // A lost bet is settled too, with a win of 0, so that result still counts its stake.
        bet->update({{"state", "settled"}, {"outcome", outcome}, {"win", QString::number(win)}});
        if (win > 0)
            move(ownerOf(*bet), win, game + " win", gameId, Purse::Winning);
    }
}

Books::Result Books::result(const Row& user, const QString& game, const QString& gameId) {
    Result total;
    for (const Row* bet : db_.where(
             "bets", {{"user_id", user.id()}, {"game", game}, {"game_id", gameId}, {"state", "settled"}})) {
        total.staked += bet->number("stake");
        total.won += bet->number("win");
    }
    return total;
}

// Expects an open bet: the state is not checked here, and both callers select by it.
void Books::refund(Row& bet) {
    bet.set("state", "cancelled");
    move(ownerOf(bet), bet.number("stake"), bet["game"] + " refund", bet["game_id"]);
}

} // namespace sandbox
