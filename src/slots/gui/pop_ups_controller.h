#pragma once

#include "engine/core/event.h"
#include "engine/scene/input_gate.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "slots/gui/gui_fader.h"

/// Makes every button, toggle and input field on and below a node interactable, or not.
void setControlsInteractable(Node& root, bool interactable);

/// A pop-up window. It opens once and closes once, through its fader.
class PopUpsController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, playOpen, false)
    SCENE_VALUE(bool, playClose, false)
    /// Taps and keys pass through the window to what lies beneath, as they do through a win show, and its
    /// fades hold nothing. It is still a shown pop-up, which those that open by themselves wait for.
    SCENE_VALUE(bool, passesTaps, false)

public:
    using Handler = std::function<void(PopUpsController*)>;

    SCENE_VALUE(QString, description, {})

    /// Opens a window from a template through the scene's GUI controller.
    static Ref<PopUpsController> CreateWindow(QQmlComponent* prefab);
    static Ref<PopUpsController> CreateWindowAndClose(QQmlComponent* prefab, double time);

    /// The controller may lie anywhere in its window; this tells it where the window begins.
    void setWindowRoot(Node& root);
    void PopUpInit(Handler openHandler, Handler closeHandler);
    void ShowWindow();
    Q_INVOKABLE void CloseWindow();
    void CloseWindow(double delay, Callback completeCallBack);
    void SetControlActivity(bool activity) { setControlsInteractable(*node(), activity); }

    /// Fully open, and not yet fully closed.
    bool IsVisible() const { return visible_; }
    bool isOpening() const { return open && !close && !visible_; }

    static void SetTextString(Label* text, const QString& value);
    static void SetImageSprite(Picture* image, const Sprite& sprite);

    Event<PopUpsController*> OpenEvent, CloseEvent;

protected:
    /// Fills the window just before it opens.
    virtual void RefreshWindow() {}

private:
    Ref<Node> root_;
    Ref<GuiFader_v2> fader_;
    /// The window's fade in or out, while it runs.
    InputGate::Change fade_;
    bool open = false;
    bool close = false;
    bool visible_ = false;
};

/// A window with a caption, a message and up to three answers.
class WarningMessController : public PopUpsController {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, caption)
    SCENE_REF(Label, message)
    SCENE_REF(Button, yesButton)
    SCENE_REF(Button, noButton)
    SCENE_REF(Button, cancelButton)

public:
    enum class MessageAnswer { None, Yes, Cancel, No };

    void SetMessage(const QString& captionText, const QString& messageText, bool yes, bool cancel, bool no);
    MessageAnswer Answer() const { return answer_; }

    Q_INVOKABLE void Yes_Click() { answer(MessageAnswer::Yes); }
    Q_INVOKABLE void Cancel_Click() { answer(MessageAnswer::Cancel); }
    Q_INVOKABLE void No_Click() { answer(MessageAnswer::No); }

private:
    void answer(MessageAnswer given);

    MessageAnswer answer_ = MessageAnswer::None;
};

class MainMenuController : public PopUpsController {
    Q_OBJECT
    QML_ELEMENT
};

class ScreenPU : public PopUpsController {
    Q_OBJECT
    QML_ELEMENT
};
