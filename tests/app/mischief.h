#pragma once

#include "tests/support/app_driver.h"

#include <QJsonValue>

#include <random>

/// Seeded ways to mistreat the app: a player who taps at random, and servers that garble what they send.
class Mischief {
public:
    Mischief(AppDriver& app, unsigned seed);
    ~Mischief() { stopGarbling(); }

    /// One random tap, key or text, followed by a random pause.
    void poke();

    /// From now on, about one in `oneIn` of all replies and socket events is spoilt, delayed or dropped.
    void garble(int oneIn);
    /// Also delivers what is still being delayed.
    void stopGarbling();

    QByteArray spoil(const QByteArray& text);

private:
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
    /// The draws for the next reply or event of one name. Requests that are under way together reach the
    /// server in any order, so they must not share one sequence.
    std::mt19937 drawsFor(const QString& name);
    QJsonValue oddValue();
    QJsonValue spoil(const QJsonValue& value);

    /// Calls `deliver` with the text as it is or spoilt, now or later, or calls `drop`.
    void mishandle(const QByteArray& text, std::function<void(const QByteArray&)> deliver,
                   const std::function<void()>& drop, bool holdsARequest);

    AppDriver& app_;
    unsigned seed_;
    std::mt19937 random_;
    QHash<QString, unsigned> turns_;
    int oneIn_ = 1;
};
