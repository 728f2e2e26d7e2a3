#pragma once

#include "engine/scene/component.h"
#include "slots/tween/ease_anim.h"

#include <list>

using Callback = std::function<void()>;

enum class CancelCondition { SetStartValue, SetEndValue, AsIs };

/// One tween of the runner's pool. The record is reused once it is free, so keep its `ID`, not the record.
class SimpleTweenObject {
public:
    SimpleTweenObject& SetEase(EaseAnim ease);
    SimpleTweenObject& SetDelay(double seconds);
    SimpleTweenObject& SetOnUpdate(std::function<void(double)> callback);
    SimpleTweenObject& SetOnUpdate(std::function<void(QVector3D)> callback);
    SimpleTweenObject& SetCycled();
    SimpleTweenObject& AddCompleteCallBack(Callback callback);

    qint64 ID() const { return run_.id; }
    bool IsFree() const { return free_; }
    bool IsCycled() const { return run_.cycled; }

private:
    friend class SimpleTween;
    enum class Kind { Value, Vector, Move };

    struct Run {
        qint64 id = 0;
        Kind kind = Kind::Value;
        bool hasOwner = false;
        QPointer<QObject> owner;
        EaseAnim easeAnim = EaseAnim::EaseLinear;
        bool cycled = false;
        double startValue = 0, endValue = 0, currValue = 0;
        QVector3D startPosition, endPosition, currPosition;
        double tweenTime = 0, currTime = 0, delay = 0;
        std::list<Callback> completeCallBack;
        std::function<void(double)> UpdateCallBack;
        std::function<void(QVector3D)> UpdateCallBackV3;
    };

    /// A record that is cancelled from inside its own callback must keep that callback until it returns.
    bool isReusable() const { return free_ && !inCallback_; }
    bool hasLostOwner() const { return run_.hasOwner && !run_.owner; }

    void advance(double seconds);
    void cancel(bool complete, CancelCondition condition);
    void seek(double fraction);
    void deliver();
    void runCompletion();

    Run run_;
    bool free_ = true;
    bool inCallback_ = false;
};

/// The slot games' tween runner. It comes into being with the first tween and survives changes of scene.
/// Times are in seconds. A tween whose owner `g` is destroyed is freed without its callbacks.
class SimpleTween : public Component {
    Q_OBJECT

public:
    static SimpleTweenObject& Value(QObject* g, double from, double to, double time);
    static SimpleTweenObject& Value(QObject* g, QVector3D from, QVector3D to, double time);
    /// Moves the node's world position.
    static SimpleTweenObject& Move(Node* g, QPointF from, QPointF to, double time);

    // Cancelling delivers the value once more, and with `complete` then runs the completion callbacks.
    static void Cancel(qint64 id, bool complete, CancelCondition condition = CancelCondition::AsIs);
    static void Cancel(const QObject* g, bool complete, CancelCondition condition = CancelCondition::AsIs);
    static void Cancel(const QObject* g, double value, bool complete);
    static void Cancel(const QObject* g, QVector3D value, bool complete);
    static void ForceCancel(const QObject* g) { Cancel(g, false); }
    static void ForceCancelAll();

    /// The records in the pool, busy and free alike.
    static std::size_t poolSize() { return runner_ ? runner_->tweenObjects.size() : 0; }

private:
    using Component::Component;

    static SimpleTween& runner();
    static SimpleTweenObject& make(QObject* g, SimpleTweenObject::Kind kind, double time);
    static void forEachBusy(const std::function<bool(const SimpleTweenObject&)>& matches,
                            const std::function<void(SimpleTweenObject&)>& act);
    static void forEachOf(const QObject* g, const std::function<void(SimpleTweenObject&)>& act);

    void onUpdate() override;

    static inline QPointer<SimpleTween> runner_;
    static inline qint64 lastID = 0;
    std::vector<std::unique_ptr<SimpleTweenObject>> tweenObjects;
};

namespace TweenExt {

SimpleTweenObject& DelayAction(QObject* g, double time, Callback callback);
SimpleTweenObject& TweenColor(QObject* g, QColor from, QColor to, double time,
                              std::function<void(QColor)> callback);

QColor mixed(const QColor& from, const QColor& to, double fraction);
/// An endless tween that hands out 1 at the start of each period and 0 at its half.
SimpleTweenObject& pulse(QObject* g, double period, std::function<void(double)> callback);

} // namespace TweenExt
