/*
 * Animates values over time, one state for each tween. The functions in `tween` describe how to
 * read a start value and apply progress, and the runner keeps that state in its list. A `Tween`
 * refers to the state weakly, so its chained setters do nothing once the state is gone. The
 * runner's `step` advances the active tweens, wakes the tasks that wait on those that have ended,
 * and then drops them.
 */
#include "engine/time/tween.h"

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/time/frame_clock.h"

#include <cmath>

struct Tween::State {
    QPointer<QObject> target;
    Seconds startTime;
    Seconds duration;
    std::function<TweenRunner::Apply()> begin;
    TweenRunner::Apply apply;
    QEasingCurve curve{Ease::OutQuad};
    bool yoyo = false;
    bool ended = false;
    Event<> updated;
    Event<> completed;
    std::vector<Waker> waiters;

    // `target` turns null when the object is destroyed, so a tween can become inactive without
    // `ended` being set.
    bool isActive() const { return !ended && target; }
    void step(Seconds now);
};

void Tween::State::step(Seconds now) {
    const Seconds elapsed = now - startTime;
    // A delay moves `startTime` into the future, so this holds the tween back until the delay is
    // over, and also in the frame whose time it was added at.
    if (elapsed <= Seconds::zero())
        return;
    if (!apply)
        apply = begin();

    // A yoyo gets here only with a duration of zero or less, which also keeps the division below
    // from dividing by zero.
    const bool last = duration <= Seconds::zero() || (!yoyo && elapsed + clockTolerance >= duration);
    const double passes = last ? 1 : elapsed / duration;
    // Folds the passes into a rise and a fall. A yoyo of 2 s at 3 s has made 1.5 passes, and 1 -
    // |1 - 1.5| = 0.5 is halfway back.
    const double progress = yoyo ? 1 - std::abs(1 - std::fmod(passes, 2)) : passes;
    // The last step passes exactly 1, whatever the curve would give at its end, so the tween lands
    // on its goal.
    guarded([&] { apply(last ? 1 : curve.valueForProgress(progress)); });
    updated.raise();
    // `apply` or an update callback may have killed the tween or destroyed its target, so it is
    // asked again before `completed` is raised.
    if (last && isActive()) {
        ended = true;
        completed.raise();
    }
}

Tween& Tween::ease(Ease ease) {
    if (const auto state = state_.lock())
        state->curve.setType(ease);
    return *this;
}

Tween& Tween::delay(Seconds delay) {
    if (const auto state = state_.lock())
        state->startTime += delay;
    return *this;
}

Tween& Tween::yoyo() {
    if (const auto state = state_.lock())
        state->yoyo = true;
    return *this;
}

Tween& Tween::onUpdate(QObject* owner, std::function<void()> callback) {
    if (const auto state = state_.lock())
        state->updated.add(owner, std::move(callback));
    return *this;
}

Tween& Tween::onComplete(QObject* owner, std::function<void()> callback) {
    if (const auto state = state_.lock())
        state->completed.add(owner, std::move(callback));
    return *this;
}

bool Tween::isActive() const {
    const auto state = state_.lock();
    return state && state->isActive();
}

void Tween::kill() {
    // Only sets the mark. The runner's next `step` wakes the waiters and removes the state, so a
    // callback may kill a tween while the list is being walked.
    if (const auto state = state_.lock())
        state->ended = true;
}

void Tween::wakeAtEnd(Waker waker) {
    // Needs a live state: `await_ready` has just found the tween active, or the task would not
    // have been suspended.
    state_.lock()->waiters.push_back(std::move(waker));
}

Tween TweenRunner::add(QObject* target, Seconds duration, std::function<Apply()> begin) {
    const auto state = std::make_shared<Tween::State>();
    state->target = target;
    state->startTime = FrameClock::instance().now();
    state->duration = duration;
    state->begin = std::move(begin);
    tweens_.push_back(state);
    return Tween(state);
}

void TweenRunner::killAll(const QObject* target) {
    // With `|=`, a tween on another target that has already ended stays ended.
    for (const auto& tween : tweens_)
        tween->ended |= tween->target == target;
}

void TweenRunner::step() {
    const Seconds now = FrameClock::instance().now();
    // By index, because callbacks start new tweens; those wait for the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // A copy of the pointer, since a callback that adds a tween can make the vector move its
        // elements.
        const auto tween = tweens_[i];
        if (tween->isActive())
            tween->step(now);
        if (!tween->isActive()) {
            for (const Waker& waiter : std::exchange(tween->waiters, {}))
                waiter.wake();
        }
    }
    // A tween killed by a later one's callback in this same pass still has its waiters. It stays
    // in the list until the next `step` has woken them.
    std::erase_if(tweens_, [](const auto& tween) { return !tween->isActive() && tween->waiters.empty(); });
}

namespace {

template <class Target, class Value, class Setter>
Tween tweenProperty(Target* target, Value (Target::*get)() const, Setter set, Value to, Seconds duration) {
    // The outer lambda runs at the first effective step and reads `from` there. From 10 to 30, a
    // `t` of 0.25 sets 15; at 1 the goal itself is set, free of rounding.
    return TweenRunner::instance().add(target, duration, [=] {
        return
            [=, from = (target->*get)()](double t) { (target->*set)(t == 1 ? to : from + (to - from) * t); };
    });
}

} // namespace

Tween tween::value(QObject* target, double from, double to, Seconds duration,
                   std::function<void(double)> apply) {
    return TweenRunner::instance().add(target, duration,
                                       [=] { return [=](double t) { apply(std::lerp(from, to, t)); }; });
}

Tween tween::move(Node* node, QPointF localPosition, Seconds duration) {
    return tweenProperty(node, &Node::localPosition, &Node::setLocalPosition, localPosition, duration);
}

Tween tween::scale(Node* node, QVector3D localScale, Seconds duration) {
    return tweenProperty(node, &Node::localScale, &Node::setLocalScale, localScale, duration);
}

Tween tween::scale(Node* node, double uniformScale, Seconds duration) {
    return scale(node, QVector3D(1, 1, 1) * static_cast<float>(uniformScale), duration);
}

Tween tween::rotate(Node* node, QVector3D localRotation, Seconds duration) {
    return tweenProperty(node, &Node::localRotation, &Node::setLocalRotation, localRotation, duration);
}

Tween tween::fade(QQuickItem* item, double opacity, Seconds duration) {
    return tweenProperty(item, &QQuickItem::opacity, &QQuickItem::setOpacity, opacity, duration);
}

void tween::killAll(const QObject* target) {
    TweenRunner::instance().killAll(target);
}
