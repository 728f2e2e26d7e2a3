#pragma once

#include "engine/core/event.h"
#include "slots/bonus/time_parts.h"

#include <QDateTime>

/// A countdown on the wall clock that is kept in the store, and so runs on while the app is closed.
class GlobalTimer {
public:
    /// Starts a new timer in place of any stored one.
    GlobalTimer(QString name, TimeParts duration);
    /// Continues the stored timer. Without one, it never ticks.
    explicit GlobalTimer(QString name);

    /// To be called each frame.
    void Update();
    bool IsTimePassed() const { return passed_; }
    TimeParts PassedTime() const { return TimeParts::of(Seconds(GetTimeSpanSeconds(startDT, shownDT()))); }
    TimeParts RestTime() const { return TimeParts::of(Seconds(GetTimeSpanSeconds(shownDT(), endDT))); }

    void RemoveTimerPrefs() const { RemoveTimerPrefs(name); }
    static void RemoveTimerPrefs(const QString& name);
    /// All three of its times are stored and can be read.
    static bool Exist(const QString& name);
    static QDateTime GetStartTick(const QString& name);
    static QDateTime GetEndTick(const QString& name);
    static QDateTime GetLastTick(const QString& name);

    static double GetTimeSpanSeconds(const QDateTime& start, const QDateTime& end);
    /// Local time, "12/31/2026 23:59:00". An empty text reads as now, and one that is no time as invalid.
    static QDateTime DTFromSring(const QString& text);

    Event<double> TickPassedSecondsEvent, TickRestSecondsEvent;
    Event<TimeParts> TickPassedDaysHourMinSecEvent, TickRestDaysHourMinSecEvent;
    /// The timer's length and the time since its start, in seconds.
    Event<double, double> TimePassedEvent;

private:
    const QDateTime& shownDT() const { return passed_ ? endDT : lastDT; }

    QString name;
    QDateTime startDT, lastDT, endDT;
    bool passed_ = false;
};
