/*
 * Plays the end of an Andar Bahar Plus game: the main card spins, the two dealt cards follow on
 * timers, the winning areas blink, and the server is then asked what the player won or lost.
 * `revealMainCard` schedules both dealt cards at once, while `ShowCardWinner` leads from the
 * blinking to the result and the wallet. The latter works on its own copy of the decided game,
 * since the table's members may describe the next game by the time it resumes.
 */
#include "tables/andar_bahar_plus/andar_bahar_plus_manager.h"

#include "foundation/net/api_manager.h"
#include "foundation/text/number_text.h"
#include "tables/common/blink.h"
#include "tables/common/table_player.h"

namespace {

// From the main card
constexpr Seconds andarCardDelay = 2s;
// Counted from the same moment as `andarCardDelay`, so Bahar's card follows Andar's by two
// seconds.
constexpr Seconds baharCardDelay = 4s;
/// From the status that decides the game.
constexpr Seconds winnerDelay = 4s;
constexpr Seconds walletRefreshDelay = 0.5s;

constexpr int suitLetters = 2;

} // namespace

// The name is lowered to match the deck, so "HE10" finds "he10". A name outside the deck gives an
// empty Sprite, not a failure.
Sprite AndarBaharPlusManager::GetCard(const QString& card_name) const {
    const auto face = std::ranges::find(all_cards, card_name.toLower(), &Sprite::name);
    return face == all_cards.end() ? Sprite() : *face;
}

void AndarBaharPlusManager::revealMainCard(const GameData& game) {
    Log::info("Main Card:" + game.main_card);
    middle_card_animate = true;
    middle_card->main_card = GetCard(game.main_card);
    middle_card->StartSlotAnimation();
    startSequence(after(andarCardDelay, [this] { AnimateCards(); }));
    startSequence(after(baharCardDelay, [this] { SetAndarBaharCard(); }));
}

void AndarBaharPlusManager::AnimateCards() {
    modelAnimation->node()->setActive(true);
    showDealtCard(*andar_animate_card, 2);
}

void AndarBaharPlusManager::SetAndarBaharCard() {
    modelAnimation->node()->setActive(false);
    showDealtCard(*bahar_animate_card, 1);
}

// Counts back from the newest card: of five cards, 2 takes index 3 for Andar and 1 takes index 4
// for Bahar. The size check also keeps the unsigned subtraction from wrapping round.
void AndarBaharPlusManager::showDealtCard(CardsAnimate& reel, std::size_t fromEnd) {
    if (revealedCards_.size() < 2)
        throw Failure("The Andar and Bahar cards are missing");
    reel.main_card = GetCard(revealedCards_[revealedCards_.size() - fromEnd].card);
    reel.SetMiddleSprite();
}

Task AndarBaharPlusManager::ShowCardWinner(DecidedGame game) {
    co_await wait(winnerDelay);
    // With the defaults of `blink` this lasts 6 * 2 * 0.4 = 4.8 s, so the result is requested
    // about 8.8 s after the sequence starts.
    co_await blink(winningLights(game));

    // Not awaited: the coins below are cleared without waiting for the server's reply.
    startSequence(GetResult(game.data.id));
    const bool nextGameIsOpen = StartGame && !abp.game_data.empty() && abp.game_data[0].id != game.data.id;
    if (!nextGameIsOpen)
        showwaitanim->setActive(true);
    // Only the coins handed over with this game go; those in `m_DummyObjects` are not touched.
    destroyAll(game.coins);
}

RefList<Node> AndarBaharPlusManager::winningLights(const DecidedGame& game) const {
    const QString winnerCard = game.lastCard.toLower();
    Log::info("winner_card:" + winnerCard);
    const QStringList winners{game.data.winning, game.data.winning_red_black, game.data.winning_shape,
                              game.data.winning_ak, game.data.winning_up_down};
    Log::info("Winner:" + QString::number(winners.size()));

    RefList<Node> lights;
    std::ranges::copy_if(m_AllHightlights, std::back_inserter(lights),
                         [&](const Ref<Node>& highlight) { return winners.contains(highlight->name()); });
    Log::info("MatchingHighlights: Count" + QString::number(lights.size()));

    // The board is named by rank alone, so "he10" is looked up as "10" and "spa" as "a".
    const auto rank = std::ranges::find(highlight_card, winnerCard.mid(suitLetters), &Node::name);
    if (rank != highlight_card.end())
        lights.emplace_back((*rank)->findChild<Node*>("glow"));
    return lights;
}

Task AndarBaharPlusManager::GetResult(QString gameId) {
    Log::info("RES_Check + API-Call + Andar bahar Result");
    const QString url = apiUrl("get_result");
    Log::info("RES_Check + URL + " + url);
    const HttpResponse response = co_await postWebForm(url, signedInForm({{"game_id", gameId}}));
    // A failed request ends here, with no announcement and no wallet refresh.
    if (!response.succeeded())
        co_return;

    const auto result = parseRecord<AndarBaharBetResult>(response.body);
    showResult(result);
    if (result.code == ReplyCode::NoBet)
        co_await nextFrame();
    co_await wait(walletRefreshDelay);
    Configuration::GetProfileWallet(this, [this] { showWallet(); });
}

// A reply coded as lost with a `win_amount` of 50 is announced as a win of 50. Codes other than
// won and lost leave the shown amount as it was.
void AndarBaharPlusManager::showResult(const AndarBaharBetResult& result) {
    // With 24 areas, a game that is lost on balance may still have paid on one of them.
    if (result.code == ReplyCode::Won || (result.code == ReplyCode::Lost && result.win_amount > 0)) {
        UserWinAmount->setText(NumberText::shortest(result.win_amount));
        TablePlayer::announceWin(result.win_amount);
    } else if (result.code == ReplyCode::Lost) {
        UserWinAmount->setText("");
        TablePlayer::announceLoss(result.diff_amount);
    }
}
