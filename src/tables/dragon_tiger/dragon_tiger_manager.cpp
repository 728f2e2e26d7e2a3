/*
 * Connects the Dragon Tiger table to its server and follows the game from there. Timer events
 * start a round on the table and update the countdown, while status events open or close the
 * betting. `gamestart` and `online` are separate latches: the first lets the opening banner and
 * sound run once, the second does so for the crowd's bets. `openBetting` sets `online` and
 * `closeBetting` clears it, so repeated statuses do not start the same work again.
 */
#include "tables/dragon_tiger/dragon_tiger_manager.h"

#include "engine/engine.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/scenes/loader_util.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/ui/common_util.h"
#include "tables/common/blink.h"
#include "tables/common/sound_toggles.h"
#include "tables/dragon_tiger/dragon_tiger_config.h"

namespace {

constexpr auto timerEventName = "dragon_tiger_timer";
constexpr auto statusEventName = "dragon_tiger_status";
constexpr Seconds placeBetsBannerTime = 2s;
constexpr std::size_t reservedTweens = 1250;

} // namespace

void DragonTigerManager::onEnable() {
    firstHistory = false;
    TweenRunner::instance().reserve(reservedTweens);
    showHeader();

    Manager = std::make_unique<SocketManager>(Configuration::BaseSocketUrl());
    Socket& socket = Manager->socket(CustomNamespace);
    socket.connected.add(this, [this] { OnConnected(); });
    socket.disconnected.add(this, OnDisconnected);
    // The handlers are registered before `open`, so that the first events find them in place.
    socket.on(timerEventName, this, std::bind_front(&DragonTigerManager::OnDragonTiger_TimerResponse, this));
    socket.on(statusEventName, this,
              std::bind_front(&DragonTigerManager::OnDragonTiger_statusResponse, this));
    Manager->open();

    bindSoundToggles(this, *musicToggle, *soundToggle);
    Engine::instance().resumed.add(this, [] { Log::info("RES_Check + resume"); });
}

void DragonTigerManager::onStart() {
    // A quick server may have started the game before this, the table's first frame.
    if (gamestart)
        return;
    GameBetUtil::stopEffects(particleSystems);
    OnButtonClickPartical(0);
    evaluateChips();
    showHeader();
}

// The connection closes and the sequences stop before the home scene loads, so no round goes on
// behind it. `tapArea` also refuses bets once the manager is closed.
void DragonTigerManager::Disconnect() {
    guarded([this] {
        Manager->close();
        Manager->socket(CustomNamespace).disconnect();
        stopSequences();
        Log::info("Disconnected: ");
        AudioManager::StopAudio();
        SceneLoader::Instance().LoadScene(SceneName::home);
    });
}

void DragonTigerManager::OnConnected() {
    Reconn_Canvas->setActive(false);
    for (const Sprite& face : allcards)
        cardDictionary.insert(face.name(), face);
    GetTimer();
}

void DragonTigerManager::OnDisconnected() {
    AudioManager::StopAudio();
}

// The request uses the name of the event that brings the answer, and sends that name as its
// payload too.
void DragonTigerManager::GetTimer() {
    Manager->socket(CustomNamespace).emitEvent(timerEventName, timerEventName);
}

void DragonTigerManager::OnDragonTiger_TimerResponse(const QString& text) {
    Stopshowwait();
    timertext->setText(text);
}

// Runs on each timer event, but does its work only while `gamestart` is false. Later ticks of the
// same round just change the countdown text.
void DragonTigerManager::Stopshowwait() {
    if (gamestart)
        return;
    ShowLast10Win();
    AudioManager::_instance().PlayPlaceBetSound();
    startSequence(showFor(show, placeBetsBannerTime));
    // Must be set before `evaluateChips`, which passes it on when the chips are updated.
    gamestart = true;
    evaluateChips();
}

void DragonTigerManager::OnDragonTiger_statusResponse(const QString& text) {
    // An unreadable status must not leave the last one standing: bets would go to a game that may be over.
    DragonTigerData.reset();
    DragonTigerData = parseRecord<DTSocketResponse>(text.toUtf8());
    // The first status after enabling draws the history; after that it is redrawn when a round
    // starts.
    if (!std::exchange(firstHistory, true))
        ShowLast10Win();
    startStep(displayprofiles(lastStatus().bot_user));

    const DTGameData& game = lastStatus().game_data.at(0);
    game.status == CardGameStatus::open ? openBetting(game) : closeBetting(game);
}

void DragonTigerManager::openBetting(const DTGameData& game) {
    // Compared before the new id is stored below; the other way round, each game would look like
    // the latest and the stakes would never be cleared. A repeated status of the same game keeps
    // them.
    if (!isLatestGame(game.id)) {
        dragonint = tigerint = tieint = 0;
        for (const Ref<Label>& total : m_collidertext)
            total->setText("0");
    }
    showStakes();
    store().setText(Key::dragonTigerGameId, game.id);

    // Open statuses can repeat within a game, and the crowd must start only with the first of
    // them.
    if (std::exchange(online, true))
        return;
    for (const Ref<BotsUser>& seat : m_Bots) {
        seat->NoUser->setActive(false);
        seat->UserCome->setActive(true);
    }
    const GameBetUtil::Crowd crowd{coins,      m_ColliderList, profiles,
                                   onlineuser, m_DummyObjects, m_collidertext};
    startSequence(GameBetUtil::StartBet(crowd, true));
    startSequence(GameBetUtil::StartBet(crowd, false));
}

void DragonTigerManager::closeBetting(const DTGameData& game) {
    CommonUtil::ShowToast("winning: " + game.winning + " , Game Id: " + game.id);
    // Without an open game seen before, as on joining between rounds, the toast is all that
    // happens.
    if (!std::exchange(online, false))
        return;
    GameBetUtil::StopBet();
    // `exchange` records the id as it compares, so a game decided twice plays its ending once. The
    // stakes are passed along because the next game resets them to zero.
    if (game.status == CardGameStatus::decided && std::exchange(lastDecidedGameId_, game.id) != game.id)
        startSequence(EndGame({game.id, game.winning, lastStatus().game_cards, dragonint, tigerint}));
}

// Throws when no status has arrived or the last one could not be parsed, which stops a bet before
// it is sent.
const DTSocketResponse& DragonTigerManager::lastStatus() const {
    if (!DragonTigerData)
        throw Failure("The table has no status");
    return *DragonTigerData;
}

// The id is read from the store, where `openBetting` writes it, so a reply can be checked against
// the game open by then.
bool DragonTigerManager::isLatestGame(const QString& id) {
    return DragonTigerConfig::GetDragonTigerId() == id;
}

void DragonTigerManager::showtoastmessage(const QString& message) {
    LoaderUtil::instance().ShowToast(message);
}
