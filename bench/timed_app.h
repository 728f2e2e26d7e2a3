#pragma once

#include "tests/support/app_driver.h"

/// How long each frame of a stretch of play took, in milliseconds.
struct FrameTimes {
    /// The engine's step: replies, events, components, tasks, tweens, and the bindings that they set off.
    std::vector<double> logic;
    /// That, and laying out and drawing.
    std::vector<double> whole;
};

double percentile(std::vector<double> values, double share);

/// The app under the test driver, which can also draw and time every frame.
class TimedApp : public AppDriver {
public:
    TimedApp();

    FrameTimes timeFrames(const std::function<void()>& play);
    void step() override {
        stepAfter([] {});
    }
    /// Steps a frame that begins with `input`.
    void stepAfter(const std::function<void()>& input);

private:
    std::optional<FrameTimes> times_;
    int untimedFrames_ = 0;
};
