/*
 * Passes a tap on a box to the table, and keeps the stake, colour and raised state that the scene
 * draws.
 */
#include "tables/three_wheel/triple_box_controller.h"

#include "tables/three_wheel/triple_game_manager.h"

void TripleBoxController::onCreate() {
    node()->find<Button>()->onTap(this, [this] { ClickOnBetBtn(); });
}

void TripleBoxController::ClickOnBetBtn() {
    TripleGameManager::instance().PlceBet(*this);
}

void TripleBoxController::addChip(int value, const QColor& colour) {
    setBetAmount(betAmount() + value);
    setBetColor(colour);
    UpdateBoxProperties(true);
}

void TripleBoxController::UpdateBoxProperties(bool isUp) {
    // On a digit box betObj is the winner's highlight, not a chip, so a bet must not switch it on.
    if (isSoloBetBtn)
        return;
    setIsUp(isUp);
    betObj->setActive(isUp);
}

void TripleBoxController::ResetBox() {
    setBetAmount(0);
    setBetColor(Qt::white);
    setIsUp(false);
    betObj->setActive(false);
}
