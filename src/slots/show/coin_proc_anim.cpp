/*
 * Throws coins in one of two ways: Jump lets them fall under gravity until their lifetime ends,
 * while MoveToTarget pops them up one after another and then flies them to a target. Both make the
 * coins under this component's node and drive each with tweens tied to that coin. A coin's last
 * tween destroys it, so no list of live coins is kept.
 */
#include "slots/show/coin_proc_anim.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace {

constexpr double widestTilt = 30;
constexpr double popScale = 1.2;
constexpr double popTime = 0.1;
constexpr double popGap = 0.03;
constexpr double flightGap = 0.15;
constexpr double driftTime = 5;

} // namespace

void CoinProcAnim::onStart() {
    if (autoJump)
        TweenExt::DelayAction(this, autoJumpdelay, [this] { Jump(); });
}

// Takes the prefabs in turn: with three, index 4 gets number 1. The list must not be empty, which
// both callers check first.
Node& CoinProcAnim::makeCoin(int index, QPointF position) {
    Node& coin = *instantiate(*coinPrefab[index % coinPrefab.size()], *node());
    coin.setLocalPosition(position);
    coin.setAngle(Random::between(-widestTilt, widestTilt));
    coin.setUniformScale(coin.uniformScale() * coinScale);
    return coin;
}

void CoinProcAnim::Jump() {
    Log::info("jump");
    if (coinPrefab.empty())
        return;
    guarded([this] {
        for (int i = 0; i < coinsCount; ++i)
            toss(makeCoin(i, {Random::between(-radius, radius), Random::between(-radius, radius)}));
    });
}

void CoinProcAnim::toss(Node& coin) {
    const QPointF speed(Random::between(V01.x(), V02.x()), Random::between(V01.y(), V02.y()));
    // Hidden until its first update, or it would hang in place during the random delay.
    coin.setActive(false);
    SimpleTween::Value(&coin, 0, lifeTime, lifeTime)
        .SetDelay(Random::between(0, maxDelay))
        .SetOnUpdate([&coin, speed, start = coin.localPosition(), fall = QPointF(0, -gravity)](double t) {
            coin.setActive(true);
            coin.setLocalPosition(start + speed * t + fall * t * t / 2);
        })
        .AddCompleteCallBack([&coin] { coin.destroy(); });
}

void CoinProcAnim::MoveToTarget() {
    Log::info("Move to target");
    if (!target || coinPrefab.empty())
        return;
    const double delay = Random::between(0, maxDelay);
    // With 5 coins and no delay, pops begin 0.03 s apart, allShown is 0.15, and flights leave from
    // 0.25 to 0.85 s.
    const double allShown = delay + popGap * coinsCount;
    Q_EMIT startMoveEvent();
    guarded([&] {
        for (int i = 0; i < coinsCount; ++i) {
            Node& coin = makeCoin(
                i, {Random::between(-maxOffset.x(), maxOffset.x()), Random::between(0, maxOffset.y())});
            sendToTarget(coin, delay + popGap * i, allShown + popTime + flightGap * i);
        }
    });
    // Timed from the launches: with those 5 coins it fires at 0.9 s, whatever moveTime is.
    TweenExt::DelayAction(this, allShown + flightGap * coinsCount, [this] { Q_EMIT endMoveEvent(); });
}

void CoinProcAnim::sendToTarget(Node& coin, double popDelay, double flightDelay) {
    // The peak is worked out from the coin's scale here, so the scale may be set to zero only
    // afterwards.
    SimpleTween::Value(&coin, 0, popScale * coin.uniformScale(), popTime)
        .SetEase(EaseAnim::EaseOutBounce)
        .SetDelay(popDelay)
        .SetOnUpdate([&coin](double scale) { coin.setUniformScale(scale); });
    coin.setUniformScale(0);

    const QPointF step = QPointF(1, 1) * (Random::below(2) ? randomSpeed : -randomSpeed);
    const qint64 drift = SimpleTween::Value(&coin, -1, 1, 2 * driftTime)
                             .SetOnUpdate([&coin, step](double t) {
                                 coin.setLocalPosition(coin.localPosition() + (t < 0 ? step : -step));
                             })
                             .ID();
    TweenExt::DelayAction(&coin, flightDelay, [this, &coin, drift] {
        // Stops the drift first, or both tweens would write the coin's position.
        SimpleTween::Cancel(drift, false);
        Q_EMIT startMoveEachEvent();
        SimpleTween::Move(&coin, worldPosition(*node()), worldPosition(*target), moveTime)
            .SetEase(ease)
            .AddCompleteCallBack([this, &coin] {
                Q_EMIT endMoveEachEvent();
                coin.destroy();
            });
    });
}
