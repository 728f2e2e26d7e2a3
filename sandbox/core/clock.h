#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <map>

namespace sandbox {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

/// The sandbox's time. The program moves it with the real time, and a test with the app's frames.
class Clock {
public:
    Seconds elapsed() const { return elapsed_; }
    QDateTime now() const { return start_.addMSecs(static_cast<qint64>(elapsed_.count() * 1000)); }
    /// Now, as the servers write dates.
    QString stamp() const { return now().toString("yyyy-MM-dd HH:mm:ss"); }

    void after(Seconds delay, std::function<void()> action) {
        due_.emplace(elapsed_ + delay, std::move(action));
    }

    void advance(Seconds span) {
        const Seconds end = elapsed_ + span;
        while (!due_.empty() && due_.begin()->first <= end) {
            auto next = due_.extract(due_.begin());
            elapsed_ = next.key();
            next.mapped()();
        }
        elapsed_ = end;
    }

private:
    QDateTime start_ = QDateTime::currentDateTime();
    Seconds elapsed_{};
    std::multimap<Seconds, std::function<void()>> due_;
};

} // namespace sandbox
