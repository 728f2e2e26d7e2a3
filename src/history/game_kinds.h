#pragma once

#include "engine/json/json.h"
#include "engine/ui/row_list.h"

#include <span>

/// The keys under which one family of history replies holds what the screen shows.
struct HistoryRecord {
    const char* list;
    const char* stake = "amount";
    const char* result = "user_amount";
    const char* commission = "comission_amount";

    /// Serial number, stake or game id, "result (commission)", date. A reply with no list has no rows.
    std::vector<Row> rowsOf(const Json& reply) const;
};

/// One of the games whose past bets can be listed.
struct GameKind {
    const char* key;
    const char* title;
    /// Below "api/User/".
    const char* path;
    HistoryRecord record;
    /// The header of the second column.
    const char* header = "Bet";
};

std::span<const GameKind> gameKinds();
/// None when the text is no game key.
const GameKind* findGameKind(const QString& key);
