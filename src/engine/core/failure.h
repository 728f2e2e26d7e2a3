#pragma once

#include "engine/core/log.h"

#include <stdexcept>
#include <utility>

/// Ends the step, event or tap in which it is thrown: a failed request, bad data, an object that is gone.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

/// Runs `work` as a boundary: a failure inside it is logged and goes no further.
/// Tasks, life-cycle hooks and tween callbacks are boundaries already. A function that QML or a Qt signal
/// calls must make one of its own if it can fail, because no exception may unwind through Qt.
template <class Work>
void guarded(Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (const std::exception& failure) {
        Log::error(QStringLiteral("Step failed: ") + QString::fromUtf8(failure.what()));
    }
}
