#pragma once

#include "foundation/config/configuration.h"

/// The table's two addresses, and the game that it last saw open.
class DragonTigerConfig {
public:
    DragonTigerConfig() = delete;

    static QString placeBetUrl() { return Configuration::APIUrl() + "DragonTiger/place_bet"; }
    static QString resultUrl() { return Configuration::APIUrl() + "DragonTiger/get_result"; }

    static QString GetDragonTigerId() { return store().text(Key::dragonTigerGameId); }
};
