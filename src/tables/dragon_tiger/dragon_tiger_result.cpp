/*
 * Plays the end of a game. EndGame runs the steps in order: it closes the chips, turns the cards
 * up, celebrates the winner, starts the request for the player's result and turns the cards back.
 * GetResult runs beside it and sweeps the coins once the reply is in. The next game may open
 * during the waits, so the sequence works from its own DecidedGame, and it clears the shared
 * stakes and totals only while isLatestGame holds.
 */
#include "tables/dragon_tiger/dragon_tiger_manager.h"

#include "engine/time/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/net/api_manager.h"
#include "foundation/ui/common_util.h"
#include "tables/common/blink.h"
#include "tables/common/table_player.h"
#include "tables/dragon_tiger/dragon_tiger_config.h"

namespace {

constexpr Seconds stopBannerTime = 2.1s;
constexpr Seconds turnTime = 0.8s;
/// A turn, and a moment's rest after it.
constexpr Seconds turnSequenceTime = 1s;
constexpr Seconds winnerTime = 2.5s;

// The Dragon card's angles, nearly edge-on, at which the cards change their pictures.
constexpr float faceShowsFrom = 82.6F;
constexpr float backShowsFrom = 83.13F;

} // namespace

Task DragonTigerManager::EndGame(DecidedGame game) {
    AudioManager::_instance().PlayStopBetSound();
    // The banner is started and not awaited; the wait of the same length below holds the cards
    // back meanwhile.
    startSequence(showFor(stop, stopBannerTime));
    GameBetUtil::disableChips(buttons, particleSystems);
    co_await wait(stopBannerTime);

    FetchFinalCards(game.cards);
    timertext->setText("0");
    co_await wait(turnSequenceTime);

    onlineuser->setEnabled(false);
    HandleWinningState(game.winning);
    co_await wait(winnerTime);

    gamestart = false;
    // lastStatus fails when no status is held, and the waits above leave time for that to change.
    if (DragonTigerData)
        ShowLast10Win();
    ResetWinningStates();
    // When the next game has opened, the totals on the table are its own.
    if (isLatestGame(game.id)) {
        // The reply to a last-moment bet may have come after the status.
        game.dragonStake = dragonint;
        game.tigerStake = tigerint;
        for (const Ref<Label>& stake : {dragonamount, tigeramount, tieamount})
            stake->setText("0");
    }
    // The game goes along as a copy with the refreshed stakes, so clearing the fields below cannot
    // change who is paid when the reply comes later.
    startSequence(GetResult(game));
    co_await animateandshowbackcards();

    // Asked a second time, because a new game may have opened while the cards turned back, and its
    // first stakes must not be wiped.
    if (isLatestGame(game.id))
        dragonint = tigerint = tieint = 0;
    GetTimer();
}

Task DragonTigerManager::GetResult(DecidedGame game) {
    CommonUtil::CheckLog("API-Call + DNT Result");
    const HttpResponse response =
        co_await postWebForm(DragonTigerConfig::resultUrl(), signedInForm({{"game_id", game.id}}));
    if (!response.succeeded())
        co_return;

    const auto dragonvstigerresult = parseRecord<DragonVsTigerResult>(response.body);
    // The code decides only what is announced. The sweep below follows in each case, because the
    // bots' coins have to leave the table even when the player has bet nothing.
    if (dragonvstigerresult.code == ReplyCode::Lost)
        TablePlayer::announceLoss(dragonvstigerresult.diff_amount);
    else if (dragonvstigerresult.code == ReplyCode::Won)
        TablePlayer::announceWin(dragonvstigerresult.win_amount);
    else if (dragonvstigerresult.code == ReplyCode::NoBet)
        co_await nextFrame();

    GameBetUtil::MoveAllCoinsIntoTop({.dummyObjects = m_DummyObjects,
                                      .firstMovePosition = timertext.get(),
                                      .colliderList = m_ColliderList,
                                      .winning = game.winning,
                                      .andarAmountInt = game.dragonStake,
                                      .baharAmountInt = game.tigerStake,
                                      .userProfile = Userprofile,
                                      .profiles = profiles,
                                      .updateData = [this] { startStep(updatedata()); }});
}

void DragonTigerManager::FetchFinalCards(const std::vector<DTGameCard>& cards) {
    Log::warning("FetchFinalCards");
    if (cards.empty())
        return;

    // A card with no face keeps its place in the list, so that the other one stays on its own side.
    QList<Sprite> finalCards;
    for (const DTGameCard& dealt : cards) {
        finalCards << cardDictionary.value(dealt.card.toLower());
        if (!finalCards.back())
            Log::info("Card not found: " + dealt.card);
    }
    AudioManager::_instance().PlayCardFlipSound();
    // value() gives an empty sprite past the end of the list, so with a single card Tiger still
    // turns but keeps its picture.
    turnFaceUp(*Dragoncard, finalCards.value(0));
    turnFaceUp(*TigerCard, finalCards.value(1));
}

void DragonTigerManager::turnFaceUp(Node& card, const Sprite& face) {
    card.setUniformScale(1);
    tween::rotate(&card, {0, 180, 0}, turnTime).onUpdate(this, [this, &card, face] {
        // Both cards go by Dragon's angle, so they change their pictures at the same moment. Later
        // updates pass this test again and merely repeat the same settings.
        if (Dragoncard->localRotation().y() < faceShowsFrom)
            return;
        // Seen from behind, the picture would read backwards.
        card.setLocalScale({-1, 1, 1});
        if (face)
            card.find<Picture>()->setSprite(face);
    });
}

Task DragonTigerManager::animateandshowbackcards() {
    for (const Ref<Node>& card : {Dragoncard, TigerCard}) {
        // The capture copies the Ref, because the braced list that the loop runs over is gone
        // before the later updates come.
        tween::rotate(&*card, {0, 0, 0}, turnTime).onUpdate(this, [this, card] {
            // On the way back the angle falls from 180 to 0, so the test is reversed: the face
            // stays until the angle is down to 83.13. The mirrored scale has to go together with
            // the face, or the back would be drawn reversed.
            if (Dragoncard->localRotation().y() > backShowsFrom)
                return;
            card->setUniformScale(1);
            card->find<Picture>()->setSprite(backcard);
        });
    }
    co_await wait(turnSequenceTime);
}

void DragonTigerManager::HandleWinningState(const QString& winning) {
    const auto celebrate = [this](void (AudioManager::*sound)(), Node& overlay, const Ref<Node>& line) {
        (AudioManager::_instance().*sound)();
        overlay.setActive(true);
        startSequence(blink({line}));
    };
    // Any value other than Dragon's and Tiger's is celebrated as a tie.
    if (winning == DTOutcome::dragon)
        celebrate(&AudioManager::PlayDragonHightligtWin, *dragonwin, DraginHighlitLine);
    else if (winning == DTOutcome::tiger)
        celebrate(&AudioManager::PlayTigerHighlightWin, *tigerwin, TigerHighlitLine);
    else
        celebrate(&AudioManager::PlayHighlightWinSound, *tieWin, TieHighlitLine);
}

void DragonTigerManager::ResetWinningStates() {
    for (const Ref<Node>& overlay : {dragonwin, tigerwin, tieWin})
        overlay->setActive(false);
}
