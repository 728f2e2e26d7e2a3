/*
 * Clears the coins away after a result. MoveAllCoinsIntoTop destroys half of them and gives the
 * rest to a Sweep, which sends each coin to the dealer, on to a random point in the winning area
 * and out to a seat, where it is removed. The end of each flight starts the coin's next one.
 */
#include "tables/dragon_tiger/game_bet_util.h"

#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/text/number_text.h"
#include "tables/dragon_tiger/dragon_tiger_records.h"

namespace {

constexpr Seconds sweepTime = 0.6s;
constexpr Seconds toSeatTime = 0.7s;
constexpr int mostCoinsToPlayer = 10;

/// One payout animation. It lives for as long as one of its coins is on the way.
class Sweep : public std::enable_shared_from_this<Sweep> {
public:
    explicit Sweep(const GameBetUtil::Payout& payout) : payout_(payout) {}

    void toDealer(Node& coin) {
        send(coin, *payout_.firstMovePosition, {}, sweepTime, &Sweep::toWinningArea);
    }

private:
    void toWinningArea(Node& coin) {
        clinkOnce(reachedDealer_);
        Node& area = *payout_.colliderList.at(NumberText::whole(payout_.winning));
        send(coin, area, GameBetUtil::GetRandomPositionInCollider(area), sweepTime, &Sweep::toSeat);
    }

    void toSeat(Node& coin) {
        clinkOnce(reachedArea_);
        // On a win the first 10 coins to leave the area go to the player and the others to random
        // bots: of 25 coins, 10 and 15.
        const bool isPlayers = playerWon() && coinsToPlayer_ < mostCoinsToPlayer;
        if (isPlayers) {
            ++coinsToPlayer_;
            AudioManager::_instance().PlayMultipleCoinDrop();
        }
        send(coin, isPlayers ? *payout_.userProfile : *Random::pick(payout_.profiles), {}, toSeatTime,
             &Sweep::land);
    }

    void land(Node& coin) {
        removeCoin(payout_.dummyObjects, &coin);
        payout_.updateData();
    }

    void send(Node& coin, Node& parent, QPointF point, Seconds duration, void (Sweep::*next)(Node&)) {
        coin.moveUnder(parent);
        // The bound shared pointer keeps the Sweep alive until the flight ends, so nothing else
        // has to own it. It works only for a Sweep held by a shared_ptr.
        tween::move(&coin, point, duration)
            .onComplete(&coin, std::bind_front(next, shared_from_this(), std::ref(coin)));
    }

    bool playerWon() const {
        return (payout_.winning == DTOutcome::dragon && payout_.andarAmountInt >= 1) ||
               (payout_.winning == DTOutcome::tiger && payout_.baharAmountInt >= 1);
    }

    static void clinkOnce(bool& done) {
        // The coins arrive almost together, so only the first one at each stop makes the sound.
        if (!std::exchange(done, true))
            AudioManager::_instance().PlayMultipleCoinDrop();
    }

    GameBetUtil::Payout payout_;
    bool reachedDealer_ = false;
    bool reachedArea_ = false;
    int coinsToPlayer_ = 0;
};

} // namespace

void GameBetUtil::MoveAllCoinsIntoTop(const Payout& payout) {
    RefList<Node>& coins = payout.dummyObjects;
    // The division rounds down: of 7 coins 3 are destroyed and 4 fly, and a single coin is kept.
    const auto middle = coins.begin() + std::ssize(coins) / 2;
    RefList<Node> firstHalf(coins.begin(), middle);
    coins.erase(coins.begin(), middle);
    destroyAll(firstHalf);

    const auto sweep = std::make_shared<Sweep>(payout);
    for (const Ref<Node>& coin : coins) {
        // A coin that is still in the air would be pulled two ways.
        tween::killAll(coin);
        sweep->toDealer(*coin);
    }
}
