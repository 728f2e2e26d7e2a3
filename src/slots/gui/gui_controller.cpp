/*
 * Builds pop-up windows from templates and keeps the list of those that have finished opening.
 * Plain windows and messages both go through CreateWindow, which hooks the window's events:
 * OpenEvent puts it in PopupsList, CloseEvent takes it out and destroys its node tree. Callers'
 * callbacks are attached next and the window is shown last, since one without a fader raises
 * OpenEvent inside ShowWindow.
 */
#include "slots/gui/gui_controller.h"

#include "engine/scene/world.h"

GuiController::Window GuiController::CreateWindow(QQmlComponent* prefab, Node* parent) {
    if (!prefab)
        return nullptr;
    const Ref<Node> root = instantiate(*prefab, parent ? *parent : *node());
    const Window window = root->find<PopUpsController>();
    window->setWindowRoot(*root);
    window->OpenEvent.add(this, [this](PopUpsController* opened) { PopupsList.emplace_back(opened); });
    window->CloseEvent.add(this, [this, root](PopUpsController* closed) {
        std::erase(PopupsList, closed);
        root->destroy();
    });
    return window;
}

GuiController::Window GuiController::ShowPopUp(QQmlComponent* prefab, Callback openCallBack,
                                               Callback closeCallBack, Node* parent) {
    const Window window = CreateWindow(prefab, parent);
    if (!window)
        return nullptr;
    // An empty callback has to stay an empty handler, because PopUpInit tests the handler and a
    // lambda around nothing would pass that test.
    const auto handler = [](const Callback& callback) -> PopUpsController::Handler {
        if (!callback)
            return {};
        return [callback](PopUpsController*) { callback(); };
    };
    window->PopUpInit(handler(openCallBack), handler(closeCallBack));
    window->ShowWindow();
    return window;
}

void GuiController::ShowPopUpByDescription(const QString& description) {
    guarded([&] { ShowPopUp(GetPopUpPrefabByDescription(description)); });
}

QQmlComponent* GuiController::GetPopUpPrefabByDescription(const QString& description) const {
    if (description.isEmpty())
        return nullptr;
    // The first entry wins when two share a description.
    for (const Ref<PopUpPrefab>& entry : popUpPrefabs) {
        if (entry->description == description)
            return entry->prefab;
    }
    Log::info("Prefab not found : " + description);
    return nullptr;
}

// Searches only PopupsList, so a window that is still fading in is logged as not found.
GuiController::Window GuiController::GetPopUpWindowByDescription(const QString& description) const {
    if (description.isEmpty())
        return nullptr;
    const auto found =
        std::ranges::find(PopupsList, description, [](const Window& window) { return window->description; });
    if (found != PopupsList.end())
        return *found;
    Log::info("Window not found : " + description);
    return nullptr;
}

GuiController::Message GuiController::CreateMessage(QQmlComponent* prefab, const QString& caption,
                                                    const QString& message, Callback yes, Callback cancel,
                                                    Callback no) {
    if (!prefab)
        return nullptr;
    const Message window = qobject_cast<WarningMessController*>(CreateWindow(prefab, nullptr).get());
    // Controls are off until the window is open, when ShowWindow's callback calls this with true.
    window->SetControlActivity(false);
    window->CloseEvent.add(this, [=](PopUpsController*) {
        // The answer's numeric value picks the callback, so this order must match MessageAnswer.
        // Value 0 runs nothing, and neither does an answer whose callback was not given.
        const Callback byAnswer[] = {{}, yes, cancel, no};
        if (const Callback& callback = byAnswer[static_cast<int>(window->Answer())])
            callback();
    });
    window->SetMessage(caption, message, yes != nullptr, cancel != nullptr, no != nullptr);
    window->ShowWindow();
    return window;
}

void GuiController::ShowMessage(const QString& caption, const QString& message, double showTime) {
    guarded([&] { ShowMessage(MessageWindowPrefab, caption, message, showTime); });
}

GuiController::Message GuiController::ShowMessage(QQmlComponent* prefab, const QString& caption,
                                                  const QString& message, double showTime,
                                                  Callback completeCallBack) {
    const Message window = CreateMessage(prefab, caption, message, {}, {}, {});
    // The delay counts from now, not from the end of the fade-in: a showTime of 2 with a fade of
    // 0.2 leaves 1.8 seconds fully open.
    if (window)
        window->CloseWindow(showTime, std::move(completeCallBack));
    return window;
}

void GuiController::SetControlActivity(bool activity) {
    IsActive = activity;
    setControlsInteractable(*node(), activity);
}
