/*
 * Keeps a countdown as three local-time texts in the store, under the timer's name plus a suffix.
 * One constructor writes them and the other reads them back. Update then compares the wall clock
 * with the end time, raises the tick events, and on expiry removes the texts and raises the final
 * event once.
 */
#include "slots/bonus/global_timer.h"

#include "engine/store/key_value_store.h"
#include "engine/time/frame_clock.h"

namespace {

const QString startTick = "_startTick";
const QString endTick = "_endTick";
const QString lastTick = "_lastTick";
const QString timeFormat = "MM/dd/yyyy HH:mm:ss";
constexpr int mostMinutes = 60;

QDateTime now() {
    return FrameClock::instance().wallTime();
}

QString textOf(const QDateTime& time) {
    // The format has no fraction, so an end at 10:00:00.700 reads back as 10:00:00 when the timer
    // is continued.
    return time.toLocalTime().toString(timeFormat);
}

QDateTime stored(const QString& key) {
    // A missing key gives an invalid time here, because DTFromSring would read its empty text as
    // now.
    return store().has(key) ? GlobalTimer::DTFromSring(store().text(key)) : QDateTime();
}

} // namespace

GlobalTimer::GlobalTimer(QString timerName, TimeParts duration)
    : name(std::move(timerName)), startDT(now()), lastDT(startDT) {
    // Parts are limited one by one: 24 hours and 90 minutes make 25 hours, and negative parts
    // count as 0.
    const Seconds length =
        TimeParts{std::max(duration.days, 0), std::max(duration.hours, 0),
                  std::clamp(duration.minutes, 0, mostMinutes), std::max(duration.seconds, 0.0)}
            .GetTimeSpan();
    endDT = startDT.addMSecs(std::chrono::round<std::chrono::milliseconds>(length).count());
    store().setText(name + startTick, textOf(startDT));
    store().setText(name + endTick, textOf(endDT));
    store().setText(name + lastTick, textOf(lastDT));
    Log::info("-------------------- new timer: " + name + " ; initTime: " + QString::number(length.count()) +
              " ;startTD: " + textOf(startDT) + " ;endTD: " + textOf(endDT) + " -----------------------");
}

GlobalTimer::GlobalTimer(QString timerName) : name(std::move(timerName)) {
    // The end time stays invalid here, which is what makes Update return at once.
    if (!Exist(name))
        return;
    // Starts from now and not from the stored tick, so that RestTime is right before the first
    // tick.
    lastDT = now();
    startDT = GetStartTick(name);
    endDT = GetEndTick(name);
    Log::info("-------------------- continue timer: " + name + " ; end time: " + textOf(endDT) +
              " ------------------------");
}

void GlobalTimer::Update() {
    if (passed_ || !endDT.isValid())
        return;
    const QDateTime currentDT = now();
    // Ticks come at most once per call: after a five-second gap there is one tick with the current
    // totals, not five.
    if (GetTimeSpanSeconds(lastDT, currentDT) >= 1) {
        // Set before the events, because PassedTime and RestTime are measured from it.
        lastDT = currentDT;
        store().setText(name + lastTick, textOf(lastDT));
        TickPassedSecondsEvent.raise(GetTimeSpanSeconds(startDT, currentDT));
        TickRestSecondsEvent.raise(GetTimeSpanSeconds(currentDT, endDT));
        TickPassedDaysHourMinSecEvent.raise(PassedTime());
        TickRestDaysHourMinSecEvent.raise(RestTime());
    }
    // Tested on each call, outside the one-second step, so that the end does not wait for the next
    // tick.
    if (currentDT >= endDT) {
        // The texts go before the event is raised, so a handler may start a new timer of the same
        // name without losing its record.
        RemoveTimerPrefs();
        passed_ = true;
        TimePassedEvent.raise(GetTimeSpanSeconds(startDT, endDT), GetTimeSpanSeconds(startDT, currentDT));
    }
}

void GlobalTimer::RemoveTimerPrefs(const QString& name) {
    for (const QString& tick : {startTick, endTick, lastTick})
        store().remove(name + tick);
}

bool GlobalTimer::Exist(const QString& name) {
    return GetStartTick(name).isValid() && GetEndTick(name).isValid() && GetLastTick(name).isValid();
}

QDateTime GlobalTimer::GetStartTick(const QString& name) {
    return stored(name + startTick);
}

QDateTime GlobalTimer::GetEndTick(const QString& name) {
    return stored(name + endTick);
}

QDateTime GlobalTimer::GetLastTick(const QString& name) {
    return stored(name + lastTick);
}

double GlobalTimer::GetTimeSpanSeconds(const QDateTime& start, const QDateTime& end) {
    // Negative when the end lies before the start.
    return Seconds(std::chrono::milliseconds(start.msecsTo(end))).count();
}

QDateTime GlobalTimer::DTFromSring(const QString& text) {
    // Parsed as local time, the reverse of textOf, and then converted to UTC.
    return text.isEmpty() ? now() : QDateTime::fromString(text, timeFormat).toUTC();
}
