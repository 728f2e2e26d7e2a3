/*
 * Fills the displays around the game: the player's header, the bots' seats, the strip of past
 * outcomes and the statistics panel. Strip and panel share showOutcomes and both read the past
 * winnings in the last status, so they are only as recent as that status. The strip goes through
 * lastStatus, which fails without a status, while the panel goes through lastWinnings and then
 * opens with zeros.
 */
#include "tables/dragon_tiger/dragon_tiger_manager.h"

#include "foundation/config/configuration.h"
#include "foundation/pictures/image_util.h"
#include "foundation/text/money.h"
#include "foundation/text/number_text.h"
#include "tables/common/table_player.h"

void DragonTigerManager::showHeader() {
    TablePlayer::show(*UserNameText, *UserProfilePic);
    showWallet();
}

Task DragonTigerManager::displayprofiles(std::vector<DTBotUser> bots) {
    if (!click)
        showHeader();
    // The shorter list sets the limit, so surplus bots get no seat and surplus seats keep what
    // they showed. Each avatar is awaited before the next seat is filled.
    for (std::size_t i = 0; i < std::min(m_Bots.size(), bots.size()); ++i) {
        const Ref<BotsUser> seat = m_Bots[i];
        seat->BotName->setText(bots[i].name);
        seat->BotCoin->setText(Money::parse(bots[i].coin).value_or(Money()).text());
        const Sprite avatar = co_await ImageUtil::Instance().GetSpriteFromURLAsync(
            Configuration::ProfileImage() + bots[i].avatar);
        seat->ProfileImage->setSprite(avatar);
    }
}

const std::vector<DTLastWinning>& DragonTigerManager::lastWinnings() const {
    // Before the first status there is no game to count, and the statistics show that.
    static const std::vector<DTLastWinning> none;
    return DragonTigerData ? DragonTigerData->last_winning : none;
}

void DragonTigerManager::ShowLast10Win() {
    showOutcomes(lastwinningimagestoshow, lastStatus().last_winning);
}

void DragonTigerManager::showOutcomes(const RefList<Picture>& cells,
                                      const std::vector<DTLastWinning>& games) {
    const QStringList outcomes{DTOutcome::dragon, DTOutcome::tiger, DTOutcome::tie};
    for (std::size_t i = 0; i < std::min(cells.size(), games.size()); ++i) {
        // An unknown outcome has index -1, for which value() returns an empty string, and the cell
        // keeps its old picture.
        if (const QString art = lastwinningsprite.value(outcomes.indexOf(games[i].winning)); !art.isEmpty())
            cells[i]->setSource(art);
    }
}

void DragonTigerManager::ShowHistoryPrediction() {
    guarded([this] { showStatistics(); });
}

void DragonTigerManager::showStatistics() {
    showOutcomes(lastwinningpredictionimagestoshow, lastWinnings());
    const auto count = [this](const QString& outcome) {
        return static_cast<float>(std::ranges::count(lastWinnings(), outcome, &DTLastWinning::winning));
    };
    const float Dragonint = count(DTOutcome::dragon);
    const float Tigerint = count(DTOutcome::tiger);
    const float Tieint = count(DTOutcome::tie);
    const float counted = Dragonint + Tigerint + Tieint;

    // Without games the division by zero is avoided and each share is 0. With 4 Dragon, 3 Tiger
    // and 1 Tie, Dragon has 50, Tie 12.5 and Tiger the remaining 37.5.
    const auto percent = [counted](float games) { return counted == 0 ? 0 : games * 100 / counted; };
    const float dragonShare = percent(Dragonint);
    const float tieShare = percent(Tieint);
    // Tiger's share is what the other two leave, so that the three always make 100.
    const float tigerShare = counted == 0 ? 0 : 100 - (dragonShare + tieShare);
    const auto showShare = [](float games, float percentage, Label& number, Label& share) {
        number.setText(NumberText::shortest(games));
        share.setText(NumberText::shortest(percentage) + '%');
    };
    showShare(Dragonint, dragonShare, *dragonamounttext, *dragonpredictiontext);
    showShare(Tigerint, tigerShare, *tigeramounttext, *tigerpredictiontext);
    showShare(Tieint, tieShare, *tieamounttext, *tiepredictiontext);
    DTpredictionslider->setValue(dragonShare);
    // This slider takes the sum, 62.5 in that example, so the stretch between the two values is
    // Tie's share.
    Tiepredictionslider->setValue(dragonShare + tieShare);
    historyprediction->setActive(true);
}
