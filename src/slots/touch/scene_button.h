#pragma once

#include "engine/ui/picture.h"
#include "slots/touch/touch_target.h"

/// A button that is only a picture, and gets its touches from the touch pad.
class SceneButton : public TouchPadMessageTarget {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, spriteRenderer)
    SCENE_VALUE(QString, normalSprite, {})
    SCENE_VALUE(QString, pressedSprite, {})
    /// Each click switches it between pressed and released.
    SCENE_VALUE(bool, canFixed, false)
    OBSERVABLE(bool, interactable, setInteractable, true)

public:
    bool Pressed() const { return pressed_; }
    void SetPressed() { show(pressed_ = true); }
    void Release() { show(pressed_ = false); }

    Event<SceneButton*> clickEventAction;

Q_SIGNALS:
    void clickEvent();

private:
    void onCreate() override;

    void pointerDown();
    void pointerUp();
    void dragExit();
    void cancel();
    void show(bool pressed);

    bool pressed_ = false;
    bool pressedDown_ = false;
};
