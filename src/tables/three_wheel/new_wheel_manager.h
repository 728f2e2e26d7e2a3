#pragma once

#include "engine/scene/component.h"

/// Turns the three wheels, and sets them.
class NewWheelManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// For each digit, the angle at which any of the wheels shows it at the pointer.
    SCENE_VALUE_AS(QList<int>, FirstWheelAngles, firstWheelAngles, {})
    /// The group that zooms.
    SCENE_REF_AS(Node, MainWheel, mainWheel)
    SCENE_REF_AS(Node, BlackImage, blackImage)

public:
    SCENE_REF(Node, wheel1)
    SCENE_REF(Node, wheel2)
    SCENE_REF(Node, wheel3)
    SCENE_REF_AS(Node, CenterResultObject, centerResultObject)

    void RotateWheel(int wheelstopIndex, Node* wheel) { startSequence(spin(wheelstopIndex, wheel)); }
    void DirectRotate(int wheelstopIndex, Node& wheel);

private:
    Task spin(int digit, Ref<Node> wheel);
};
