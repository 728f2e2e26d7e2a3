/*
 * Reduces a settings record to the names of the switches that are on, checking a fixed list of
 * fields.
 */
#include "lobby/lobby_records.h"

QStringList GameSetting::readSwitches(const Json& record) {
    // clang-format off
    static constexpr std::array fields{
        "id", "teen_patti", "dragon_tiger", "andar_bahar", "point_rummy", "private_rummy", "pool_rummy",
        "deal_rummy", "private_table", "custom_boot", "seven_up_down", "car_roulette", "jackpot_teen_patti",
        "animal_roulette", "color_prediction", "color_prediction_vertical", "poker", "head_tails",
        "red_vs_black", "ludo_local", "ludo_online", "ludo_computer", "bacarate", "jhandi_munda", "roulette",
        "tournament_rummy", "Aviator", "aviator_vertical", "Lottery", "maintainance", "added_date",
        "updated_date", "isDeleted", "aviator_ui_type", "color_prediction_ui_type"};
    // clang-format on

    QStringList on;
    // The result follows the order of `fields`, not the record's, and keys outside the list are
    // ignored.
    for (const char* field : fields) {
        // Only "1" counts as on: an "aviator_ui_type" of "2" is left out just as "0" is.
        if (readJson<QString>(record[field]) == "1")
            on << field;
    }
    return on;
}
