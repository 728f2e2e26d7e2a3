/*
 * Links menu widgets to taps, pay lines and the player's data. The button and text components hook
 * their events in onStart and react from then on, while the lamps only get their overlays there
 * and wait for lightLamp. Timed changes, the panel's slide and the lamp's fade, are left to
 * tweens.
 */
#include "slots/controls/menu_controllers.h"

#include "foundation/scenes/scene_loader.h"
#include "slots/controls/slot_player.h"
#include "slots/gui/pop_ups_controller.h"
#include "slots/pays/line_behavior.h"
#include "slots/text/sprite_button.h"

namespace {

constexpr double menuSlideTime = 0.1;
constexpr double lampAfterglow = 1.2;

} // namespace

void SlotMenuController::SetControlActivity(bool activity) {
    for (Button* button : node()->findAll<Button>()) {
        if (button->name() != "Menu")
            button->setInteractable(activity);
    }
}

void LobbyMenuController::SetControlActivity(bool activity) {
    setControlsInteractable(*node(), activity);
}

void LobbyMenuController::ResetPlayer() {
    guarded([] { SlotPlayer::Instance().SetDefaultData(); });
}

void LobbyController::SceneLoad(int index) {
    guarded([index] { SceneLoader::Instance().LoadScene(index); });
}

void GameMenuButtonBeh::onStart() {
    // The resting place is taken once, before any slide, since toggle reads the panel's current
    // position as the start of each move.
    startPosition_ = worldPosition(*menuPanel);
    Button& button = *node()->find<Button>();
    button.onTap(this, [this, &button] { toggle(button); });
}

void GameMenuButtonBeh::toggle(Button& button) {
    isOut_ = !isOut_;
    isOut_ ? SpriteButton::SetPressed(&button) : SpriteButton::Release(&button);
    // Locked until the slide completes, so that a second tap does not start another move while the
    // first still runs.
    button.setInteractable(false);
    SimpleTween::Move(menuPanel, worldPosition(*menuPanel), isOut_ ? worldPosition(*endT) : startPosition_,
                      menuSlideTime)
        .AddCompleteCallBack([button = Ref(&button)] { button->setInteractable(true); });
}

void MenuButtonTransition::onStart() {
    Button& button = *node()->find<Button>();
    connect(&button, &Button::pressedChanged, this, [this, &button] {
        if (label)
            label->setProperty("weight", button.pressed() ? pressedFont : normalFont);
    });
}

void ChangeTextColor::onStart() {
    // A text with no line above it keeps color1.
    show(false);
    // The walk starts at the node itself and does not stop at the first line found.
    for (Ref<Node> above = node(); above; above = above->parentNode()) {
        if (auto* line = qobject_cast<LineBehavior*>(above)) {
            show(line->IsSelected());
            line->ChangeSelectionEvent.add(this, [this](bool selected) { show(selected); });
        }
    }
}

void ChangeTextColor::show(bool selected) {
    if (text)
        text->setColor(selected ? color2 : color1);
}

void LampsControllerGUI::onStart() {
    for (Picture* lamp : node()->findAll<Picture>()) {
        Picture& overlay = *overlays_.emplace_back(new Picture(lamp));
        overlay.setObjectName(lamp->name() + "On");
        overlay.setSource(lampOn);
        overlay.setSize(lamp->size());
        overlay.setActive(false);
    }
}

// The index follows the order in which onStart found the pictures. A time of 0.5 gives a fade of
// 0.6 seconds.
void LampsControllerGUI::lightLamp(int index, double time) {
    Picture& overlay = *overlays_.at(index);
    // An earlier fade still running would go on writing its own opacity over the new one.
    SimpleTween::ForceCancel(&overlay);
    SimpleTween::Value(&overlay, 1, 0, lampAfterglow * time).SetOnUpdate([&overlay](double glow) {
        overlay.setOpacity(glow);
        overlay.setActive(glow > 0);
    });
}
