#pragma once

#include "slots/gui/pop_ups_controller.h"
#include "slots/show/coin_proc_anim.h"
#include "slots/tween/tween_seq.h"

/// Goes on the button of one chest.
class ChestBehavior : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, chest)
    SCENE_VALUE(QString, closedChest, {})
    SCENE_VALUE(QString, openedChest, {})
    SCENE_REF(Node, chestLight)
    SCENE_REF(Node, coinsFountainPosition)
    SCENE_REF(Label, coinsText)

public:
    /// Grows the chest out of nothing, after `delay` seconds.
    void ScaleOut(double delay, Callback done);
    /// Shakes the chest and opens it.
    void Click();

    int Coins = 0;
    Ref<CoinProcAnim> CoinsFountain;

private:
    void Open();
    SimpleTweenObject& scale(double from, double to, double time);

    TweenSeq opening_;
};

/// A window of chests, the ones below its node. The player picks one and wins its coins.
class ChestMiniGamePU : public PopUpsController {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, touchBlocker)
    SCENE_REF(CoinProcAnim, coinsFountain)
    SCENE_VALUE(int, minCoinsInChest, 0)
    SCENE_VALUE(int, maxCoinsInChest, 0)

    void RefreshWindow() override;
    void pick(ChestBehavior& chest);
};
