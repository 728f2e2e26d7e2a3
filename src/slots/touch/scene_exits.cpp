/*
 * Wires the back key to quitting or loading the first scene, and sends the other two exits through
 * one lobby helper, which does nothing without a scene loader.
 */
#include "slots/touch/scene_exits.h"

#include "engine/engine.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/scene_names.h"

namespace {

constexpr int firstSceneIndex = 0;
constexpr int lobbyIndex = 2;

void openLobby() {
    if (SceneLoader::hasInstance())
        SceneLoader::Instance().LoadScene(SceneName::home);
}

} // namespace

void BackButton::onCreate() {
    // Only the instance that claims the role subscribes to the key.
    if (!claimInstance())
        return;
    Engine::instance().backKeyPressed.add(this, [this] {
        if (defaultBehavior || SceneLoader::GetCurrentSceneBuildIndex() == firstSceneIndex)
            Device::instance().quit();
        else
            SceneManager::instance().load(firstSceneIndex);
    });
}

void SceneLoadHelper::LoadSceneByIndex(int index) {
    if (index == lobbyIndex)
        openLobby();
}

void OpenURLButton::Click() {
    openLobby();
}
