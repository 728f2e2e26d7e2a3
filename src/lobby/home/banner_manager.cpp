/*
 * Fills the banner strip from the picture store on creation and on each enabling that
 * `isEnableFalse` does not block, and lets the welcome pop-up wait for its turn.
 */
#include "lobby/home/banner_manager.h"

#include "engine/scene/world.h"
#include "foundation/pictures/image_util.h"
#include "foundation/session/sprite_manager.h"
#include "foundation/ui/pop_up_util.h"

namespace {
constexpr Seconds scrollDelay = 0.2s;
}

void BannerManager::onEnable() {
    if (isEnableFalse)
        return;
    // `bannerloaded` is set only after the wait, so the handle keeps a second enabling from
    // starting another.
    if (!ImageUtil::Instance().bannerloaded && !welcomeWait.isRunning())
        welcomeWait = startStep(showWelcome());
    rebuild();
}

/// The welcome opens once per run, and never over another pop-up.
Task BannerManager::showWelcome() {
    co_await PopUpUtil::turnOf(PopUpUtil::takePlace());
    // Tested again because the flag may have been set during the wait.
    if (std::exchange(ImageUtil::Instance().bannerloaded, true))
        co_return;
    PopUpUtil::ButtonClick(*banner_obj);
    banner_img->setSprite(SpriteManager::Instance().welcome_app_banner);
}

void BannerManager::rebuild() {
    destroyAll(app_banner);
    for (const Sprite& picture : SpriteManager::Instance().app_banner)
        app_banner.emplace_back(instantiate<Picture>(*bannerTemplate, *bannerparent))->setSprite(picture);
    startStep(after(scrollDelay, [this] { scrollView->setVerticalPosition(0); }));
}
