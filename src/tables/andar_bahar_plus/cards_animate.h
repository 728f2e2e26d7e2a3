#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "engine/ui/picture.h"

/// A reel of three cards, of which the middle one is in view when it rests.
class CardsAnimate : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Top to bottom.
    SCENE_LIST(Picture, cards)
    /// Seconds that a spin takes.
    SCENE_VALUE(double, animationDuration, 2)
    SCENE_VALUE(int, loopCount, 10)

public:
    /// The face that the reel shows at rest.
    Sprite main_card;

    /// Spins, and comes to rest on `main_card`.
    void StartSlotAnimation();
    void SetMiddleSprite() { cards.at(1)->setSprite(main_card); }

private:
    void showSpin(double moves);
    void rest();

    Tween spin_;
};
