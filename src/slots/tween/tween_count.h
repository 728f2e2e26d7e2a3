#pragma once

#include "slots/tween/math_orbel.h"
#include "slots/tween/simple_tween.h"

/// A number on the screen that counts to each new value. It must live as long as its owner `g`.
template <class Whole>
class TweenCount {
public:
    /// With `onlyPositive`, a fall shows at once.
    TweenCount(QObject* g, Whole start, double minTime, double maxTime, bool onlyPositive,
               std::function<void(Whole)> onUpdate)
        : g(g),
          value(start),
          maxTweenTime(std::max(maxTime, 0.0)),
          minTweenTime(std::clamp(minTime, 0.0, maxTweenTime)),
          onlyPositive(onlyPositive),
          onUpdate(std::move(onUpdate)) {}
    Q_DISABLE_COPY_MOVE(TweenCount)

    /// `speed` is in units to the second.
    void Tween(Whole newValue, Whole speed) {
        SimpleTween::Cancel(tweenId, false);
        if (onlyPositive && newValue <= value)
            return show(newValue);
        const double change = std::abs(static_cast<double>(newValue) - static_cast<double>(value));
        const double time =
            std::clamp(change / static_cast<double>(std::max<Whole>(speed, 1)), minTweenTime, maxTweenTime);
        const auto count = [this, old = value, newValue](double t) {
            show(MathOrbel::Lerp(old, newValue, t));
        };
        tweenId = SimpleTween::Value(g, 0, 1, time).SetOnUpdate(count).ID();
    }

private:
    void show(Whole shown) {
        value = shown;
        onUpdate(value);
    }

    QObject* g;
    Whole value;
    double maxTweenTime;
    double minTweenTime;
    bool onlyPositive;
    std::function<void(Whole)> onUpdate;
    qint64 tweenId = -1;
};

using TweenIntValue = TweenCount<int>;
using TweenLongValue = TweenCount<qint64>;
