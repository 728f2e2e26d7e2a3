/*
 * Turns a wheel to the stop of a digit, either at once or as a spin that zooms in, runs evenly,
 * slows into the stop and zooms out.
 */
#include "tables/three_wheel/new_wheel_manager.h"

#include "engine/time/tween.h"
#include "foundation/audio/audio_manager.h"

#include <cmath>

namespace {

constexpr Seconds zoomTime = 0.8s;
constexpr double nearScale = 0.6;
constexpr double restScale = 0.5;

constexpr Seconds runTime = 2.5s;
constexpr float runTurn = -1440;
constexpr Seconds settleTime = 2.5s;

} // namespace

void NewWheelManager::DirectRotate(int wheelstopIndex, Node& wheel) {
    wheel.setAngle(FirstWheelAngles.value(wheelstopIndex));
}

Task NewWheelManager::spin(int digit, Ref<Node> wheel) {
    CenterResultObject->setActive(false);
    BlackImage->setActive(true);
    co_await tween::scale(MainWheel, nearScale, zoomTime);

    AudioManager& audio = AudioManager::_instance();
    audio.PlayWheelRotate();
    // The same pose as an angle above zero, so that the run is never less than four turns.
    wheel->setAngle(wheel->angle() - 360 * std::floor(wheel->angle() / 360));
    // From 270 the run covers 270 + 1440 = 1710 degrees, from 0 just the 1440.
    co_await tween::rotate(wheel, {0, 0, runTurn}, runTime).ease(Ease::Linear);
    // The same pose as the -1440 just reached. Without it the last tween would also unwind those
    // four turns.
    wheel->setAngle(0);
    const auto stop = static_cast<float>(FirstWheelAngles.value(digit));
    co_await tween::rotate(wheel, {0, 0, stop}, settleTime).ease(Ease::OutQuart);

    audio.StopSoundByClipName(audio.Wheel_rotate);
    // Not awaited, so the centre result can appear while the wheels are still shrinking.
    tween::scale(MainWheel, restScale, zoomTime);
    BlackImage->setActive(false);
    if (wheel == wheel3)
        CenterResultObject->setActive(true);
}
