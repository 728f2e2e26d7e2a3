#pragma once

#include "engine/core/ambient.h"
#include "engine/time/task.h"

#include <QEasingCurve>
#include <QPointF>
#include <QVector3D>

class Node;
class QObject;
class QQuickItem;

using Ease = QEasingCurve::Type;

/// A handle on a running tween. The tween ends with its target; dropping the handle leaves it running.
/// Awaiting it resumes when it completes or is killed, so a sequence of tweens is a task.
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(const std::shared_ptr<State>& state) : state_(state) {}

    /// The default is `Ease::OutQuad`.
    Tween& ease(Ease ease);
    /// A delayed tween takes its start value when the delay is over.
    Tween& delay(Seconds delay);
    /// Goes back and forth without end.
    Tween& yoyo();
    /// The callbacks are dropped with their owner, and are not called for a killed tween.
    Tween& onUpdate(QObject* owner, std::function<void()> callback);
    Tween& onComplete(QObject* owner, std::function<void()> callback);

    bool isActive() const;
    void kill();

    bool await_ready() const { return !isActive(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> place) {
        wakeAtEnd(Waker(place));
    }
    void await_resume() const {}

private:
    void wakeAtEnd(Waker waker);

    std::weak_ptr<State> state_;
};

namespace tween {

/// Calls `apply` each frame with a value that runs from `from` to `to`.
Tween value(QObject* target, double from, double to, Seconds duration, std::function<void(double)> apply);

Tween move(Node* node, QPointF localPosition, Seconds duration);
Tween scale(Node* node, QVector3D localScale, Seconds duration);
Tween scale(Node* node, double uniformScale, Seconds duration);
/// Each angle runs straight to its goal, so one beyond 360 degrees counts whole turns.
Tween rotate(Node* node, QVector3D localRotation, Seconds duration);
Tween fade(QQuickItem* item, double opacity, Seconds duration);

void killAll(const QObject* target);

} // namespace tween

/// Steps every running tween once a frame.
class TweenRunner : public Ambient<TweenRunner> {
public:
    using Apply = std::function<void(double)>;

    /// `begin` reads the start value when the tween begins, and returns what applies the eased progress.
    Tween add(QObject* target, Seconds duration, std::function<Apply()> begin);
    void reserve(std::size_t count) { tweens_.reserve(count); }
    void killAll(const QObject* target);
    void step();

private:
    std::vector<std::shared_ptr<Tween::State>> tweens_;
};
