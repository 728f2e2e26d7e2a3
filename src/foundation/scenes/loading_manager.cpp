#include "foundation/scenes/loading_manager.h"

#include "engine/device/device.h"
#include "engine/time/frame_clock.h"
#include "foundation/config/configuration.h"
#include "foundation/pictures/sprite_atlas_util.h"
#include "foundation/scenes/loader_util.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/ui/common_util.h"

#include <cmath>

void LoadingManager::onCreate() {
    Device::instance().lockLandscapeLeft();
}

void LoadingManager::onStart() {
    startTime = FrameClock::instance().now();
    startValue = slider->minValue();
    targetValue = slider->maxValue();
    startSequence(fillBar());
}

void LoadingManager::onDestroy() {
    SpriteAtlasUtil::ClearCache();
}

Task LoadingManager::fillBar() {
    const auto elapsed = [this] { return (FrameClock::instance().now() - startTime).count(); };
    while (elapsed() < duration) {
        slider->setValue(std::lerp(startValue, targetValue, elapsed() / duration));
        co_await nextFrame();
    }
    slider->setValue(targetValue);
    CommonUtil::CheckLog(Configuration::GetName());
    LoaderUtil::instance().LoadScene(Configuration::GetId().isEmpty() ? SceneName::login : SceneName::home);
}
