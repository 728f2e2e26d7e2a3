#pragma once

#include "tables/dragon_tiger/dragon_tiger_records.h"

// The fields of the Andar Bahar Plus protocol that the table reads; see docs/protocol/card_tables.md.

struct GameData : Record {
    FIELD(QString, id);
    FIELD(QString, main_card);
    FIELD(QString, status);

    // The five results. Each names a highlight of the board.
    FIELD(QString, winning);
    FIELD(QString, winning_red_black);
    FIELD(QString, winning_shape);
    FIELD(QString, winning_ak);
    FIELD(QString, winning_up_down);
};

struct ABPGameCard : Record {
    FIELD(QString, card);
};

struct ABPLastWinning : Record {
    FIELD(QString, main_card);
};

/// A status event.
struct Root : Record {
    FIELD(std::vector<GameData>, game_data);
    /// The last but one is Andar's, the last Bahar's.
    FIELD(std::vector<ABPGameCard>, game_cards);
    FIELD(std::vector<ABPLastWinning>, last_winning);
};

struct AndarBaharBetResult : Record {
    FIELD(float, win_amount);
    FIELD(float, diff_amount);
    FIELD(int, code);
};
