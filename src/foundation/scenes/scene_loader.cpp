#include "foundation/scenes/scene_loader.h"

#include "engine/scene/scene_manager.h"
#include "engine/time/frame_clock.h"

#include <QScopeGuard>

namespace {

constexpr int barSteps = 25;
constexpr Seconds firstEstimate = 0.25s;
constexpr Seconds shortestEstimate = 0.2s;
constexpr Seconds longestEstimate = 5s;
constexpr double estimateFactor = 1.1;
constexpr Seconds pauseOnFullBar = 1s;

/// Fills the bar at a pace that follows the load, and yields the time that this took.
Async<Seconds> fillBar(LoadingPopup* LoadGroup, std::shared_ptr<SceneOperation> asyncLoad) {
    const Seconds startTime = FrameClock::instance().now();
    Seconds estimate = firstEstimate;
    Seconds loadTime{};
    double loadProgress = 0;

    while (loadProgress < 0.99 || asyncLoad->progress() < SceneOperation::ready) {
        loadTime = FrameClock::instance().now() - startTime;
        loadProgress = std::min(loadProgress + 1.0 / barSteps, 1.0);
        if (LoadGroup)
            LoadGroup->SetFillAmount(loadProgress);

        if (loadTime >= estimate / 2 && asyncLoad->progress() < 0.5)
            estimate = std::min(estimate * estimateFactor, longestEstimate);
        else if (loadTime >= estimate / 2 && asyncLoad->progress() > 0.5)
            estimate = std::max(estimate / estimateFactor, shortestEstimate);
        co_await wait(estimate / barSteps);
    }
    co_return loadTime;
}

} // namespace

void SceneLoader::LoadScene(const QString& name) {
    const int loadedIndex = name == GetCurrentSceneName() ? GetCurrentSceneBuildIndex() : -1;
    Log::info("From LoadScene(string sceneName) " + name +
              " -- Build Index == " + QString::number(loadedIndex));
    startSequence(load(name));
}

void SceneLoader::LoadScene(int index) {
    Log::info("From LoadScene(int scene) " + QString::number(index));
}

void SceneLoader::LoadScene(int index, const std::function<void()>&) {
    Log::info("From LoadScene(int scene, Action completeCallBack) " + QString::number(index));
}

void SceneLoader::LoadScene(int index, const std::function<void(float)>&, const std::function<void()>&) {
    Log::info("From LoadScene(int scene, Action<float> progresUpdate, Action completeCallBack) " +
              QString::number(index));
}

QString SceneLoader::GetCurrentSceneName() {
    return SceneManager::instance().currentName();
}

int SceneLoader::GetCurrentSceneBuildIndex() {
    return SceneManager::instance().currentBuildIndex();
}

Task SceneLoader::load(QString name) {
    ++runningLoads_;
    const auto countDown = qScopeGuard([this] { --runningLoads_; });

    const std::unique_ptr<LoadingPopup> LoadGroup = LoadGroupPrefab ? LoadGroupPrefab->ShowPopUp() : nullptr;
    if (LoadGroup) {
        LoadGroup->SetFillAmount(0);
        co_await waitUntil([&LoadGroup] { return !LoadGroup->isOpening(); });
    }

    Log::info("Load Scene Name == " + name);
    if (const auto asyncLoad = SceneManager::instance().loadInBackground(name)) {
        asyncLoad->allowActivation = false;
        {
            // A guard, so that the load completes even when this sequence is stopped.
            const auto release = qScopeGuard([&asyncLoad] { asyncLoad->allowActivation = true; });
            const Seconds loadTime = co_await fillBar(LoadGroup.get(), asyncLoad);
            co_await wait(pauseOnFullBar);
            Log::info("------------->SceneActivation -  Load time: " + QString::number(loadTime.count()));
        }
        co_await waitUntil([&asyncLoad] { return asyncLoad->isDone(); });
    }
    if (LoadGroup)
        LoadGroup->CloseWindow();
}
