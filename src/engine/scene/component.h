#pragma once

#include "engine/scene/node.h"
#include "engine/time/task.h"

#include <QQmlParserStatus>

/// Behaviour attached to a node: declare it inside the node in QML.
///
/// It is created when its node is first shown, is enabled while the node is shown and `enabled` is set,
/// starts before its first frame, and is updated each frame while enabled. Components that are made together
/// wake in the order of the scene, after all of their references have been set.
class Component : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit Component(QObject* parent = nullptr) : QObject(parent) {}

    /// The node that carries this component.
    Ref<Node> node() const { return qobject_cast<Node*>(parent()); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether it is enabled and its node is shown.
    bool isLive() const { return live_; }

    /// Starts a timed sequence: it stops when the node is hidden or destroyed, and never starts on a hidden
    /// one.
    TaskHandle startSequence(Task task);
    void stopSequences() { sequences_.stopAll(); }
    int runningSequences() const { return sequences_.running(); }

    /// Starts an awaited step: it goes on while the node is hidden, and is dropped when it is destroyed.
    TaskHandle startStep(Task task);

Q_SIGNALS:
    void enabledChanged();

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class World;

    void classBegin() final;
    void componentComplete() final {}

    void attach();
    void followNode();
    void setLive(bool live);
    void start();
    void update();
    void tearDown();

    bool enabled_ = true;
    bool attached_ = false;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool tornDown_ = false;
    TaskScope sequences_;
    TaskScope steps_;
};
