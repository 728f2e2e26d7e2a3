#pragma once

#include "slots/tween/simple_tween.h"

/// One way for a window to come or go. Each kind of animation reads the values that concern it.
class WindowAnim : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A group of a fader's options")

public:
    enum Kind { AlphaFade, Move, Scale };
    Q_ENUM(Kind)
    enum Position {
        LeftMiddleOut,
        RightMiddleOut,
        MiddleBottomOut,
        MiddleTopOut,
        LeftMiddleIn,
        RightMiddleIn,
        MiddleBottomIn,
        MiddleTopIn,
        CustomPosition,
        AsIs,
        Center,
    };
    Q_ENUM(Position)
    enum ScaleType { CenterXY, CenterX, CenterY, Top, Bottom, Left, Right };
    Q_ENUM(ScaleType)

    SCENE_VALUE(Kind, kind, AlphaFade)
    SCENE_VALUE(double, time, 0.2)
    SCENE_VALUE(Eases::EaseAnim, ease, EaseAnim::EaseLinear)
    /// Where a move comes from or goes to.
    SCENE_VALUE(Position, toPosition, AsIs)
    SCENE_VALUE(QPointF, customPosition, {})
    /// Whether the fader's mask cuts off the moving panel.
    SCENE_VALUE(bool, useMask, false)
    SCENE_VALUE(ScaleType, scaleType, CenterXY)
};

/// Animates a window in and out. The background always fades; the panel fades, moves or grows.
class GuiFader_v2 : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, backGround)
    SCENE_REF(Node, guiPanel)
    SCENE_REF(Node, guiMask)
    SCENE_VALUE(WindowAnim::Position, instantiatePosition, WindowAnim::AsIs)
    SCENE_VALUE(QPointF, position, {})
    Q_PROPERTY(WindowAnim* inAnim READ inAnim CONSTANT)
    Q_PROPERTY(WindowAnim* outAnim READ outAnim CONSTANT)

public:
    WindowAnim* inAnim() { return &inAnim_; }
    WindowAnim* outAnim() { return &outAnim_; }

    /// Puts the panel where it is to rest.
    void place();
    // With neither a panel nor a background, `done` runs at once.
    void fadeIn(Callback done);
    void fadeOut(Callback done);

Q_SIGNALS:
    void completeCallback_in();
    void completeCallback_out();

private:
    QPointF pointOf(WindowAnim::Position place, QPointF custom) const;
    void setPartsActive(bool active);
    void animate(const WindowAnim& anim, double to, Callback done);
    /// `shown` runs from 0 (away) to 1 (at rest).
    void pose(const WindowAnim& anim, double shown);

    WindowAnim inAnim_;
    WindowAnim outAnim_;
    QPointF startPosition;
    double shown_ = 0;
};
