/*
 * Builds Catmull-Rom curves from handles and moves nodes along them. `MCurve` remeasures its
 * tables when its handles change, and `CRCurve` reads them to turn a distance, measured on the
 * straight lines between handles, into a stretch and a place within it. `CatmullRommCurve` instead
 * samples the same cubic once and looks distances up among the samples. `SceneCurve` holds a
 * `CRCurve` and tweens a distance along it.
 */
#include "slots/tween/curves.h"

#include "slots/tween/world_position.h"

#include <cmath>

namespace {

// The extra ends give the first and last stretches the outer neighbour that `Segment` needs.
Points withDoubledEnds(Points points) {
    if (!points.empty()) {
        points.insert(points.begin(), QVector3D(points.front()));
        points.push_back(points.back());
    }
    return points;
}

/// The stretch of a spline between the control points `end - 1` and `end`, as a cubic.
struct Segment {
    Segment(const Points& controls, std::size_t end) {
        // `at(1)` and `at(2)` are the stretch's ends, reached at t = 0 and t = 1; the outer two
        // only shape the tangents there.
        const auto at = [&](std::size_t i) {
            return controls[(end + controls.size() + i - 2) % controls.size()];
        };
        a = at(1);
        b = (at(2) - at(0)) / 2;
        c = (2 * at(0) - 5 * at(1) + 4 * at(2) - at(3)) / 2;
        d = (3 * at(1) - at(0) - 3 * at(2) + at(3)) / 2;
    }
    QVector3D position(float t) const { return a + t * (b + t * (c + t * d)); }
    QVector3D derivative(float t) const { return b + t * (2 * c + 3 * t * d); }

    QVector3D a, b, c, d;
};

Points spread(int count, float length, const std::function<QVector3D(float)>& pointAt) {
    Points points;
    // Three points on a length of 10 lie at 0, 5 and 10; a single one lies at 0, the `max`
    // avoiding a division by zero.
    for (int i = 0; i < count; ++i)
        points.push_back(
            pointAt(length * static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1))));
    return points;
}

} // namespace

MCurve::MCurve(Points handles) : handlesPositions(std::move(handles)) {
    measure();
}

void MCurve::AddPoint(QVector3D point) {
    handlesPositions.push_back(point);
    measure();
}

void MCurve::RemovePoint(int index) {
    if (index >= 0 && index < HandlesCount())
        handlesPositions.erase(handlesPositions.begin() + index);
    measure();
}

void MCurve::ChangePoint(int index, QVector3D point) {
    // `at` throws on a bad index, unlike `RemovePoint`, which ignores it.
    handlesPositions.at(index) = point;
    measure();
}

void MCurve::measure() {
    controlPositions = withDoubledEnds(handlesPositions);
    distances.assign(controlPositions.size(), 0);
    // Handles at 0, 3 and 7 on one axis give 0, 0, 3, 7, 7.
    for (std::size_t i = 1; i < distances.size(); ++i)
        distances[i] = distances[i - 1] + controlPositions[i].distanceToPoint(controlPositions[i - 1]);
}

QVector3D CRCurve::GetPosition(float distance) const {
    // The very end does not wrap, or a move along the curve would finish at its start.
    if (Length() <= 0 || qFuzzyCompare(distance, Length()))
        return handlesPositions.empty() ? QVector3D() : handlesPositions.back();
    // With length 10, a distance of 12 becomes 2; a negative one becomes 0, the start.
    distance = std::max(std::fmod(distance, Length()), 0.0F);
    // The first entry strictly greater ends a stretch of nonzero length, so coinciding handles are
    // skipped and the division below is not by zero.
    const std::size_t i = std::ranges::upper_bound(distances, distance) - distances.begin();
    return Segment(controlPositions, i)
        .position((distance - distances[i - 1]) / (distances[i] - distances[i - 1]));
}

Points CRCurve::GetPositions(int count) const {
    return spread(count, Length(), [this](float distance) { return GetPosition(distance); });
}

CatmullRommCurve::CatmullRommCurve(const Points& points, double step) {
    if (points.size() < 2)
        return;
    const Points controlPositionsExt = withDoubledEnds(points);
    const int perSegment = static_cast<int>(1 / std::clamp(step, 0.001, 1.0));
    for (std::size_t end = 2; end <= points.size(); ++end) {
        const Segment segment(controlPositionsExt, end);
        // Later stretches skip t = 0, which the one before has already sampled; a repeat would
        // have no direction.
        for (int i = end == 2 ? 0 : 1; i <= perSegment; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(perSegment);
            CMPos sample{0, segment.position(t), {}, segment.derivative(t)};
            if (!samples_.empty()) {
                CMPos& before = samples_.back();
                sample.dist = before.dist + sample.posL.distanceToPoint(before.posL);
                // The new sample borrows the direction that led to it until the next one
                // overwrites it, so the last sample keeps a direction to go straight on by.
                sample.dirToNext = before.dirToNext = (sample.posL - before.posL).normalized();
            }
            samples_.push_back(sample);
        }
    }
}

CMPos CatmullRommCurve::GetPositionEL(float distance) const {
    if (samples_.empty())
        return {};
    const auto next = std::ranges::upper_bound(samples_, distance, {}, &CMPos::dist);
    CMPos found = next == samples_.begin() ? *next : *std::prev(next);
    found.posL += found.dirToNext * (distance - found.dist);
    found.dist = distance;
    return found;
}

Points CatmullRommCurve::GetPositionsEL(int count) const {
    return spread(count, LengthCPE(), [this](float distance) { return GetPositionEL(distance).posL; });
}

void SceneCurve::onCreate() {
    // If `created` is set beforehand, the curve already in place is kept and no event is raised.
    if (std::exchange(created, true))
        return;
    const auto h = static_cast<float>(node()->height());
    constexpr float unit = sceneUnit;
    curve = CRCurve(h > 0 ? Points{{0, -h / 2, 0}, {0, -h / 6, 0}, {0, h / 6, 0}, {0, h / 2, 0}}
                          : Points{{-unit, 0, 0}, {0, -unit, 0}, {unit, 0, 0}});
    ChangeCurveEvent.raise();
}

void SceneCurve::MoveAlongPath(Ref<Node> g, Ref<Node> relativeTo, double time, EaseAnim ease,
                               Callback complete) {
    const auto place = [=, this](double distance) {
        if (g && relativeTo)
            setWorldPosition(
                *g, worldFromLocal(*relativeTo, curve.GetPosition(static_cast<float>(distance)).toPointF()));
    };
    SimpleTween::Value(this, 0, curve.Length(), time)
        .SetEase(ease)
        .SetOnUpdate(place)
        .AddCompleteCallBack(std::move(complete));
}
