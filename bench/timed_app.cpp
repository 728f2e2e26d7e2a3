#include "bench/timed_app.h"

#include <QCoreApplication>

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

TimedApp::TimedApp() {
    // What tests keep for their assertions would count as the app's growth.
    server.web.record(false);
    server.sockets.record(false);
}

FrameTimes TimedApp::timeFrames(const std::function<void()>& play) {
    times_.emplace();
    play();
    return std::exchange(times_, std::nullopt).value();
}

void TimedApp::stepAfter(const std::function<void()>& input) {
    log.clear();
    if (!times_) {
        constexpr int framesPerDrawing = 200;
        input();
        AppDriver::step();
        if (++untimedFrames_ % framesPerDrawing == 0)
            render();
        return;
    }

    // The sandbox's share is not timed. Nothing settles, so replies are handled inside the frame, as in play.
    server.clock.advance(frameTime);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QElapsedTimer timer;
    timer.start();
    input();
    stepApp();
    times_->logic.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    render();
    times_->whole.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
}
