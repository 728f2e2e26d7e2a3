/*
 * Turns each remaining time into a ring fill and starts or stops the red blinking. `SetTimer` and
 * the running `blinkRed` share `remainingTime`, which ends the loop at zero.
 */
#include "tables/andar_bahar_plus/timer_fill_controller.h"

namespace {

constexpr double warningSeconds = 5;
constexpr Seconds blinkBeat = 0.5s;

} // namespace

void TimerFillController::SetTimer(double currentTime) {
    remainingTime = std::clamp(currentTime, 0.0, totalTime);
    timerImage->setFillAmount(remainingTime / totalTime);

    if (remainingTime <= warningSeconds) {
        if (!blinking_)
            blinking_ = startSequence(blinkRed());
    } else if (blinking_) {
        // Stopping may catch the ring in its red beat, so the colour is restored here.
        blinking_->stop();
        blinking_.reset();
        timerImage->setColor(Qt::white);
    }
}

Task TimerFillController::blinkRed() {
    const QColor usual = timerImage->color();
    while (remainingTime > 0) {
        timerImage->setColor(Qt::red);
        co_await wait(blinkBeat);
        timerImage->setColor(usual);
        co_await wait(blinkBeat);
    }
}
