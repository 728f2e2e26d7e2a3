#pragma once

#include "engine/scene/stage.h"

/// The canvas units to one unit of the slot games' world, in which default sizes and speeds are given.
inline constexpr double sceneUnit = 40;

/// Where the centre of an item lies on the stage: from the stage's centre, with y up.
inline QPointF worldPosition(const QQuickItem& item) {
    return Stage::instance().localPositionOf(item);
}

/// A point among the children of `space`, on the stage.
inline QPointF worldFromLocal(const QQuickItem& space, QPointF local) {
    const QPointF inWindow = space.mapToScene(space.boundingRect().center() + QPointF(local.x(), -local.y()));
    return Stage::instance().localFromWindow(inWindow);
}

inline void setWorldPosition(Node& node, QPointF position) {
    const Stage& stage = Stage::instance();
    const QQuickItem& parent = *node.parentItem();
    const QPointF onStage = stage.boundingRect().center() + QPointF(position.x(), -position.y());
    const QPointF offset = parent.mapFromItem(&stage, onStage) - parent.boundingRect().center();
    node.setLocalPosition({offset.x(), -offset.y()});
}
