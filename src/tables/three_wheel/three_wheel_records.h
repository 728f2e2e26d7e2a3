#pragma once

// What the three-wheel table exchanges with the game server. Field names are its JSON keys; the many keys
// that the table has no use for are left unread, so that an odd value in one of them cannot cost an event.

#include "engine/json/record.h"

/// The place of a draw in its game of three.
enum class DrawPlace { First, Second, Third };

struct TrippleZestGameDatum : Record {
    FIELD(int, id);
    FIELD(int, winning);
    FIELD(QString, status);

    bool isBetting() const { return status == "0"; }
    DrawPlace place() const {
        return id % 3 == 1 ? DrawPlace::First : id % 3 == 2 ? DrawPlace::Second : DrawPlace::Third;
    }
};

struct TrippleZestLastWinning : Record {
    FIELD(QString, winning);
};

struct LastBox : Record {
    FIELD(int, winning);
};
using OtherBox = LastBox;

struct LastWinningOrder : Record {
    FIELD(std::vector<LastBox>, lastBox);
    FIELD(std::vector<OtherBox>, otherBox);
};

/// The text of a "tripple_zest_status" event.
struct TrippleZestRoot : Record {
    FIELD(std::vector<TrippleZestGameDatum>, game_data);
    /// Newest first.
    FIELD(std::vector<TrippleZestLastWinning>, last_winning);
    FIELD(LastWinningOrder, last_winning_order);
};

/// All that the player has put on one number in one draw.
struct TripleBetData {
    QString GameID;
    QString BetNumber;
    int BetAmount = 0;
};

struct BetDataListWrapper {
    std::vector<TripleBetData> myBetData;

    /// The "bets" field of a bet list, in which every value is a text.
    QString toJson() const {
        std::vector<Json> bets;
        for (const TripleBetData& bet : myBetData) {
            bets.push_back(Json::object({{"GameID", bet.GameID},
                                         {"BetNumber", bet.BetNumber},
                                         {"BetAmount", QString::number(bet.BetAmount)}}));
        }
        return QString::fromUtf8(Json::object({{"myBetData", Json::array(bets)}}).serialize(4));
    }
};
