#pragma once

#include <QString>

#include <optional>

namespace DateText {

/// A server date, "2026-03-09 14:05:00", as lists show it: "09-Mar-26", a line break, "02:05 PM".
std::optional<QString> display(const QString& serverDate);

/// As `display`, but a date that does not read is shown as it was sent.
inline QString displayOrSent(const QString& serverDate) {
    return display(serverDate).value_or(serverDate);
}

} // namespace DateText
