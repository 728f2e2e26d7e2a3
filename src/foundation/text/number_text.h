#pragma once

#include <QString>

#include <optional>

/// Numbers to and from text, always with a point whatever the device's format. For amounts see `Money`.
namespace NumberText {

std::optional<int> parseWhole(const QString& text);
std::optional<double> parseReal(const QString& text);

/// As `parseWhole`, but a text that is no whole number is a failure.
int whole(const QString& text);

/// The shortest text that reads back as the same number, with no exponent: "0.1", "250".
QString shortest(float number);
QString shortest(double number);

/// `dividend` ÷ `divisor`, both decimal texts, worked out digit by digit so that no digit is lost to a binary
/// real: exact when it ends within `maxDecimals` decimals, else rounded there, a half away from zero. Written
/// as `shortest` writes. None when either is no number, the divisor is zero, or it has more than 36 digits.
std::optional<QString> quotient(const QString& dividend, const QString& divisor, int maxDecimals);

/// "1,234,567"
QString grouped(qint64 number);

} // namespace NumberText
