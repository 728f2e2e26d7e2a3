#pragma once

#include <QPointF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace MathOrbel {

/// Between two whole numbers, with halves rounded to the even neighbour. `t` is 0 to 1.
template <class Whole>
Whole Lerp(Whole a, Whole b, double t) {
    const long double change = static_cast<long double>(b) - a;
    return t >= 1 ? b : static_cast<Whole>(a + std::nearbyint(t * change));
}

/// The angle of a direction against the x axis: 0 up to 360 degrees.
inline double GetFullAngleOX(QPointF direction) {
    return std::fmod(qRadiansToDegrees(std::atan2(direction.y(), direction.x())) + 360, 360);
}

/// The nearest `int`. Sums and products of counts are made in 64 bits and pass through here.
inline int saturated(qint64 value) {
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace MathOrbel

namespace CollectionExtension {

inline int Sum(const std::vector<int>& values) {
    return MathOrbel::saturated(std::accumulate(values.begin(), values.end(), qint64{0}));
}

} // namespace CollectionExtension
