#pragma once

#include "engine/core/event.h"
#include "slots/tween/simple_tween.h"

using Points = std::vector<QVector3D>;

/// Handles placed by hand, and the straight-line distances between them.
class MCurve {
public:
    explicit MCurve(Points handles = {});

    int HandlesCount() const { return static_cast<int>(handlesPositions.size()); }
    float Length() const { return distances.empty() ? 0 : distances.back(); }

    void AddPoint(QVector3D point);
    void RemovePoint(int index);
    void ChangePoint(int index, QVector3D point);

protected:
    Points handlesPositions;
    /// The handles, with the first and the last one twice.
    Points controlPositions;
    std::vector<float> distances;

private:
    void measure();
};

/// A Catmull-Rom spline through the handles.
class CRCurve : public MCurve {
public:
    using MCurve::MCurve;

    /// A distance beyond the length wraps round.
    QVector3D GetPosition(float distance) const;
    /// Evenly spread, from the first handle to the last.
    Points GetPositions(int count) const;
};

/// A point of a sampled curve.
struct CMPos {
    float dist = 0;
    QVector3D posL;
    QVector3D dirToNext;
    QVector3D firstDer;
};

/// A Catmull-Rom spline as a table of samples, so that distances are measured along the curve itself.
class CatmullRommCurve {
public:
    /// With fewer than two points it is empty.
    CatmullRommCurve(const Points& points, double step);

    float LengthCPE() const { return samples_.empty() ? 0 : samples_.back().dist; }
    /// Beyond its ends the curve goes straight on.
    CMPos GetPositionEL(float distance) const;
    Points GetPositionsEL(int count) const;

private:
    std::vector<CMPos> samples_;
};

/// A path in a scene, for moving nodes along.
class SceneCurve : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void MoveAlongPath(Ref<Node> g, Ref<Node> relativeTo, double time, EaseAnim ease, Callback complete);

    CRCurve curve;
    bool created = false;
    Event<> ChangeCurveEvent;

private:
    void onCreate() override;
};
