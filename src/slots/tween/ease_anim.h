#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Eases {
Q_NAMESPACE
QML_ELEMENT

/// After the linear one, each family comes as in, out and in-out; `eased` relies on that order.
enum class EaseAnim {
    EaseLinear,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
};
Q_ENUM_NS(EaseAnim)

} // namespace Eases

using Eases::EaseAnim;

/// The part of the change that is done when the part `x` (0 to 1) of the time has passed.
double eased(EaseAnim ease, double x);
