#pragma once

#include "engine/ui/picture.h"
#include "slots/tween/simple_tween.h"

#include <QQmlComponent>

/// Lets an animated template say when its animation has ended.
class AnimCallBack : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetEndCallBack(Callback callback) { cBack = std::move(callback); }
    Q_INVOKABLE void EndCallBack() {
        if (cBack)
            guarded(cBack);
    }

private:
    Callback cBack;
};

/// Makes effects. Positions are world positions.
namespace Creator {

Node& InstantiatePrefab(QQmlComponent& prefab, QQuickItem& parent, QPointF position, double scale = 1);
/// `complete` runs when the copy's `AnimCallBack` reports the end; with `destroy` the copy then goes.
Node& InstantiateAnimPrefab(QQmlComponent& prefab, QQuickItem& parent, QPointF position, int sortingOrder,
                            bool destroy, Callback complete);
Picture& CreateSpriteAtPosition(QQuickItem& parent, const Sprite& sprite, QPointF position,
                                int sortingOrder = 0);

} // namespace Creator
