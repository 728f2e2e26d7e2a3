/*
 * Handles taps on the lobby's tiles and tabs: most tiles load a scene through `SceneLoader`, some
 * store settings or show a toast, and a tab tap switches markers.
 */
#include "lobby/home/game_selection.h"

#include "engine/scene/scene_manager.h"
#include "foundation/config/configuration.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/session/profile_manager.h"
#include "foundation/ui/common_util.h"

void GameSelection::loadscenebyname(const QString& name) {
    SceneLoader::Instance().LoadScene(name);
}

void GameSelection::loadscene() {
    loadscenebyname(SceneName::home);
}

void GameSelection::ShowComingSoon() {
    CommonUtil::ShowToast("Coming Soon");
}

void GameSelection::PracticeRummy() {
    // Stored before the load, so that the values are in place when the scene opens.
    store().setText(Key::practicePlayers, "2");
    store().setText(Key::practiceBoot, "00");
    loadscenebyname("Rummy_13.loom");
}

void GameSelection::OpenLudo() {
    // `exchange` returns the old flag while setting it, so only the first call takes the splash
    // scene.
    const bool firstTime = !std::exchange(ProfileManager::instance().ludoloaded, true);
    if (firstTime)
        CommonUtil::ShowToast("Loading...");
    SceneManager::instance().load(firstTime ? "LoginSplash" : "MenuScene");
}

void SelectGamesMenu::ClickAllButton(Node* obj) {
    // A name that matches no marker hides them all.
    for (const Ref<Node>& image : images)
        image->setActive(image->name() == obj->name());
}
