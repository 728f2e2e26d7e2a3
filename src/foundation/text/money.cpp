#include "foundation/text/money.h"

#include <QRegularExpression>

namespace {

constexpr int maxPaiseDigits = 18;
constexpr qint64 maxPaise = 999'999'999'999'999'999;

} // namespace

Money Money::fromPaise(qint64 paise) {
    Money money;
    money.paise_ = std::clamp(paise, -maxPaise, maxPaise);
    return money;
}

Money Money::fromWhole(qint64 amount) {
    return fromPaise(std::clamp(amount, -maxPaise / 100, maxPaise / 100) * 100);
}

std::optional<Money> Money::parse(const QString& text) {
    static const QRegularExpression decimal(
        R"(\A\s*([+-]?)(\d[\d,]*)?(?:\.(\d*))?(?:[eE]([+-]?\d{1,2}))?\s*\z)");
    static const QRegularExpression leadingZeros("^0+");
    static const QRegularExpression wellGrouped(R"(\A(\d+|\d{1,3}(,\d{2,3})*,\d{3})?\z)");

    const auto match = decimal.match(text);
    const QString whole = match.captured(2).remove(',');
    const QString digits = whole + match.captured(3);
    if (digits.isEmpty() || !wellGrouped.match(match.captured(2)).hasMatch())
        return std::nullopt;

    // The digits are cut as text, because no binary fraction holds 12.345 exactly.
    const qsizetype cut = whole.size() + match.captured(4).toInt() + 2;
    if (cut < 0)
        return Money();
    const QString padded = digits.leftJustified(cut + 1, '0');
    const QString kept = padded.left(cut).remove(leadingZeros);
    if (kept.size() > maxPaiseDigits)
        return std::nullopt;
    const qint64 paise = kept.toLongLong() + (padded[cut] >= '5' ? 1 : 0);
    return fromPaise(match.captured(1) == "-" ? -paise : paise);
}

QString Money::text() const {
    const qint64 size = std::abs(paise_);
    return QString::asprintf("%s%lld.%02lld", paise_ < 0 ? "-" : "", size / 100, size % 100);
}

QString Money::shortText() const {
    return text().chopped(paise_ % 100 == 0 ? 3 : paise_ % 10 == 0 ? 1 : 0);
}
