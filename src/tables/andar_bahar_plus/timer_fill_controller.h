#pragma once

#include "engine/scene/component.h"
#include "tables/andar_bahar_plus/ring_picture.h"

/// The countdown ring: it empties with the time, and blinks red through the last seconds.
class TimerFillController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RingPicture, timerImage)
    /// The seconds that fill the ring.
    SCENE_VALUE(double, totalTime, 15)

public:
    void SetTimer(double currentTime);

private:
    Task blinkRed();

    double remainingTime = 0;
    /// Held even after it has ended, so that the ring blinks once for each countdown.
    std::optional<TaskHandle> blinking_;
};
