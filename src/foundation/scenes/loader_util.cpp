#include "foundation/scenes/loader_util.h"

#include "engine/engine.h"
#include "foundation/ui/common_util.h"

void LoaderUtil::LoadScene(const QString& name) {
    SceneManager::instance().loadInBackground(name);
}

void LoaderUtil::ShowToast(const QString& text) {
    CommonUtil::ShowToast(text);
}

void LoaderUtil::onCreate() {
    Engine::instance().setRunInBackground(true);
    claimInstance();
    Device::instance().keepScreenAwake(true);
    Device::instance().lockLandscapeLeft();
}

void LoaderUtil::onDestroy() {
    // The kept instance goes only when the app quits.
    if (this == &instance())
        Device::instance().keepScreenAwake(false);
}
