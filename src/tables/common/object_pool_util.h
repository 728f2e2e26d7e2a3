#pragma once

#include "engine/scene/world.h"

/// Where a table's coins of one value come from. Its node is named by that value.
class ObjectPoolUtil : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, coinTemplate)

public:
    /// A new coin, in the middle of `spot`.
    Ref<Node> GetObject(Node& spot) const {
        const Ref<Node> coin = instantiate(*coinTemplate, spot);
        coin->setLocalPosition({});
        return coin;
    }
};
