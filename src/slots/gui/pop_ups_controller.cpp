/*
 * Takes a window from shown to closed. ShowWindow and CloseWindow each act only on their first
 * call and follow the same path: hold the input gate unless the window lets taps pass, fade if
 * there is a fader, then in a callback release the gate, set visible_ and raise the event.
 * setWindowRoot must come before ShowWindow, which uses root_.
 */
#include "slots/gui/pop_ups_controller.h"

#include "engine/ui/input.h"
#include "slots/gui/gui_controller.h"
#include "slots/sound/sound_master.h"

// Writes the same value to every button and input found below root, so a control's own earlier
// setting is lost.
void setControlsInteractable(Node& root, bool interactable) {
    for (Button* button : root.findAll<Button>())
        button->setInteractable(interactable);
    for (Input* input : root.findAll<Input>())
        input->setInteractable(interactable);
}

Ref<PopUpsController> PopUpsController::CreateWindow(QQmlComponent* prefab) {
    return GuiController::hasInstance() ? GuiController::Instance().ShowPopUp(prefab) : nullptr;
}

Ref<PopUpsController> PopUpsController::CreateWindowAndClose(QQmlComponent* prefab, double time) {
    const Ref<PopUpsController> window = CreateWindow(prefab);
    // A time of 0 or less leaves the window open until something else closes it.
    if (window && time > 0)
        window->CloseWindow(time, {});
    return window;
}

void PopUpsController::setWindowRoot(Node& root) {
    root_ = &root;
    fader_ = root.find<GuiFader_v2>();
    if (fader_)
        fader_->place();
}

// Has to run before ShowWindow if the open handler is to be heard, since a window without a fader
// opens within that call.
void PopUpsController::PopUpInit(Handler openHandler, Handler closeHandler) {
    if (openHandler)
        OpenEvent.add(this, std::move(openHandler));
    if (closeHandler)
        CloseEvent.add(this, std::move(closeHandler));
}

void PopUpsController::ShowWindow() {
    if (std::exchange(open, true))
        return;
    InputGate& gate = InputGate::instance();
    if (passesTaps) {
        gate.noteShown(*root_, InputGate::PopUpTakes::Nothing);
    } else {
        gate.noteShown(*root_);
        fade_ = gate.begin();
    }
    RefreshWindow();
    if (playOpen && SoundMaster::hasInstance())
        SoundMaster::Instance().SoundPlayOpenWindow(0);

    const Callback opened = [this] {
        fade_.end();
        SetControlActivity(true);
        visible_ = true;
        OpenEvent.raise(this);
    };
    fader_ ? fader_->fadeIn(opened) : opened();
}

void PopUpsController::CloseWindow() {
    if (std::exchange(close, true))
        return;
    SetControlActivity(false);
    if (!passesTaps)
        fade_ = InputGate::instance().begin(root_);
    if (playClose && SoundMaster::hasInstance())
        SoundMaster::Instance().SoundPlayCloseWindow(0);

    const Callback closed = [this] {
        fade_.end();
        visible_ = false;
        // Raised last, because the GuiController's handler destroys the window's nodes.
        CloseEvent.raise(this);
    };
    fader_ ? fader_->fadeOut(closed) : closed();
}

void PopUpsController::CloseWindow(double delay, Callback completeCallBack) {
    // Owned by the window's parent, so that the callback runs even when the window has closed sooner.
    TweenExt::DelayAction(root_->parentItem(), delay, std::move(completeCallBack))
        .AddCompleteCallBack([window = Ref(this)] {
            // The window may be gone when the delay ends; one that is already closing is left
            // alone by CloseWindow's own check.
            if (window)
                window->CloseWindow();
        });
}

void PopUpsController::SetTextString(Label* text, const QString& value) {
    if (text)
        text->setText(value);
}

void PopUpsController::SetImageSprite(Picture* image, const Sprite& sprite) {
    if (image)
        image->setSprite(sprite);
}

void WarningMessController::SetMessage(const QString& captionText, const QString& messageText, bool yes,
                                       bool cancel, bool no) {
    SetTextString(caption, captionText);
    SetTextString(message, messageText);
    // A template may lack some of the buttons; those it has are shown or hidden to match the
    // flags.
    for (const auto& [button, shown] : {std::pair(yesButton, yes), {cancelButton, cancel}, {noButton, no}}) {
        if (button)
            button->setActive(shown);
    }
}

void WarningMessController::answer(MessageAnswer given) {
    // Stored before closing, because without a fader CloseEvent is raised inside CloseWindow and
    // the message's handler reads the answer there.
    answer_ = given;
    CloseWindow();
}
