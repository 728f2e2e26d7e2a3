#pragma once

#include "tables/roulette/chips_controller.h"

struct BoxBetDetails {
    int boxBetId = 0;
    int boxBetAmount = 0;
};

/// One cell of the board, on a button that is named by its bet code.
class Color_Holder : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Blinks when the cell's number has won.
    SCENE_REF(Node, highlight)
    /// Takes a marker for each bet that the server has accepted.
    SCENE_REF(Node, markerSpot)

    BoxBetDetails boxBetDetails;

    void ClickOnBetBox();
    /// Makes the stack higher, or lower for a negative amount. An empty stack has no chip.
    void stack(int amount);

private:
    void onCreate() override;

    Ref<ChipsController> chipsController;
};
