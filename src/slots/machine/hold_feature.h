#pragma once

#include "engine/ui/label.h"
#include "slots/touch/scene_button.h"

/// Lets the player keep some reels still, for a higher bet. Its buttons are the scene buttons below its node,
/// one to a reel.
class HoldFeature : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(Label, multiplierText)
    SCENE_VALUE(int, maxHold, 2)
    SCENE_VALUE(int, betMultiplier_1, 2)
    SCENE_VALUE(int, betMultiplier_2, 4)
    SCENE_VALUE(int, betMultiplier_3, 6)
    SCENE_VALUE(int, betMultiplier_4, 8)

public:
    int Length() const { return static_cast<int>(holdButtons.size()); }
    int GetMultiplier() const;
    std::vector<bool> GetHoldReels() const;

    Event<int> ChangeBetMultiplierEvent;

private:
    void onStart() override;

    void clicked(SceneButton* button);
    void showMultiplier();

    RefList<SceneButton> holdButtons;
    /// Oldest first.
    RefList<SceneButton> pressed;
};
