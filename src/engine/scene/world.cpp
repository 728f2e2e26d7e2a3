#include "engine/scene/world.h"

#include <QQmlContext>
#include <QQmlEngine>

Node& World::instantiate(QQmlComponent& templateObject, QQuickItem& parent, const QVariantMap& properties) {
    QQmlContext* context = templateObject.creationContext();
    // A component may make a copy while it wakes; those still waiting their turn must not wake with the
    // copy's.
    RefList<Component> waiting = std::exchange(unborn_, {});

    QObject* object = templateObject.beginCreate(context ? context : templateObject.engine()->rootContext());
    auto* node = qobject_cast<Node*>(object);
    if (object) {
        object->setParent(&parent);
        if (node)
            node->setParentItem(&parent);
        templateObject.setInitialProperties(object, properties);
        templateObject.completeCreate();
    }

    const RefList<Component> made = std::exchange(unborn_, std::move(waiting));
    if (!node) {
        delete object;
        throw Failure("A template did not make a Node: " + templateObject.errorString());
    }
    wake(made);
    return *node;
}

void World::destroyNow(Node& node) {
    for (const Ref<Component>& component : node.findAll<Component>())
        component->tearDown();
    delete &node;
}

void World::update() {
    // These were made by QML itself, in a Loader or a view.
    wake(std::exchange(unborn_, {}));

    std::erase(components_, nullptr);
    // By index, because a component may make others; they begin with the next frame.
    const std::size_t count = components_.size();
    for (const auto phase : {&Component::start, &Component::update}) {
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* component = components_[i])
                (component->*phase)();
        }
    }
}

void World::endFrame() {
    while (!doomed_.empty()) {
        for (const Ref<Node>& node : std::exchange(doomed_, {})) {
            if (node)
                destroyNow(*node);
        }
    }
}

void World::wake(const RefList<Component>& components) {
    for (const Ref<Component>& component : components) {
        if (component) {
            components_.push_back(component);
            component->attach();
        }
    }
}
