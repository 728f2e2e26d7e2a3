/*
 * Writes numbers as plain decimal text, reads them back, and divides two decimal texts without
 * passing through a binary real. For a division, `quotient` has `readDecimal` split each text into
 * sign, digits and a count of decimals, divides digit by digit, then rounds and places the point
 * on the resulting text. The parsing functions give nothing for text they cannot read, while
 * `whole` throws.
 */
#include "foundation/text/number_text.h"

#include "engine/core/failure.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>

namespace {

template <class Real>
QString shortestText(Real number) {
    // Fixed notation of a double can need over 300 characters, for the largest values as for the
    // smallest. `to_chars` writes no terminator, so the zero-filled array and the byte held back
    // at its end supply one.
    std::array<char, 400> text{};
    // Adding zero turns -0 into 0.
    std::to_chars(text.begin(), text.end() - 1, number + Real{0}, std::chars_format::fixed);
    return QString::fromLatin1(text.data());
}

/// The digits of a decimal text, with no leading zeros, and how many of them stand after the point: "12.5e1"
/// is 125 with none, "5e3" is 5 with -3.
struct Decimal {
    bool negative = false;
    QString digits;
    int decimals = 0;
};

std::optional<Decimal> readDecimal(const QString& text) {
    static const QRegularExpression decimal(R"(\A\s*([+-]?)(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d{1,3}))?\s*\z)");
    static const QRegularExpression leadingZeros("^0+");
    const auto match = decimal.match(text);
    QString digits = match.captured(2) + match.captured(3);
    // The pattern also matches "", "." and "e5", which hold no digit and so are refused here.
    if (!match.hasMatch() || digits.isEmpty())
        return std::nullopt;
    const int decimals = static_cast<int>(match.captured(3).size()) - match.captured(4).toInt();
    // "0.05" gives the digits "5" with 2 decimals: the point is counted from the right, so
    // dropping leading zeros keeps the value. Zero ends up with no digits at all, which is how
    // `quotient` knows a zero divisor.
    return Decimal{match.captured(1) == "-", digits.remove(leadingZeros), decimals};
}

/// Adds one to a text of decimal digits, which keeps its length unless the carry runs off its front.
QString plusOne(QString digits) {
    // "129" becomes "130" and "99" becomes "100". An empty text becomes "1", which `quotient`
    // needs when the only digit it worked out rounds up.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = '0';
    }
    return '1' + digits;
}

} // namespace

std::optional<int> NumberText::parseWhole(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::optional<double> NumberText::parseReal(const QString& text) {
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

int NumberText::whole(const QString& text) {
    if (const auto number = parseWhole(text))
        return *number;
    throw Failure("A text is not a whole number");
}

QString NumberText::shortest(float number) {
    return shortestText(number);
}

QString NumberText::shortest(double number) {
    return shortestText(number);
}

std::optional<QString> NumberText::quotient(const QString& dividend, const QString& divisor,
                                            int maxDecimals) {
    using Whole = unsigned __int128;
    // The remainder stays below the divisor, so under 10^36; ten times that plus a digit is under
    // 10^37 and fits 128 bits, whose limit is about 3.4 × 10^38.
    constexpr qsizetype maxDivisorDigits = 36;
    const auto top = readDecimal(dividend);
    const auto bottom = readDecimal(divisor);
    if (!top || !bottom || bottom->digits.isEmpty() || bottom->digits.size() > maxDivisorDigits)
        return std::nullopt;

    Whole below = 0;
    for (const QChar digit : bottom->digits)
        below = below * 10 + static_cast<unsigned>(digit.digitValue());

    // Worked out to one decimal more than is kept, which decides the rounding: what remains beyond it cannot
    // lift a 4 to a half.
    const int shift = bottom->decimals - top->decimals + maxDecimals + 1;
    // For 1 ÷ 8 with 2 decimals the shift is 3: "1000" gives "0125", the 5 rounds "012" up to
    // "013", and the text is "0.13". A negative shift drops dividend digits that lie beyond the
    // rounding digit.
    const QString above = shift >= 0 ? top->digits + QString(shift, '0')
                                     : top->digits.chopped(std::min<qsizetype>(-shift, top->digits.size()));
    QString digits;
    Whole remainder = 0;
    for (const QChar digit : above) {
        remainder = remainder * 10 + static_cast<unsigned>(digit.digitValue());
        // The remainder was below the divisor before this digit joined it, so the division gives a
        // single digit, 0 to 9.
        digits += QChar('0' + static_cast<int>(remainder / below));
        remainder %= below;
    }

    const bool roundsUp = !digits.isEmpty() && digits.back() >= '5';
    digits.chop(1);
    if (roundsUp)
        digits = plusOne(digits);
    // Leaves at least one digit before the point: "5" with 2 decimals becomes "005", then "0.05".
    digits = digits.rightJustified(maxDecimals + 1, '0');
    QString fraction = digits.right(maxDecimals);
    while (fraction.endsWith('0'))
        fraction.chop(1);
    QString whole = digits.chopped(maxDecimals);
    while (whole.size() > 1 && whole.front() == '0')
        whole.remove(0, 1);
    const QString text = fraction.isEmpty() ? whole : whole + '.' + fraction;
    // A negative result that rounds to nothing is written "0", not "-0".
    const bool negative = top->negative != bottom->negative && text != "0";
    return negative ? '-' + text : text;
}

QString NumberText::grouped(qint64 number) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(number);
}
