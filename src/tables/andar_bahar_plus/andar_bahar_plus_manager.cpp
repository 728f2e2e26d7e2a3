/*
 * Follows the table's games over a socket and opens and closes the betting. `onEnable` sets up the
 * handlers and connects, and each connection asks for the timer, whose events open the table
 * through `Stopshowwait`. A status message replaces `abp`, can reveal the main card, and either
 * opens the betting or ends it in `closeBetting`, which starts the winner sequence. The IDs of the
 * last game seen and the last one decided keep repeated messages from starting these steps again.
 */
#include "tables/andar_bahar_plus/andar_bahar_plus_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/config/configuration.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/common_util.h"
#include "tables/common/blink.h"
#include "tables/common/table_player.h"

namespace {

constexpr auto timerEventName = "ander_bahar_plus_timer";
constexpr auto statusEventName = "ander_bahar_plus_status";
constexpr auto firstChip = "10";
constexpr auto noWin = "0.00";
constexpr double fullTimer = 15;
constexpr Seconds bannerTime = 2s;

} // namespace

void AndarBaharPlusManager::onEnable() {
    timerFillController->SetTimer(fullTimer);

    Log::info("RES_CHECK Socket URL Andar bahar+ " + Configuration::BaseSocketUrl());
    Manager = std::make_unique<SocketManager>(Configuration::BaseSocketUrl());
    Socket& socket = Manager->socket(CustomNamespace);
    socket.connected.add(this, [this] { OnConnected(); });
    socket.on(timerEventName, this, [this](const QString& text) { Onandar_bahar_plus_timerResponse(text); });
    socket.on(statusEventName, this,
              [this](const QString& text) { Onander_bahar_plus_statusResponse(text); });
    // Opened after the handlers are registered, so that none of the connect, timer and status
    // events can arrive unheard.
    Manager->open();

    for (const Ref<Button>& area : m_BetButton)
        area->onTap(this, [this, area, name = area->name()] { tapArea(*area, name); });
    for (const Ref<Button>& chip : coin_btn)
        chip->onTap(this, [this, chip] { tapChip(*chip); });

    TablePlayer::show(*userName, *userPicture);
    showWallet();
    // Both toggles stand for muted, so they are on when music or sound is off.
    musicToggle->setIsOn(!Configuration::isMusicOn());
    soundToggle->setIsOn(!Configuration::isSoundOn());
}

void AndarBaharPlusManager::onStart() {
    soundToggle->onTap(this, [this] { changesound(soundToggle->isOn()); });
    musicToggle->onTap(this, [this] { AudioManager::_instance().switchMusic(!musicToggle->isOn()); });
}

void AndarBaharPlusManager::Disconnect() {
    guarded([this] {
        // Nobody would see the reply to a bet from here on.
        StartGame = false;
        Manager->close();
        Manager->socket(CustomNamespace).disconnect();
        SceneLoader::Instance().LoadScene(SceneName::home);
    });
}

void AndarBaharPlusManager::OnConnected() {
    Log::info("RES_CHECK On - Connected + " + Manager->socket(CustomNamespace).id());
    GetTimer();
}

void AndarBaharPlusManager::GetTimer() {
    Manager->socket(CustomNamespace).emitEvent(timerEventName, timerEventName);
    Log::info("RES_CHECK EMIT-ander_bahar_plus_timer ");
}

void AndarBaharPlusManager::Onandar_bahar_plus_timerResponse(const QString& text) {
    Stopshowwait();
    const std::optional<double> seconds = NumberText::parseReal(text);
    if (!seconds)
        throw Failure("The timer is no number");
    timerFillController->SetTimer(*seconds);
    timer_text->setText(text);
    UserWinAmount->setText(noWin);
}

void AndarBaharPlusManager::Stopshowwait() {
    if (StartGame)
        return;
    Log::info("RES_Check + Entered Stopshowwait");
    // Must be set before `Showplacebet`: `OnCoinSelected` returns at once while `StartGame` is
    // false, and no chip would be chosen.
    StartGame = true;
    showwaitanim->setActive(false);
    Showplacebet();
}

