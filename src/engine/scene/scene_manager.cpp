/*
 * Queues scene loads and swaps scenes at the end of a frame. Each load adds a SceneOperation over
 * a compiled component, which is kept by build index for later loads. endFrame() activates at most
 * one operation, the first that has finished loading and is allowed to go, and the old root is
 * destroyed before the new one is made. If the component has errors, the current scene stays.
 */
#include "engine/scene/scene_manager.h"

#include "engine/scene/stage.h"
#include "engine/scene/world.h"

#include <QQuickWindow>

#include <malloc.h>

namespace {

/// Left to themselves, the scene graph keeps the buffers and caches of the scenes that have gone, and glibc
/// their memory.
void returnFreeMemory() {
    if (QQuickWindow* window = Stage::instance().window())
        window->releaseResources();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

double SceneOperation::progress() const {
    if (done_)
        return 1;
    // Half loaded gives 0.9 * 0.5 = 0.45. The cap at 0.99 keeps a loading scene at 0.891 or less,
    // so `ready` is reached only when loading is over.
    return scene_->isLoading() ? ready * std::min(scene_->progress(), 0.99) : ready;
}

std::shared_ptr<SceneOperation> SceneManager::loadInBackground(const QString& name) {
    return begin(name, QQmlComponent::Asynchronous);
}

void SceneManager::load(const QString& name) {
    begin(name, QQmlComponent::PreferSynchronous);
}

void SceneManager::load(int buildIndex) {
    load(scenes_.at(buildIndex).name);
}

bool SceneManager::isLoading() const {
    return std::ranges::any_of(operations_,
                               [](const auto& operation) { return operation->scene_->isLoading(); });
}

std::shared_ptr<SceneOperation> SceneManager::begin(const QString& name,
                                                    QQmlComponent::CompilationMode mode) {
    const auto entry = std::ranges::find(scenes_, name, &SceneEntry::name);
    if (entry == scenes_.end()) {
        Log::error(QStringLiteral("Scene \"%1\" is not in the build").arg(name));
        return nullptr;
    }
    const int index = static_cast<int>(entry - scenes_.begin());
    auto& scene = compiled_[index];
    // `mode` counts only when the component is first made; later loads share it, even while it is
    // still loading.
    if (!scene)
        scene = std::make_unique<QQmlComponent>(&qml_, entry->source, mode);
    return operations_.emplace_back(std::make_shared<SceneOperation>(index, *scene));
}

void SceneManager::endFrame() {
    const auto next = std::ranges::find_if(operations_, [](const auto& operation) {
        return operation->allowActivation && !operation->scene_->isLoading();
    });
    if (next == operations_.end())
        return;
    const auto operation = *next;
    // Taken out before activation, because components waking in the new scene may queue another
    // load and so change this vector.
    operations_.erase(next);
    guarded([&] { activate(*operation); });
}

void SceneManager::activate(SceneOperation& operation) {
    // Set before the error check, so that a failed load also counts as done and ends its input
    // change.
    operation.done_ = true;
    operation.change_.end();
    if (operation.scene_->isError()) {
        qWarning().noquote() << operation.scene_->errorString();
        return;
    }
    if (root_)
        World::instance().destroyNow(*root_);
    // Set before the copy is made, so that components waking in it already see the new scene's
    // name and index.
    currentIndex_ = operation.buildIndex_;
    root_ = instantiate(*operation.scene_, Stage::instance().sceneLayer(),
                        {{"width", Stage::canvasSize.width()}, {"height", Stage::canvasSize.height()}});
    Log::info("Scene opened: " + currentName());
    InputGate::instance().changeAtOnce();

    // Later, so that the new scene can first take over what the old one has left.
    housekeeping_.stopAll();
    housekeeping_.start(after(0.5s, returnFreeMemory));
}
