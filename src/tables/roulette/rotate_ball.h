#pragma once

#include "tables/roulette/rotate_roulette.h"

class Roulette2DManager;
Q_MOC_INCLUDE("tables/roulette/roulette_2d_manager.h")

/// The ball. Enabling it sends it round the wheel and into the pocket of the winning number.
class RotateBall : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The pivot that carries the ball round.
    SCENE_REF(Node, targetObject)
    SCENE_REF(Roulette2DManager, manager)
    SCENE_REF(RotateRoulette, wheel)
    /// 1 up on the track, 0 down in a pocket.
    OBSERVABLE(double, lift, setLift, 0)

public:
    /// Parks the ball on a past result. A text that names no pocket leaves it where it is.
    void SetBallPosition(const QString& lastWinningNumber);

private:
    void onEnable() override;

    Task roll(int number);
};
