#pragma once

#include "engine/core/ambient.h"
#include "engine/scene/input_gate.h"
#include "engine/scene/node.h"
#include "engine/time/task.h"

#include <QQmlComponent>

#include <map>

struct SceneEntry {
    QString name;
    QUrl source;
};

/// A scene that is being loaded in the background.
class SceneOperation {
public:
    /// The progress of a scene that is loaded and only waits to be activated.
    static constexpr double ready = 0.9;

    SceneOperation(int buildIndex, QQmlComponent& scene) : buildIndex_(buildIndex), scene_(&scene) {}

    double progress() const;
    bool isDone() const { return done_; }

    bool allowActivation = true;

private:
    friend class SceneManager;
    int buildIndex_;
    Ref<QQmlComponent> scene_;
    bool done_ = false;
    /// From the start of the load until the scene is shown.
    InputGate::Change change_ = InputGate::instance().begin();
};

/// Knows the scenes of the build and replaces the current one, always at the end of a frame.
class SceneManager : public Ambient<SceneManager> {
public:
    SceneManager(QQmlEngine& qml, std::vector<SceneEntry> scenes) : qml_(qml), scenes_(std::move(scenes)) {}

    /// A name that is not in the build logs an error and gives no operation.
    std::shared_ptr<SceneOperation> loadInBackground(const QString& name);
    /// Loads at once, so that the scene replaces the current one when this frame ends.
    void load(const QString& name);
    void load(int buildIndex);

    const std::vector<SceneEntry>& scenes() const { return scenes_; }
    QString currentName() const { return currentIndex_ < 0 ? QString() : scenes_[currentIndex_].name; }
    int currentBuildIndex() const { return currentIndex_; }
    Ref<Node> currentRoot() const { return root_; }
    bool isLoading() const;

    void endFrame();

private:
    std::shared_ptr<SceneOperation> begin(const QString& name, QQmlComponent::CompilationMode mode);
    void activate(SceneOperation& operation);

    QQmlEngine& qml_;
    std::vector<SceneEntry> scenes_;
    std::map<int, std::unique_ptr<QQmlComponent>> compiled_;
    std::vector<std::shared_ptr<SceneOperation>> operations_;
    int currentIndex_ = -1;
    Ref<Node> root_;
    TaskScope housekeeping_;
};
