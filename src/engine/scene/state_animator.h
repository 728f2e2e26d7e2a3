#pragma once

#include "engine/scene/component.h"
#include "engine/scene/input_gate.h"

/// Plays a named animation state on the frame clock while it is enabled. The scene draws the animation by
/// binding to `state`, `progress` and `enabled`.
class StateAnimator : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Seconds that one pass of a state takes.
    SCENE_VALUE(double, duration, 1)
    SCENE_VALUE(bool, loops, false)
    /// Its node moves in place while a state plays, such as a board that zooms: taps on it wait for the pass
    /// to end, so that none meets what moves under the finger.
    SCENE_VALUE(bool, holdsTaps, false)
    /// Nothing plays while it is empty.
    OBSERVABLE(QString, state, setState, {})
    /// From 0 to 1 over one pass.
    OBSERVABLE(double, progress, setProgress, 0)

public:
    /// Plays a state from its beginning.
    Q_INVOKABLE void play(const QString& name);
    Seconds passTime() const { return Seconds(duration); }

private:
    void onUpdate() override;
    void onDisable() override { moving_.end(); }

    InputGate::Change moving_;
};
