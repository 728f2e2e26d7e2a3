/*
 * Turns a tween's progress into its eased value. `eased` splits the enum value into a family and a
 * direction; for most eases only the ease-in shape is written, and the other directions are made
 * from it by mirroring.
 */
#include "slots/tween/ease_anim.h"

#include <cmath>
#include <numbers>

namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Direction { In, Out, InOut };

constexpr double backOvershoot = 1.70158;
constexpr double inOutBackOvershoot = backOvershoot * 1.525;

// As 7.5625 is 2.75 squared, the first arc reaches 1 at x = 1 / 2.75, where the second starts at
// 0.25 + 0.75.
double outBounce(double x) {
    const auto arc = [x](double centre, double top) { return 7.5625 * std::pow(x - centre / 2.75, 2) + top; };
    if (x < 1 / 2.75)
        return arc(0, 0);
    if (x < 2 / 2.75)
        return arc(1.5, 0.75);
    return x < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

/// sin(x) / x, with its limit at 0.
double sinc(double x) {
    return x == 0 ? 1 : std::sin(x) / x;
}

double easeIn(Family family, double x, double overshoot) {
    switch (family) {
    case Family::Sine: return 1 - std::cos(x * std::numbers::pi / 2);
    case Family::Quad: return std::pow(x, 2);
    case Family::Cubic: return std::pow(x, 3);
    case Family::Quart: return std::pow(x, 4);
    case Family::Quint: return std::pow(x, 5);
    case Family::Expo: return x == 0 ? 0 : std::exp2(10 * (x - 1));
    case Family::Circ: return 1 - std::sqrt(1 - x * x);
    case Family::Back: return x * x * ((overshoot + 1) * x - overshoot);
    case Family::Elastic: return 1 + (x - 1) * sinc(25 * x);
    case Family::Bounce: return 1 - outBounce(1 - x);
    }
    return x;
}

/// Unlike the other in-out eases, this one swings most in its middle.
double inOutElastic(double x) {
    const double y = x - 0.5;
    // Both halves give 0.5 at the middle, where `sinc` is 1, so they join without a jump.
    return y < 0 ? x * sinc(50 * y) : 1 + (x - 1) * sinc(50 * y);
}

} // namespace

double eased(EaseAnim ease, double x) {
    x = std::clamp(x, 0.0, 1.0);
    if (ease == EaseAnim::EaseLinear)
        return x;
    if (ease == EaseAnim::EaseInOutElastic)
        return inOutElastic(x);

    // This relies on the order of `EaseAnim` matching `Family` and `Direction`: value 8 gives
    // index 7, so family 2, Cubic, and direction 1, Out.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (static_cast<Direction>(index % 3)) {
    case Direction::In: return easeIn(family, x, backOvershoot);
    case Direction::Out: return 1 - easeIn(family, 1 - x, backOvershoot);
    case Direction::InOut: break;
    }
    // Quad gives 0.125 at 0.25 and 0.875 at 0.75.
    return x < 0.5 ? easeIn(family, 2 * x, inOutBackOvershoot) / 2
                   : 1 - easeIn(family, 2 - 2 * x, inOutBackOvershoot) / 2;
}
