#pragma once

#include "engine/core/ambient.h"
#include "engine/scene/component.h"

#include <QQmlComponent>

/// Makes and destroys nodes, and takes their components through the frame.
class World : public Ambient<World> {
public:
    /// Makes a copy of a template as the last child of `parent` and wakes its components.
    Node& instantiate(QQmlComponent& templateObject, QQuickItem& parent, const QVariantMap& properties);

    void destroyAtEndOfFrame(Node& node) { doomed_.push_back(&node); }
    /// Not for game code, which may be running on the very node: see `Node::destroy`.
    void destroyNow(Node& node);

    void add(Component& component) { unborn_.push_back(&component); }

    void update();
    void endFrame();

private:
    void wake(const RefList<Component>& components);

    RefList<Component> unborn_;
    RefList<Component> components_;
    RefList<Node> doomed_;
};

/// Copies a template (a QML `Component`) whose root is a `T`, setting `properties` on it first.
template <class T = Node>
Ref<T> instantiate(QQmlComponent& templateObject, QQuickItem& parent, const QVariantMap& properties = {}) {
    return qobject_cast<T*>(&World::instance().instantiate(templateObject, parent, properties));
}

/// Hides a node at once, destroys it and clears the reference, which may be clear already.
template <class T>
void discard(Ref<T>& node) {
    if (const Ref<T> going = std::exchange(node, {})) {
        going->setActive(false);
        going->destroy();
    }
}

/// Destroys every node of a list and empties it.
template <class T>
void destroyAll(RefList<T>& nodes) {
    for (Ref<T>& node : std::exchange(nodes, {}))
        discard(node);
}
