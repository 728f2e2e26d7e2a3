#pragma once

#include "engine/time/seconds.h"

#include <algorithm>
#include <cmath>

/// A span of time as days, hours, minutes and seconds.
struct TimeParts {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    double seconds = 0;

    /// To the nearest second; a span below zero counts as zero.
    static TimeParts of(Seconds span) {
        using namespace std::chrono;
        const auto whole = round<std::chrono::seconds>(std::clamp<Seconds>(span, 0s, years(10000)));
        const hh_mm_ss time(whole % std::chrono::days(1));
        return {static_cast<int>(whole / std::chrono::days(1)), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<double>(time.seconds().count())};
    }

    Seconds GetTimeSpan() const { return Seconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds); }
};
