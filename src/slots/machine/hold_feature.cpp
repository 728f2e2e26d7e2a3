/*
 * Keeps the held buttons in press order, lets go of the oldest when there are too many, and
 * reports the bet multiplier after each click.
 */
#include "slots/machine/hold_feature.h"

void HoldFeature::onStart() {
    holdButtons = node()->findAll<SceneButton>();
    for (SceneButton* button : holdButtons)
        button->clickEventAction.add(this, [this](SceneButton* source) { clicked(source); });
    showMultiplier();
}

void HoldFeature::clicked(SceneButton* button) {
    // Erased first, so a button that is pressed again is listed once, as the newest.
    std::erase(pressed, button);
    if (button->Pressed())
        pressed.emplace_back(button);
    // With maxHold 2, a third press releases the first.
    if (std::ssize(pressed) > std::max(maxHold, 0)) {
        pressed.front()->Release();
        pressed.erase(pressed.begin());
    }
    showMultiplier();
    ChangeBetMultiplierEvent.raise(GetMultiplier());
}

void HoldFeature::showMultiplier() {
    for (const Ref<Label>& label : multiplierText)
        label->setText(QString::number(GetMultiplier()));
}

int HoldFeature::GetMultiplier() const {
    const std::array byCount{1, betMultiplier_1, betMultiplier_2, betMultiplier_3, betMultiplier_4};
    // More than four held buttons use the last multiplier, and a multiplier below 1 counts as 1.
    return std::max(1, byCount[std::min(pressed.size(), byCount.size() - 1)]);
}

std::vector<bool> HoldFeature::GetHoldReels() const {
    std::vector<bool> holdReels;
    for (SceneButton* button : holdButtons)
        holdReels.push_back(std::ranges::count(pressed, button, &Ref<SceneButton>::get) > 0);
    return holdReels;
}
