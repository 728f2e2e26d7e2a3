/*
 * Turns the visibility of a node and the `enabled` flag into the life cycle hooks of a component.
 * followNode() works out the live state anew after each change, and start() and update() do
 * nothing while it is not live. Flags are set before their hook runs, so a hook that leads back
 * here does not run twice.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

void Component::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled)
        return;
    followNode();
    Q_EMIT enabledChanged();
}

TaskHandle Component::startSequence(Task task) {
    if (tornDown_ || !node() || !node()->isVisible())
        return {};
    return sequences_.start(std::move(task));
}

TaskHandle Component::startStep(Task task) {
    return tornDown_ ? TaskHandle() : steps_.start(std::move(task));
}

void Component::classBegin() {
    World::instance().add(*this);
}

void Component::attach() {
    if (!node()) {
        qWarning("%s must be declared directly inside a Node", metaObject()->className());
        return;
    }
    attached_ = true;
    connect(node(), &QQuickItem::visibleChanged, this, &Component::followNode);
    // The signal tells only of later changes; a node that is already shown is taken up here.
    followNode();
}

void Component::followNode() {
    // Qt also reports a change of visibility while it is taking the node apart.
    if (!attached_ || tornDown_ || !node())
        return;
    if (!node()->isVisible())
        stopSequences();
    else if (!std::exchange(created_, true))
        guarded([this] { onCreate(); });
    // Read only now, since onCreate() may have disabled the component or hidden the node.
    setLive(enabled_ && node()->isVisible() && !node()->isDoomed());
}

void Component::setLive(bool live) {
    if (std::exchange(live_, live) != live)
        guarded([=, this] { live ? onEnable() : onDisable(); });
}

void Component::start() {
    // started_ is never reset, so onStart() does not run again after a pause.
    if (live_ && !std::exchange(started_, true))
        guarded([this] { onStart(); });
}

void Component::update() {
    if (live_ && started_)
        guarded([this] { onUpdate(); });
}

void Component::tearDown() {
    if (std::exchange(tornDown_, true))
        return;
    // With tornDown_ set, the hooks below can start no new tasks. onDisable() comes before
    // onDestroy(), which is skipped if onCreate() never ran.
    stopSequences();
    steps_.stopAll();
    setLive(false);
    if (created_)
        guarded([this] { onDestroy(); });
}
