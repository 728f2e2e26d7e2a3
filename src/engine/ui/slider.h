#pragma once

#include "engine/scene/node.h"

/// A bar that shows a value between two bounds. Its look is Slider.qml.
class Slider : public Node {
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderBase)
    OBSERVABLE(double, minValue, setMinValue, 0)
    OBSERVABLE(double, maxValue, setMaxValue, 1)
    OBSERVABLE(double, value, setValue, 0)

public:
    using Node::Node;
};
