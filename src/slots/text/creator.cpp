/*
 * Creates copies of templates, and pictures, under a given parent and places them in world
 * coordinates.
 */
#include "slots/text/creator.h"

#include "engine/scene/world.h"
#include "slots/tween/world_position.h"

Node& Creator::InstantiatePrefab(QQmlComponent& prefab, QQuickItem& parent, QPointF position, double scale) {
    Node& copy = *instantiate(prefab, parent);
    setWorldPosition(copy, position);
    copy.setUniformScale(scale);
    return copy;
}

Node& Creator::InstantiateAnimPrefab(QQmlComponent& prefab, QQuickItem& parent, QPointF position,
                                     int sortingOrder, bool destroy, Callback complete) {
    Node& copy = InstantiatePrefab(prefab, parent, position);
    copy.setDrawingOrder(sortingOrder);
    // The template must carry an AnimCallBack. With `destroy`, `complete` runs after the copy has
    // been told to go, so it should not use the copy.
    copy.find<AnimCallBack>()->SetEndCallBack([&copy, destroy, complete] {
        if (destroy)
            copy.destroy();
        if (complete)
            complete();
    });
    return copy;
}

Picture& Creator::CreateSpriteAtPosition(QQuickItem& parent, const Sprite& sprite, QPointF position,
                                         int sortingOrder) {
    auto* picture = new Picture(&parent);
    picture->setSprite(sprite);
    // The sprite's own size is only a start; a caller can set another on the returned picture, as
    // the jump effect does.
    picture->setSize(sprite.size());
    picture->setDrawingOrder(sortingOrder);
    setWorldPosition(*picture, position);
    return *picture;
}
