/*
 * Declares a coin emitter with two effects, a free fall and a flight to a target, that share the
 * prefabs, count, scale and largest delay; only the flight emits signals.
 */
#pragma once

#include "slots/tween/simple_tween.h"
#include "slots/tween/world_position.h"

#include <QQmlComponent>

/// A fountain of coins, which are made under its node and destroy themselves.
class CoinProcAnim : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(QQmlComponent, coinPrefab)
    SCENE_VALUE(int, coinsCount, 5)
    SCENE_VALUE(double, coinScale, 1)
    SCENE_VALUE(double, maxDelay, 1)
    SCENE_VALUE(double, gravity, 9.8 * sceneUnit)
    SCENE_VALUE(double, lifeTime, 4)
    /// The bounds of a coin's starting speed.
    SCENE_VALUE_AS(QPointF, V01, v01, QPointF(1, 2) * sceneUnit)
    SCENE_VALUE_AS(QPointF, V02, v02, QPointF(1, 2) * sceneUnit)
    SCENE_VALUE(double, radius, sceneUnit)
    SCENE_VALUE(bool, autoJump, false)
    SCENE_VALUE(double, autoJumpdelay, 0)

    SCENE_REF(Node, target)
    SCENE_VALUE(double, moveTime, 1)
    SCENE_VALUE(QPointF, maxOffset, {})
    SCENE_VALUE(double, randomSpeed, 1)
    SCENE_VALUE(Eases::EaseAnim, ease, EaseAnim::EaseLinear)

public:
    Q_INVOKABLE void Jump();
    // Does nothing, and emits nothing, without a target or a coin prefab.
    Q_INVOKABLE void MoveToTarget();

Q_SIGNALS:
    void startMoveEvent();
    void endMoveEvent();
    // Sent once for each coin as it leaves, while startMoveEvent comes once for the whole call.
    void startMoveEachEvent();
    void endMoveEachEvent();

private:
    void onStart() override;

    Node& makeCoin(int index, QPointF position);
    void toss(Node& coin);
    void sendToTarget(Node& coin, double popDelay, double flightDelay);
};
