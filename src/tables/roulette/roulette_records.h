#pragma once

// What the roulette table hears from the servers. Field names are their JSON keys; the many keys that the
// table has no use for are left unread, so that an odd value in one of them cannot cost an event.

#include "foundation/net/api_manager.h"

/// Answers a bet and a cancellation here, and a bet list on the three-wheel table.
struct RoulettePutBetResponse : Record {
    FIELD(QString, message);
    FIELD(QString, wallet);
    FIELD(int, code);
};

/// Answers a result request on both wheel tables.
struct RouletteBetResult : Record {
    FIELD(double, win_amount);
    FIELD(double, diff_amount);
    FIELD(QString, wallet);
    FIELD(QString, message);
    FIELD(int, code);

    /// "Lost" is the code of any settled game, so it can carry a win too.
    bool isWin() const { return code == ReplyCode::Won || (code == ReplyCode::Lost && win_amount > 0); }
    bool isLoss() const { return code == ReplyCode::Lost && !isWin(); }
};

struct RouletteGameData : Record {
    FIELD(QString, id);
    FIELD(QString, winning);
    FIELD(QString, status);

    bool isBetting() const { return status == "0"; }
    bool isOver() const { return status == "1"; }
};

struct RouletteLastWinning : Record {
    FIELD(QString, winning);
};

/// The text of a "roulette_status" event.
struct RouletteRootObject : Record {
    FIELD(std::vector<RouletteGameData>, game_data);
    /// Newest first.
    FIELD(std::vector<RouletteLastWinning>, last_winning);
};
