/*
 * Plays one spin of the wheel, from being enabled to being sent back. ScaleAndMove raises the
 * shared rolling flag and zooms in, and only then does RotateObject start the disc and the ball
 * together. ScaleAndMoveBack undoes all of this and disables the component, so that enabling it
 * again plays a new spin.
 */
#include "tables/roulette/rotate_roulette.h"

#include "foundation/audio/audio_manager.h"
#include "tables/roulette/rotate_ball.h"
#include "tables/roulette/roulette_2d_manager.h"
#include "tables/roulette/roulette_numbers.h"

namespace {

constexpr Seconds zoomTime = 1s;
constexpr double nearScale = 15;
constexpr double nearY = -50;
constexpr double restScale = 8;
constexpr double restY = 160;

constexpr Seconds discTime = 5s;
// Four whole turns, so the disc ends in the pose it began in and the angles in `positions` hold
// again.
constexpr double discTurn = -1440;
constexpr int doubleZeroIndex = 37;

} // namespace

Tween RotateRoulette::turn(Node* part, double angle, Seconds duration) {
    part->setLocalRotation(tilted(0));
    return tween::rotate(part, tilted(angle), duration).ease(Ease::Linear);
}

// The double zero is -1, which is no index, so it is looked up at 37, behind 0 to 36.
double RotateRoulette::angleOf(int number) const {
    return positions.value(number == RouletteNumbers::doubleZero ? doubleZeroIndex : number);
}

Task RotateRoulette::ScaleAndMove() {
    // Raised before the zoom, since takesBets refuses chips while it is up.
    Roulette2DManager::instance().isWheelRolling = true;
    blackPanel->setActive(true);
    co_await zoom(nearScale, nearY);
    RotateObject();
}

void RotateRoulette::RotateObject() {
    diamondAnim->setEnabled(true);
    AudioManager::_instance().PlayRouletteWheelSound();
    Roulette2DManager::instance().UpdateBottomMsg("Wheel Rolling !!");
    ball->setEnabled(true);
    turn(targetObject, discTurn, discTime);
}

void RotateRoulette::ScaleAndMoveBack() {
    zoom(restScale, restY);
    blackPanel->setActive(false);
    ball->setEnabled(false);
    setEnabled(false);
    diamondAnim->setEnabled(false);
    Roulette2DManager::instance().isWheelRolling = false;
}

Tween RotateRoulette::zoom(double scale, double y) {
    tween::move(node(), {node()->localPosition().x(), y}, zoomTime).ease(Ease::OutSine);
    return tween::scale(node(), scale, zoomTime).ease(Ease::OutSine);
}
