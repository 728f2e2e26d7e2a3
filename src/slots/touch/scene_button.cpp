#include "slots/touch/scene_button.h"

void SceneButton::onCreate() {
    PointerDownEvent.add(this, [this](const TouchPadEventArgs&) { pointerDown(); });
    PointerUpEvent.add(this, [this](const TouchPadEventArgs&) { pointerUp(); });
    DragExitEvent.add(this, [this](const TouchPadEventArgs&) { dragExit(); });
    PointerCancelEvent.add(this, [this](const TouchPadEventArgs&) { cancel(); });
    show(pressed_);
}

void SceneButton::pointerDown() {
    if (!interactable())
        return;
    pressedDown_ = true;
    show(true);
}

void SceneButton::pointerUp() {
    if (!interactable() || !std::exchange(pressedDown_, false))
        return show(pressed_);
    // It switches with the click, not the press: a press that slides off must not leave it switched
    // unannounced.
    show(pressed_ = canFixed && !pressed_);
    Q_EMIT clickEvent();
    clickEventAction.raise(this);
}

void SceneButton::dragExit() {
    show(pressed_);
}

// A press that was cancelled is over: unlike one that slid off, no later release makes it a click.
void SceneButton::cancel() {
    pressedDown_ = false;
    show(pressed_);
}

void SceneButton::show(bool pressed) {
    if (spriteRenderer && !normalSprite.isEmpty() && !pressedSprite.isEmpty())
        spriteRenderer->setSource(pressed ? pressedSprite : normalSprite);
}