void AndarBaharPlusManager::PlaceBetPopup() {
    // The flag stays set until `closeBetting` clears it, so further calls in the same round do
    // nothing.
    if (std::exchange(belPlacePopUp, true))
        return;
    guarded([this] {
        Showplacebet();
        AudioManager::_instance().PlayPlaceBetSound();
    });
}

void AndarBaharPlusManager::Showplacebet() {
    // Puts the choice back to the first chip, whatever the player had picked, so `coin_btn` must
    // begin with the chip of 10.
    OnCoinSelected(firstChip, *coin_btn.at(0));
    stoptext->setText("PLACE BET");
    startSequence(showFor(showstop, bannerTime));
}

void AndarBaharPlusManager::Onander_bahar_plus_statusResponse(const QString& text) {
    Log::info("Json :" + text);
    abp = parseRecord<Root>(text.toUtf8());
    const GameData& game = abp.game_data.at(0);

    // By the id, so that neither a repeated result nor a missed one can cost a game its reveal.
    if (std::exchange(lastGameId_, game.id) != game.id)
        middle_card_animate = false;
    if (!middle_card_animate && !game.main_card.isEmpty()) {
        StartGame = true;
        revealMainCard(game);
    }
    if (middle_card_animate)
        revealedCards_ = abp.game_cards;

    // Has to follow the reveal, which sets `StartGame`. A first message about a game that is
    // already decided opens the betting above and closes it again here.
    if (game.status == CardGameStatus::decided)
        closeBetting(game);
    else if (game.status == CardGameStatus::open)
        StartGame = true;
    // No timer event will find the betting closed now, so none would take the overlay away.
    if (StartGame)
        showwaitanim->setActive(false);
    ShowLast10Win();
}

void AndarBaharPlusManager::closeBetting(const GameData& game) {
    StartGame = false;
    belPlacePopUp = false;
    timerFillController->SetTimer(0);
    timer_text->setText("0");
    // A decided status can come more than once. The resets above may repeat, but the banner and
    // the winner sequence start once: a second message for game 42 finds 42 stored here and
    // returns.
    if (std::exchange(lastDecidedGameId_, game.id) == game.id)
        return;

    UserWinAmount->setText(noWin);
    stoptext->setText("STOP BET");
    showstop->setActive(true);
    startSequence(after(bannerTime, [this] { StopBet(); }));
    const QString lastCard = abp.game_cards.empty() ? QString() : abp.game_cards.back().card;
    // The coins move out of `m_DummyObjects`, so bets on the next game collect in an empty list
    // while the winner sequence has the old ones.
    startSequence(ShowCardWinner({game, lastCard, std::exchange(m_DummyObjects, {})}));
}

void AndarBaharPlusManager::ShowLast10Win() {
    // The shorter list sets the limit. With 10 pictures and 7 results, the last 3 pictures stay as
    // they were.
    for (std::size_t i = 0; i < std::min(history_images.size(), abp.last_winning.size()); ++i) {
        const QString& card = abp.last_winning[i].main_card;
        if (card.isEmpty())
            break;
        if (const Sprite face = GetCard(card))
            history_images[i]->setSprite(face);
    }
}

void AndarBaharPlusManager::changesound(bool ison) {
    // `ison` is the state of the toggle, which is the reverse of the sound, so `Key::switchedOn`
    // is stored when it is false.
    store().setText(Key::sound, ison ? QString("") : Key::switchedOn);
}

void AndarBaharPlusManager::showWallet() {
    UserWallet->setText(Configuration::GetWallet());
}

QString AndarBaharPlusManager::apiUrl(const QString& request) {
    // The root ends in a slash too. The server knows these paths with both.
    return Configuration::BaseUrl() + "/api/AnderBaharPlus/" + request;
}

void AndarBaharPlusManager::showtoastmessage(const QString& message) {
    CommonUtil::ShowToast(message);
}
