#pragma once

#include "engine/scene/component.h"

/// Scales its node by the shape of the window.
class SceneScaler : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Width to height, at which the scale is `additionalScale`.
    SCENE_VALUE(double, baseRatio, 0.75)
    /// From 0 to 1: how far the node follows the window's width rather than its height.
    SCENE_VALUE_AS(double, Height_Width, heightWidth, 0)
    SCENE_VALUE(double, additionalScale, 1)
    /// Instead, runs straight from 1 at `baseRatio` to `lerpScale` at `lerpRatio`.
    SCENE_VALUE(bool, useLerpScale, false)
    SCENE_VALUE(double, lerpRatio, 1)
    SCENE_VALUE(double, lerpScale, 1)

    void onUpdate() override;
};

/// Shifts its node by the shape of the window: not at all at `baseRatio`, by `lerpOffset` at `lerpRatio`.
class AutoOffset : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, baseRatio, 0.75)
    SCENE_VALUE(double, lerpRatio, 1)
    SCENE_VALUE(QPointF, lerpOffset, {})

    void onUpdate() override;

    QPointF applied_;
};
