/*
 * Opens the loading window through the current scene's GuiController and returns a handle to it,
 * or null if there is no scene or no window template.
 */
#include "slots/gui/gui_loading_popup.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "slots/gui/gui_controller.h"
#include "slots/gui/p_slider.h"

namespace {

class OpenLoadingWindow : public LoadingPopup {
public:
    explicit OpenLoadingWindow(PopUpsController& window)
        : window_(&window), slider_(window.node()->find<PSlider>()) {}

    bool isOpening() const override { return window_ && window_->isOpening(); }
    void SetFillAmount(double amount) override {
        if (slider_)
            slider_->SetFillAmount(amount);
    }
    void CloseWindow() override {
        if (window_)
            window_->CloseWindow();
    }

private:
    // The handle may outlast the window, so both references are tested before use.
    Ref<PopUpsController> window_;
    Ref<PSlider> slider_;
};

} // namespace

std::unique_ptr<LoadingPopup> GuiLoadingPopup::ShowPopUp() {
    const Ref<Node> scene = SceneManager::instance().currentRoot();
    if (!scene || !windowPrefab)
        return nullptr;
    // The frame has to contain a GuiController, which claims the instance on creation and is used
    // right after.
    if (!GuiController::hasInstance())
        instantiate(*framePrefab, *scene);
    return std::make_unique<OpenLoadingWindow>(*GuiController::Instance().ShowPopUp(windowPrefab));
}
