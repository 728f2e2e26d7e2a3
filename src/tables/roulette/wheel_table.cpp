/*
 * Gives the wheel tables their stored wallet, their header, a listening socket connection and the
 * way back to the home scene.
 */
#include "tables/roulette/wheel_table.h"

#include "engine/scene/scene_manager.h"
#include "foundation/scenes/scene_names.h"
#include "tables/common/sound_toggles.h"
#include "tables/common/table_player.h"

Money WheelTable::storedWallet() {
    return Money::parse(Configuration::GetWallet()).value_or(Money());
}

void WheelTable::storeWallet(Money wallet) {
    store().setText(Key::wallet, wallet.text());
    store().flush();
}

void WheelTable::fillHeader() {
    TablePlayer::show(*playerName, *playerPicture);
    bindSoundToggles(this, *musicToggle, *soundToggle);
}

Socket& WheelTable::listenTo(const QString& path) {
    Manager = std::make_unique<SocketManager>(Configuration::BaseSocketUrl());
    Socket& socket = Manager->socket(path);
    socket.connected.add(this, [path] { Log::info("Connected to " + path); });
    socket.disconnected.add(this, [this] { Manager->close(); });
    // Opened last, so that both handlers above are in place before the connection can come up.
    Manager->open();
    return socket;
}

void WheelTable::leave() {
    // Null until listenTo has run, so a table can also be left without a connection.
    if (Manager)
        Manager->close();
    SceneManager::instance().load(SceneName::home);
}
