/*
 * Steps a shared pool of tweens, one pass each frame, from a runner that is made on first use. A
 * starter such as `Value` gets a record from `make`, the setters fill its `run_`, and `onUpdate`
 * calls `advance`, which waits out the delay, seeks, delivers the value and ends or repeats the
 * run. `Cancel` finds the same records through `forEachBusy`. Callbacks may start and cancel
 * tweens, so `free_`, `inCallback_` and the ID decide whether a record may still be touched or
 * taken again.
 */
#include "slots/tween/simple_tween.h"

#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "slots/tween/world_position.h"

#include <QScopedValueRollback>

#include <cmath>
#include <numbers>

namespace {
constexpr std::size_t keptRecords = 50;
}

SimpleTweenObject& SimpleTweenObject::SetEase(EaseAnim ease) {
    run_.easeAnim = ease;
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetDelay(double seconds) {
    run_.delay = seconds;
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetOnUpdate(std::function<void(double)> callback) {
    run_.UpdateCallBack = std::move(callback);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetOnUpdate(std::function<void(QVector3D)> callback) {
    run_.UpdateCallBackV3 = std::move(callback);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetCycled() {
    run_.cycled = true;
    return *this;
}

SimpleTweenObject& SimpleTweenObject::AddCompleteCallBack(Callback callback) {
    if (callback)
        run_.completeCallBack.push_back(std::move(callback));
    return *this;
}

void SimpleTweenObject::advance(double seconds) {
    free_ |= hasLostOwner();
    if (free_)
        return;
    // The frame that uses up the delay does not move the value, and its excess is dropped. With a
    // delay of 0.05, frames of 0.02 and a tolerance below 0.01, three frames only wait and the
    // fourth is the first to count.
    if (run_.delay > clockTolerance.count()) {
        run_.delay -= seconds;
        return;
    }
    run_.currTime += seconds;
    // True once the time is up or short of it by no more than the tolerance. A tween of length 0
    // therefore ends on its first step, and the division below is not reached with a zero
    // `tweenTime`.
    const bool timeLeft = run_.currTime + clockTolerance.count() >= run_.tweenTime;
    seek(timeLeft ? 1 : eased(run_.easeAnim, run_.currTime / run_.tweenTime));
    deliver();
    // A callback in `deliver` may have cancelled this tween. `cancel` has then settled the
    // completion callbacks, so they must not run from here too.
    if (!timeLeft || free_)
        return;
    runCompletion();
    if (run_.cycled) {
        // The next cycle begins without the overshoot and without a new delay. `seek(0)` sets the
        // value but does not deliver it, so a cancel before the next frame hands out the start
        // value.
        run_.currTime = 0;
        seek(0);
    } else {
        free_ = true;
    }
}

void SimpleTweenObject::cancel(bool complete, CancelCondition condition) {
    // Both flags change before any callback runs. A nested `Cancel` then passes this record by,
    // and an `advance` further up the call stack does not begin another cycle.
    free_ = true;
    run_.cycled = false;
    if (hasLostOwner())
        return;
    if (condition != CancelCondition::AsIs)
        seek(condition == CancelCondition::SetEndValue ? 1 : 0);
    deliver();
    if (complete)
        runCompletion();
}

void SimpleTweenObject::seek(double fraction) {
    run_.currValue = std::lerp(run_.startValue, run_.endValue, fraction);
    for (int axis = 0; axis < 3; ++axis)
        run_.currPosition[axis] =
            std::lerp(run_.startPosition[axis], run_.endPosition[axis], static_cast<float>(fraction));
}

void SimpleTweenObject::deliver() {
    // The rollback restores the former value, not `false`, so a cancel from inside a callback
    // leaves the record marked until the outer callback has returned.
    const QScopedValueRollback busy(inCallback_, true);
    guarded([this] {
        if (run_.kind == Kind::Move && run_.owner)
            setWorldPosition(static_cast<Node&>(*run_.owner), run_.currPosition.toPointF());
        if (run_.kind == Kind::Value && run_.UpdateCallBack)
            run_.UpdateCallBack(run_.currValue);
        if (run_.kind != Kind::Value && run_.UpdateCallBackV3)
            run_.UpdateCallBackV3(run_.currPosition);
    });
}

void SimpleTweenObject::runCompletion() {
    const QScopedValueRollback busy(inCallback_, true);
    for (const Callback& callback : run_.completeCallBack)
        guarded(callback);
}

SimpleTween& SimpleTween::runner() {
    // The `QPointer` turns null if the runner is destroyed, and the next tween makes a new one.
    // `lastID` is static and counts on, so old IDs match nothing in the new pool.
    if (!runner_) {
        auto* holder = new Node(&Stage::instance().persistentLayer());
        holder->setObjectName("SimpleTween");
        runner_ = new SimpleTween(holder);
        World::instance().add(*runner_);
    }
    return *runner_;
}

SimpleTweenObject& SimpleTween::make(QObject* g, SimpleTweenObject::Kind kind, double time) {
    auto& pool = runner().tweenObjects;
    const auto reusable = std::ranges::find_if(pool, &SimpleTweenObject::isReusable);
    SimpleTweenObject& tween =
        reusable != pool.end() ? **reusable : *pool.emplace_back(std::make_unique<SimpleTweenObject>());
    tween.free_ = false;
    tween.run_ = {};
    tween.run_.id = ++lastID;
    tween.run_.kind = kind;
    // A null `QPointer` can mean no owner or a destroyed one. This flag tells them apart, so that
    // a tween made without an owner keeps running.
    tween.run_.hasOwner = g != nullptr;
    tween.run_.owner = g;
    tween.run_.tweenTime = time;
    return tween;
}

SimpleTweenObject& SimpleTween::Value(QObject* g, double from, double to, double time) {
    SimpleTweenObject& tween = make(g, SimpleTweenObject::Kind::Value, time);
    tween.run_.startValue = tween.run_.currValue = from;
    tween.run_.endValue = to;
    return tween;
}

SimpleTweenObject& SimpleTween::Value(QObject* g, QVector3D from, QVector3D to, double time) {
    SimpleTweenObject& tween = make(g, SimpleTweenObject::Kind::Vector, time);
    tween.run_.startPosition = tween.run_.currPosition = from;
    tween.run_.endPosition = to;
    return tween;
}

SimpleTweenObject& SimpleTween::Move(Node* g, QPointF from, QPointF to, double time) {
    SimpleTweenObject& tween = Value(g, QVector3D(from), QVector3D(to), time);
    tween.run_.kind = SimpleTweenObject::Kind::Move;
    return tween;
}

void SimpleTween::forEachBusy(const std::function<bool(const SimpleTweenObject&)>& matches,
                              const std::function<void(SimpleTweenObject&)>& act) {
    if (!runner_)
        return;
    // Listed first and with their IDs, because the callbacks may start and cancel tweens.
    std::vector<std::pair<SimpleTweenObject*, qint64>> found;
    for (const auto& tween : runner_->tweenObjects) {
        if (!tween->IsFree() && matches(*tween))
            found.emplace_back(tween.get(), tween->ID());
    }
    for (const auto& [tween, id] : found) {
        // An earlier callback may have cancelled this tween, and its record may already serve a
        // new one. The ID then differs and the newcomer is left alone.
        if (!tween->IsFree() && tween->ID() == id)
            act(*tween);
    }
}

void SimpleTween::forEachOf(const QObject* g, const std::function<void(SimpleTweenObject&)>& act) {
    // Without this check a null `g` would match the tweens that have no owner.
    if (g)
        forEachBusy([g](const SimpleTweenObject& tween) { return tween.run_.owner == g; }, act);
}

void SimpleTween::Cancel(qint64 id, bool complete, CancelCondition condition) {
    forEachBusy([id](const SimpleTweenObject& tween) { return tween.ID() == id; },
                [=](SimpleTweenObject& tween) { tween.cancel(complete, condition); });
}

void SimpleTween::Cancel(const QObject* g, bool complete, CancelCondition condition) {
    forEachOf(g, [=](SimpleTweenObject& tween) { tween.cancel(complete, condition); });
}

void SimpleTween::Cancel(const QObject* g, double value, bool complete) {
    forEachOf(g, [=](SimpleTweenObject& tween) {
        tween.run_.currValue = value;
        tween.cancel(complete, CancelCondition::AsIs);
    });
}

void SimpleTween::Cancel(const QObject* g, QVector3D value, bool complete) {
    forEachOf(g, [=](SimpleTweenObject& tween) {
        tween.run_.currPosition = value;
        tween.cancel(complete, CancelCondition::AsIs);
    });
}

void SimpleTween::ForceCancelAll() {
    forEachBusy([](const SimpleTweenObject&) { return true; },
                [](SimpleTweenObject& tween) { tween.cancel(false, CancelCondition::AsIs); });
}

void SimpleTween::onUpdate() {
    const double seconds = FrameClock::instance().delta().count();
    const std::size_t length = tweenObjects.size();
    const qint64 newestID = lastID;
    std::optional<std::size_t> freeInd;
    for (std::size_t i = 0; i < length; ++i) {
        // A tween that a callback starts waits for the next frame, wherever its record lies.
        if (tweenObjects[i]->ID() <= newestID)
            tweenObjects[i]->advance(seconds);
        // Remembers the last free record of the pass. At most one is erased in a frame, and only
        // above `keptRecords`: a pool of 52 idle records is down to 50 after two frames.
        if (tweenObjects[i]->IsFree())
            freeInd = i;
    }
    // A later callback may have taken the free record again.
    if (length > keptRecords && freeInd && tweenObjects[*freeInd]->IsFree())
        tweenObjects.erase(tweenObjects.begin() + static_cast<std::ptrdiff_t>(*freeInd));
}

SimpleTweenObject& TweenExt::DelayAction(QObject* g, double time, Callback callback) {
    return SimpleTween::Value(g, 0, 1, time).AddCompleteCallBack(std::move(callback));
}

SimpleTweenObject& TweenExt::TweenColor(QObject* g, QColor from, QColor to, double time,
                                        std::function<void(QColor)> callback) {
    return SimpleTween::Value(g, 0, 1, time).SetOnUpdate([=](double k) { callback(mixed(from, to, k)); });
}

QColor TweenExt::mixed(const QColor& from, const QColor& to, double fraction) {
    const auto k = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), k), std::lerp(from.greenF(), to.greenF(), k),
                            std::lerp(from.blueF(), to.blueF(), k), std::lerp(from.alphaF(), to.alphaF(), k));
}

SimpleTweenObject& TweenExt::pulse(QObject* g, double period, std::function<void(double)> callback) {
    // The cosine is 1 at both 0 and 2π, so the value does not jump where two cycles meet. With a
    // period of 2 seconds, x is π/2 after 0.5 seconds and the callback gets 0.5.
    return SimpleTween::Value(g, 0, 2 * std::numbers::pi, period)
        .SetCycled()
        .SetOnUpdate([callback](double x) { callback((std::cos(x) + 1) / 2); });
}
