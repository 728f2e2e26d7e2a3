#pragma once

#include <QColor>

#include <optional>

/// The 38 numbers of a double-zero wheel.
namespace RouletteNumbers {

/// The double zero as the server writes it, and as the player reads it.
inline constexpr int doubleZero = -1;
inline const QString doubleZeroText = "00";

/// 0 to 36, or `doubleZero` for either of its texts. None for what is not on the wheel.
std::optional<int> parse(const QString& text);

/// The colour of a past result: white stands in for black, which the dark strip would swallow.
std::optional<QColor> stripColour(const QString& text);

} // namespace RouletteNumbers
