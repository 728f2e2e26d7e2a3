#pragma once

#include "engine/scene/state_animator.h"
#include "engine/time/tween.h"

class RotateBall;
Q_MOC_INCLUDE("tables/roulette/rotate_ball.h")

/// The wheel. Enabling it plays one spin: it zooms in, turns the disc and lets the ball go, and the ball
/// sends it back.
class RotateRoulette : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The disc.
    SCENE_REF(Node, targetObject)
    SCENE_REF(RotateBall, ball)
    /// The ball's angle on each pocket of the resting disc: 0 to 36, then the double zero.
    SCENE_VALUE(QList<qreal>, positions, {})
    SCENE_REF(StateAnimator, diamondAnim)
    SCENE_REF(Node, blackPanel)

public:
    /// A turn of something that lies in the wheel's slanted plane.
    static QVector3D tilted(double angle) { return {-61.330004F, 0, static_cast<float>(angle)}; }
    /// Turns `part` evenly from 0 to `angle` in that plane.
    static Tween turn(Node* part, double angle, Seconds duration);

    double angleOf(int number) const;
    void ScaleAndMoveBack();

private:
    void onEnable() override { startSequence(ScaleAndMove()); }

    Task ScaleAndMove();
    void RotateObject();
    Tween zoom(double scale, double y);
};
