#include "sandbox/history.h"

namespace sandbox {
namespace {

QJsonArray playedBets(Database& db, const Row& user, const QString& game) {
    QJsonArray entries;
    for (const Row* bet : db.where("bets", {{"user_id", user.id()}, {"game", game}, {"state", "settled"}})) {
        entries.append(QJsonObject{{"amount", amountText(bet->number("stake"))},
                                   {"user_amount", amountText(bet->number("win"))},
                                   {"comission_amount", "0.00"},
                                   {"added_date", (*bet)["added_date"]}});
    }
    return entries;
}

/// `keys` name the stake or game id, the result and the commission.
QJsonArray samples(const Row& user, const QStringList& keys) {
    const QList<QStringList> rows{
        {"200", "392.00", "8.00"}, {"150", "0.00", "0.00"}, {"100", "196.00", "4.00"}};
    QJsonArray entries;
    for (const QStringList& row : rows) {
        entries.append(QJsonObject{
            {keys[0], row[0]}, {keys[1], row[1]}, {keys[2], row[2]}, {"added_date", user["added_date"]}});
    }
    return entries;
}

} // namespace

History::History(Sandbox& sandbox) {
    const auto played = [&sandbox](const QString& path, const QString& game) {
        sandbox.postSignedIn("/api/User/" + path, [&sandbox, game](Row& user, const Request&) {
            return accepted({{"GameLog", playedBets(sandbox.db, user, game)}});
        });
    };
    played("wallet_history_dragon", "Dragon Tiger");
    played("wallet_history_andar_bahar_plus", "Andar Bahar Plus");
    played("wallet_history_roulette", "Roulette");

    const auto sampled = [&sandbox](const QString& path, const QString& list,
                                    const QStringList& keys = {"amount", "user_amount", "comission_amount"}) {
        sandbox.postSignedIn("/api/User/" + path, [=](Row& user, const Request&) {
            return accepted({{list, samples(user, keys)}});
        });
    };
    for (const QString game : {"", "_color_prediction", "_red_black", "_jackpot", "_baccarat",
                               "_car_roulette", "_animal_roulette", "_seven_up", "_head_tail"})
        sampled("wallet_history" + game, "GameLog");
    for (const QString game : {"pool", "deal"})
        sampled("wallet_history_rummy_" + game, "GameLog", {"game_id", "user_amount", "commission_amount"});
    sampled("rummy_gamelog_history", "RummyGameLog", {"game_id", "user_amount", "comission_amount"});
    sampled("teenpatti_gamelog_history", "TeenPattiGameLog",
            {"invest", "winning_amount", "admin_commission"});
    sampled("aviator_myHistory", "game_data");
    sampled("poker_gamelog_history", "Pokerlog");
    sampled("jhandiMunda_gamelog_history", "JhandiMundalog");
}

} // namespace sandbox
