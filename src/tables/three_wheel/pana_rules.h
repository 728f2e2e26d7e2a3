#pragma once

#include <QStringList>

/// A pana is three digits written in ascending order, with 0 counted after 9.
namespace Pana {

inline constexpr int lineCount = 10;

/// The pana that drawn digits make: "402" gives "240".
QString fromDigits(QString digits);

/// The panas of a chart's column. Line 0 holds those whose digit sum ends in 1, and so on to line 9 for 0.
/// Twelve with three different digits.
QStringList singleLine(int line);
/// Nine with two equal digits, then the triple.
QStringList doubleLine(int line);

} // namespace Pana
