/*
 * Moves coins onto bet areas and clears them away again. A throw puts the coin under its area
 * first, so the random target is in that area's own coordinates.
 */
#include "tables/common/coin_flight.h"

#include "engine/core/random.h"
#include "engine/time/tween.h"

namespace {

constexpr Seconds flightTime = 0.8s;
constexpr Seconds settleTime = 0.2s;

} // namespace

QPointF randomPointIn(const Node& area) {
    return {area.width() * Random::between(-0.5, 0.5), area.height() * Random::between(-0.5, 0.5)};
}

void throwCoin(Node& coin, Node& area, QVector3D flightScale, QVector3D restScale) {
    coin.moveUnder(area);
    coin.setLocalScale(flightScale);
    tween::move(&coin, randomPointIn(area), flightTime).onComplete(&coin, [&coin, restScale] {
        tween::scale(&coin, restScale, settleTime);
    });
}

// Sweeps out every null or doomed entry, not just `coin`; a null `coin` still triggers the sweep.
void removeCoin(RefList<Node>& coins, const Ref<Node>& coin) {
    if (coin) {
        coin->setActive(false);
        coin->destroy();
    }
    std::erase_if(coins, [](const Ref<Node>& entry) { return !entry || entry->isDoomed(); });
}
