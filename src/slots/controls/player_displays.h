#pragma once

#include "slots/gui/p_slider.h"
#include "slots/gui/pop_ups_controller.h"
#include "slots/tween/tween_count.h"

#include <QQmlComponent>

// What shows the player's balance and level. Declare these after the `SlotPlayer`.

class BalanceGUIController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, balanceAmountText)

    void onStart() override;

    std::optional<TweenLongValue> counter_;
};

/// Shows the level and its progress, and offers each new level's reward once.
class LevelGUIController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(Label, LevelNumberText, levelNumberText)
    SCENE_REF(PSlider, progressSlider)
    SCENE_REF_AS(QQmlComponent, LevelUpCongratulationPrefab, levelUpCongratulationPrefab)
    SCENE_VALUE(QString, levelNumberPrefix, {})

    void onStart() override;

    void refresh();
    void offerReward(int level, qint64 reward, bool useReward);
};

class LevelXP_PU : public PopUpsController {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(Label, XPValue, xpValue)

    void RefreshWindow() override;
};

/// Makes its button interactable only from a level on.
class LockButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, level, 0)

    void onStart() override;
};
