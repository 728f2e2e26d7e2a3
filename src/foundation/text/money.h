#pragma once

#include <QString>

#include <compare>
#include <optional>

/// An exact amount, in whole paise. Sums stop at the largest amount instead of overflowing.
class Money {
public:
    constexpr Money() = default;

    static Money fromPaise(qint64 paise);
    static Money fromWhole(qint64 amount);
    /// Reads a decimal text with a point, whatever the device's number format; a half paisa rounds away from
    /// zero.
    static std::optional<Money> parse(const QString& text);

    qint64 paise() const { return paise_; }
    double toReal() const { return static_cast<double>(paise_) / 100; }

    /// With exactly two decimals: "7.50".
    QString text() const;
    /// With no more decimals than it needs: "7.5", "12".
    QString shortText() const;

    Money operator+(Money other) const { return fromPaise(paise_ + other.paise_); }
    Money operator-(Money other) const { return fromPaise(paise_ - other.paise_); }
    Money& operator+=(Money other) { return *this = *this + other; }
    Money& operator-=(Money other) { return *this = *this - other; }
    auto operator<=>(const Money&) const = default;

private:
    qint64 paise_ = 0;
};
