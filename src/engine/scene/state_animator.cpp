/*
 * Moves `progress` on by the frame time over `duration`; a looping state wraps, another stays at 1
 * and lets go of held taps.
 */
#include "engine/scene/state_animator.h"

#include "engine/time/frame_clock.h"

#include <cmath>

void StateAnimator::play(const QString& name) {
    if (holdsTaps && !loops)
        moving_ = InputGate::instance().beginMoving(*node());
    setProgress(0);
    setState(name);
}

void StateAnimator::onUpdate() {
    if (state().isEmpty())
        return;
    const double next = progress() + FrameClock::instance().delta().count() / duration;
    // With a duration of 2, a frame of 0.5 s adds 0.25: from 0.9, a loop goes to about 0.15, a
    // single pass to 1.
    setProgress(loops ? std::fmod(next, 1) : std::min(next, 1.0));
    if (progress() == 1)
        moving_.end();
}
