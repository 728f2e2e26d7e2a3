/*
 * Rolls the ball each time the component is enabled: three full turns with the ball lifted, then a
 * turn that ends at the winning number's angle while the ball drops, a short hold, and the wheel's
 * return.
 */
#include "tables/roulette/rotate_ball.h"

#include "tables/roulette/roulette_2d_manager.h"
#include "tables/roulette/roulette_numbers.h"

namespace {

constexpr Seconds circleTime = 3s;
constexpr double circleTurn = 1080;
constexpr Seconds landingTime = 2s;
constexpr Seconds dropTime = 0.9s;
constexpr Seconds holdTime = 1s;

} // namespace

void RotateBall::SetBallPosition(const QString& lastWinningNumber) {
    // Text that is no roulette number leaves the ball where it is.
    if (const auto number = RouletteNumbers::parse(lastWinningNumber))
        targetObject->setLocalRotation(RotateRoulette::tilted(wheel->angleOf(*number)));
}

void RotateBall::onEnable() {
    startSequence(roll(manager->winningNumber()));
}

Task RotateBall::roll(int number) {
    node()->setLocalRotation(RotateRoulette::tilted(0));
    setLift(1);
    co_await RotateRoulette::turn(targetObject, circleTurn, circleTime);

    // Started before the turn is awaited, with a delay of 2 - 0.9 = 1.1 seconds, so that drop and
    // turn end together.
    tween::value(this, 1, 0, dropTime, [this](double lift) { setLift(lift); })
        .delay(landingTime - dropTime)
        .ease(Ease::OutBounce);
    co_await RotateRoulette::turn(targetObject, wheel->angleOf(number), landingTime);
    co_await wait(holdTime);
    wheel->ScaleAndMoveBack();
}
