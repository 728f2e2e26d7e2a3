#pragma once

#include <chrono>

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

/// Sums of frame times are a hair short of the whole they stand for; deadlines allow for that.
inline constexpr Seconds clockTolerance = 1us;
