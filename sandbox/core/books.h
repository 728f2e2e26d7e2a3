#pragma once

#include "sandbox/core/database.h"

#include <optional>

namespace sandbox {

using Paise = qint64;

constexpr Paise rupees(qint64 amount) {
    return amount * 100;
}
/// "12.50"
QString amountText(Paise amount);
/// None unless the text is a plain amount above zero.
std::optional<Paise> readAmount(const QString& text);

/// The money. A wallet changes only through `move`, so its ledger always adds up to it.
///
/// Tables, with amounts in paise:
/// - "users": "wallet", and its shares "winning" and "bonus" (the rest is unutilized)
/// - "ledger": "user_id", "source", "source_id", "amount" (signed), "balance" (after it)
/// - "bets": "user_id", "game", "game_id", "bet", "stake", "state" (open, cancelled or settled), "win",
/// "outcome"
class Books {
public:
    enum class Purse { Unutilized, Winning, Bonus };

    /// What one player staked and won in one game.
    struct Result {
        Paise staked = 0;
        Paise won = 0;
    };

    /// Pays back the bets that the last run left open.
    explicit Books(Database& db);

    static Paise balance(const Row& user) { return user.number("wallet"); }
    /// The "wallet", "winning_wallet", "unutilized_wallet" and "bonus_wallet" of a reply.
    static QJsonObject balances(const Row& user);

    /// Credits `purse`, or debits the wallet when the amount is negative. False when the wallet is too small.
    bool move(Row& user, Paise amount, const QString& source, const QString& sourceId = {},
              Purse purse = Purse::Unutilized);

    /// `game` is the game's title. Gives no bet when the wallet is too small.
    Row* placeBet(Row& user, const QString& game, const QString& gameId, const QString& bet, Paise stake);
    /// Pays back the player's open bets in a game, and gives their number.
    int cancelBets(const Row& user, const QString& game, const QString& gameId);
    /// Closes every open bet of a game. `payout` gives what a bet returns, its stake included.
    void settle(const QString& game, const QString& gameId, const QString& outcome,
                const std::function<Paise(const QString& bet, Paise stake)>& payout);
    Result result(const Row& user, const QString& game, const QString& gameId);

private:
    void refund(Row& bet);
    Row& ownerOf(const Row& bet) { return *db_.find("users", {{"id", bet["user_id"]}}); }

    Database& db_;
};

} // namespace sandbox
