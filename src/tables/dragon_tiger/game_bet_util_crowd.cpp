/*
 * Simulates the bets of other people. StartBet throws one coin at a time at a random area, adds
 * its value to the total there and pauses for 0.2 to 0.6 seconds. The seats and the anonymous
 * crowd share the flag isBetting, so StopBet ends the loops of both, each at its next check after
 * a pause.
 */
#include "tables/dragon_tiger/game_bet_util.h"

#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/text/number_text.h"

namespace {

constexpr Seconds shortestPause = 0.2s;
constexpr Seconds longestPause = 0.6s;

void placeCoin(const GameBetUtil::Crowd& crowd, Node& from) {
    const int area = Random::below(static_cast<int>(crowd.colliderList.size()));
    const ObjectPoolUtil& pool = *Random::pick(crowd.coins);
    GameBetUtil::addToTotal(*crowd.colliderTexts.at(area),
                            GameBetUtil::GetIntegerFromString(pool.node()->name()));

    // The list lets the payout find the coin later.
    const Ref<Node> coin = crowd.dummyObjects.emplace_back(pool.GetObject(from));
    throwCoin(*coin, *crowd.colliderList[area], GameBetUtil::initialScale, GameBetUtil::targetScale);
    AudioManager::_instance().PlayCoinDrop();
}

} // namespace

Task GameBetUtil::StartBet(Crowd crowd, bool isAI) {
    const QString name = isAI ? "AIBet" : "OnlineBet";
    Log::info(name + " started");
    isBetting = true;
    while (isBetting) {
        if (isAI) {
            placeCoin(crowd, *Random::pick(crowd.profiles));
        } else if (crowd.onlineUser) {
            crowd.onlineUser->setEnabled(true);
            placeCoin(crowd, *crowd.onlineUser->node());
        }
        co_await wait(Seconds(Random::between(shortestPause.count(), longestPause.count())));
    }
    Log::info(name + " finished");
}

int GameBetUtil::GetIntegerFromString(const QString& input) {
    // The leading 0 gives text without digits the value 0, and "Chip50" becomes "050", which is
    // 50.
    QString digits = "0";
    std::ranges::copy_if(input, std::back_inserter(digits), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return NumberText::parseWhole(digits).value_or(std::numeric_limits<int>::max());
}

void GameBetUtil::addToTotal(Label& total, int amount) {
    // Added in 64 bits, because the amount may already be the largest int.
    total.setText(QString::number(qint64{NumberText::parseWhole(total.text()).value_or(0)} + amount));
}
