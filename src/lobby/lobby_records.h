#pragma once

#include "foundation/net/records.h"

using UpdateProfileOutputs = messageprint;
using BankOutputs = messageprint;

/// The game on/off record: a text for each game key, and a few that name no game.
struct GameSetting : Record {
    /// The fields that hold exactly "1", in the record's order.
    QStringList switchedOn = readSwitches(recordSource);

    static QStringList readSwitches(const Json& record);
};

struct GameRootObject : Record {
    FIELD(QString, message);
    FIELD(std::optional<GameSetting>, game_setting);
    FIELD(int, code);
};

struct Notifications : Record {
    FIELD(QString, id);
    FIELD(QString, msg);
    FIELD(QString, image);
    FIELD(QString, url);
    ROW_DATES;
};

struct ResponseDataNotification : Record {
    FIELD(QString, message);
    FIELD(std::vector<Notifications>, notification);
    FIELD(int, code);
};

struct Ticket : Record {
    FIELD(QString, id);
    FIELD(QString, user_id);
    FIELD(QString, description);
    FIELD(QString, img);
    FIELD(QString, status);
    FIELD(QString, category);
    FIELD(QString, reply);
    ROW_DATES;
};

struct TicketRootObject : Record {
    FIELD(QString, message);
    FIELD(std::optional<std::vector<Ticket>>, tickets);
    FIELD(int, code);
};

/// One day of the welcome bonus.
struct WelcomeBonus : Record {
    FIELD(QString, id);
    FIELD(QString, coin);
    FIELD(QString, game_played);
    FIELD(QString, added_date);
    FIELD(QString, updated_date);
};

struct WelcomBonusRoot : Record {
    FIELD(QString, message);
    FIELD(QString, today_collected);
    FIELD(int, collected_days);
    FIELD(std::vector<WelcomeBonus>, welcome_bonus);
    FIELD(int, code);
};

/// One referred user.
struct Refferearnlog : Record {
    FIELD(QString, id);
    FIELD(QString, user_id);
    FIELD(QString, referred_user_id);
    FIELD(QString, coin);
    FIELD(QString, added_date);
    FIELD(QString, name);
    FIELD(QString, refer_count);
    FIELD(QString, level);
};

struct LevelWiseRefer : Record {
    FIELD(std::vector<Refferearnlog>, refferearnlog);
    FIELD(QString, message);
    FIELD(int, code);
};
