#include "tests/support/live_tables.h"

#include "sandbox/tables/andar_bahar_plus.h"
#include "sandbox/tables/dragon_tiger.h"
#include "sandbox/tables/roulette.h"
#include "sandbox/tables/three_wheel.h"

namespace {

/// Long enough for any table to have put its banners away and woken its chips.
constexpr Seconds openingTime = 3s;
/// Well clear of the last ten seconds, in which the wheel tables take no bets.
constexpr int comfortableSecondsLeft = 15;

template <class Game>
sandbox::LiveTable& gameOf(sandbox::Sandbox& server) {
    return server.service<Game>();
}

} // namespace

void LiveTableScene::bet(AppDriver& app) const {
    const sandbox::LiveTable& table = game(app.server);
    app.advanceUntil([&table] { return table.isOpen() && table.secondsLeft() >= comfortableSecondsLeft; });
    app.advance(openingTime);
    app.tap("chip 10");
    app.tap(area);
}

void LiveTableScene::playOut(AppDriver& app) const {
    const sandbox::LiveTable& table = game(app.server);
    app.advanceUntil([&table, id = table.round().id] { return table.round().id != id; });
}

const std::vector<LiveTableScene>& liveTables() {
    static const std::vector<LiveTableScene> tables{
        {"DragonTiger", "Dragon", "/api/DragonTiger/place_bet", gameOf<sandbox::DragonTiger>},
        {"AndarBaharPlus", "bet red-cards", "//api/AnderBaharPlus/place_bet",
         gameOf<sandbox::AndarBaharPlus>},
        {"Roulette", "bet 17", "//api/Roulette/place_bet", gameOf<sandbox::Roulette>},
        {"ThreeWheel", "digit 4", "/api/tripplezest/place_bet", gameOf<sandbox::ThreeWheel>},
    };
    return tables;
}
