/*
 * Answers the history requests of signed-in players. Three games build their list from the settled
 * rows of the bets table at the time of each request, while the other paths reply with an empty
 * list under a key of their own. The constructor only registers handlers, which run long after it
 * has returned, so they hold their texts by value.
 */
#include "sandbox/history.h"

namespace sandbox {
namespace {

// The game text must equal the one stored with the bets. A different spelling matches no row and
// gives an empty list instead of an error.
QJsonArray playedBets(Database& db, const Row& user, const QString& game) {
    QJsonArray entries;
    // Bets of a round still being played are left out, because they have no final win yet.
    for (const Row* bet : db.where("bets", {{"user_id", user.id()}, {"game", game}, {"state", "settled"}})) {
        entries.append(QJsonObject{{"amount", amountText(bet->number("stake"))},
                                   {"user_amount", amountText(bet->number("win"))},
                                   {"comission_amount", "0.00"},
                                   {"added_date", (*bet)["added_date"]}});
    }
    return entries;
}

} // namespace

History::History(Sandbox& sandbox) {
    const auto played = [&sandbox](const QString& path, const QString& game) {
        // The game is copied into the handler, since the parameter is gone once this call returns.
        sandbox.postSignedIn("/api/User/" + path, [&sandbox, game](Row& user, const Request&) {
            return accepted({{"GameLog", playedBets(sandbox.db, user, game)}});
        });
    };
    played("wallet_history_dragon", "Dragon Tiger");
    played("wallet_history_andar_bahar_plus", "Andar Bahar Plus");
    played("wallet_history_roulette", "Roulette");

    // The sandbox runs no other game, so the player has played none of them.
    const auto unplayed = [&sandbox](const QString& path, const QString& list) {
        sandbox.postSignedIn("/api/User/" + path,
                             [list](Row&, const Request&) { return accepted({{list, QJsonArray{}}}); });
    };
    // The empty first ending yields the plain path "wallet_history".
    for (const QString game :
         {"", "_color_prediction", "_red_black", "_jackpot", "_baccarat", "_car_roulette", "_animal_roulette",
          "_seven_up", "_head_tail", "_rummy_pool", "_rummy_deal"})
        unplayed("wallet_history" + game, "GameLog");
    unplayed("rummy_gamelog_history", "RummyGameLog");
    unplayed("teenpatti_gamelog_history", "TeenPattiGameLog");
    unplayed("aviator_myHistory", "game_data");
    unplayed("poker_gamelog_history", "Pokerlog");
    unplayed("jhandiMunda_gamelog_history", "JhandiMundalog");
}

} // namespace sandbox
