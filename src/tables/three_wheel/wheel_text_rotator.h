#pragma once

#include "engine/scene/component.h"

/// Sets the child nodes of its node evenly round a circle, counter-clockwise from the right.
class WheelTextRotator : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, radius, 250)
    SCENE_VALUE(QPointF, center, {})
    /// Whether a child's top points at the centre, or away from it.
    SCENE_VALUE(bool, faceCenter, true)

    void onStart() override;
};
