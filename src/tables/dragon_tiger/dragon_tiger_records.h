#pragma once

#include "engine/json/record.h"

// The fields of the Dragon Tiger protocol that the table reads; see docs/protocol/card_tables.md.

/// An outcome, and the bet on it. As a number it is the index of its bet area.
namespace DTOutcome {
inline const QString dragon = "0";
inline const QString tiger = "1";
inline const QString tie = "2";
} // namespace DTOutcome

/// The `status` of a game on either card table. Any other value closes the betting with no result.
namespace CardGameStatus {
inline const QString open = "0";
inline const QString decided = "1";
} // namespace CardGameStatus

struct DTGameData : Record {
    FIELD(QString, id);
    FIELD(QString, winning);
    FIELD(QString, status);
};

struct DTGameCard : Record {
    FIELD(QString, card);
};

struct DTLastWinning : Record {
    FIELD(QString, winning);
};

struct DTBotUser : Record {
    FIELD(QString, name);
    FIELD(QString, coin);
    FIELD(QString, avatar);
};

struct DTSocketResponse : Record {
    FIELD(std::vector<DTBotUser>, bot_user);
    FIELD(std::vector<DTGameData>, game_data);
    /// Dragon's, then Tiger's.
    FIELD(std::vector<DTGameCard>, game_cards);
    FIELD(std::vector<DTLastWinning>, last_winning);
};

/// The reply to a bet on either card table.
struct JsonResponse : Record {
    FIELD(QString, message);
    FIELD(int, bet_id);
    FIELD(QString, wallet);
    FIELD(int, code);

    /// The server says that it does not hold the bet: 406, or a wrong key or login.
    bool isRefusal() const { return code >= 400; }
};

struct DragonVsTigerResult : Record {
    FIELD(float, win_amount);
    FIELD(float, bet_amount);
    FIELD(float, diff_amount);
    FIELD(QString, message);
    FIELD(int, code);
};
