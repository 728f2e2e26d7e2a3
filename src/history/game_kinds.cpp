/*
 * Maps each game key to the title, request path and reply keys that the history screen needs, and
 * turns a reply into rows. `findGameKind` gives the entry for a key; the caller fetches its path
 * and hands the reply to the entry's `rowsOf`. The tables are constant, so a new game takes an
 * entry in `kinds` and, if its reply uses other keys, a record of its own.
 */
#include "history/game_kinds.h"

#include "engine/json/record.h"
#include "foundation/text/date_text.h"

namespace {

// Members left out keep the defaults of `HistoryRecord`: "amount", "user_amount" and
// "comission_amount".
constexpr HistoryRecord AvaitorGameHistoryDataList{"game_data"};
constexpr HistoryRecord ColorPredictionGameLogResponse{"GameLog"};
constexpr HistoryRecord BaccaratGameLogResponse{"GameLog"};
constexpr HistoryRecord AnimalRouletteGameLogResponse{"GameLog"};
constexpr HistoryRecord RouletteGameHis{"GameLog"};
constexpr HistoryRecord DNTRootObject{"GameLog"};
constexpr HistoryRecord ABGameLogData{"GameLog"};
constexpr HistoryRecord HTGameDataHistory{"GameLog"};
constexpr HistoryRecord sevenRootObject{"GameLog"};
// The commission key here has a double m, unlike the default "comission_amount"; each must match
// its reply letter for letter. The stake column shows the game's id, so the kinds using this
// record set their own header in place of "Bet".
constexpr HistoryRecord PoolGameLogResponse{"GameLog", "game_id", "user_amount", "commission_amount"};
// Only the stake key is replaced, by an id; result and commission are still read under the default
// keys.
constexpr HistoryRecord PointRummyGameLogResponse{"RummyGameLog", "game_id"};
constexpr HistoryRecord PokerLogResponse{"Pokerlog"};
constexpr HistoryRecord JhandiMundaLogResponse{"JhandiMundalog"};
constexpr HistoryRecord TPRootObject{"TeenPattiGameLog", "invest", "winning_amount", "admin_commission"};

// Kinds may share a record, and the two colour-prediction kinds share a path as well, differing
// only in key and title. Keys must stay unique, because the search stops at the first match.
constexpr GameKind kinds[] = {
    {"Aviator", "Aviator", "aviator_myHistory", AvaitorGameHistoryDataList},
    {"color_prediction", "Color Prediction", "wallet_history_color_prediction",
     ColorPredictionGameLogResponse},
    {"color_prediction_vertical", "Color Prediction Vertical", "wallet_history_color_prediction",
     ColorPredictionGameLogResponse},
    {"poker", "Poker", "poker_gamelog_history", PokerLogResponse},
    {"jhandi_munda", "Jhandi Munda", "jhandiMunda_gamelog_history", JhandiMundaLogResponse},
    {"red_vs_black", "Red & Black", "wallet_history_red_black", BaccaratGameLogResponse},
    {"jackpot_teen_patti", "Jackpot Teen Patti", "wallet_history_jackpot", BaccaratGameLogResponse},
    {"bacarate", "Baccarat", "wallet_history_baccarat", BaccaratGameLogResponse},
    {"pool_rummy", "Pool Rummy", "wallet_history_rummy_pool", PoolGameLogResponse, "Table ID"},
    {"deal_rummy", "Deal Rummy", "wallet_history_rummy_deal", PoolGameLogResponse, "Table ID"},
    {"point_rummy", "Point Rummy", "rummy_gamelog_history", PointRummyGameLogResponse, "Game ID"},
    {"car_roulette", "Car Roulette", "wallet_history_car_roulette", ABGameLogData},
    {"animal_roulette", "Animal Roulette", "wallet_history_animal_roulette", AnimalRouletteGameLogResponse},
    {"seven_up_down", "Seven Up Down", "wallet_history_seven_up", sevenRootObject},
    {"dragon_tiger", "Dragon vs Tiger", "wallet_history_dragon", DNTRootObject},
    {"andar_bahar", "Andar Bahar", "wallet_history", ABGameLogData},
    {"andar_bahar_plus", "Andar Bahar Plus", "wallet_history_andar_bahar_plus", ABGameLogData},
    {"teen_patti", "Teen Patti", "teenpatti_gamelog_history", TPRootObject},
    {"roulette", "Roulette", "wallet_history_roulette", RouletteGameHis},
    {"head_tails", "Head & Tail", "wallet_history_head_tail", HTGameDataHistory},
};

} // namespace

std::vector<Row> HistoryRecord::rowsOf(const Json& reply) const {
    if (reply[list].isNull())
        return {};
    // The serial number comes from `numberedRows`, so only three cells are built here. A pool
    // entry with game_id 7, user_amount 50 and commission_amount 5 gives "7", "50 (5)" and its
    // date.
    return numberedRows(reply[list].elements(), [this](const Json& entry) {
        const auto text = [&entry](const char* key) { return readJson<QString>(entry[key]); };
        return Row{text(stake), text(result) + " (" + text(commission) + ')',
                   DateText::displayOrSent(text("added_date"))};
    });
}

std::span<const GameKind> gameKinds() {
    // The span views the constant table, so it stays valid for the whole run.
    return kinds;
}

const GameKind* findGameKind(const QString& key) {
    // The match is exact and case-sensitive: "Aviator" is found, "aviator" is not.
    const auto* kind =
        std::ranges::find_if(kinds, [&key](const GameKind& candidate) { return key == candidate.key; });
    return kind == std::end(kinds) ? nullptr : kind;
}
