/*
 * Fills one history row and works out its result by reading the digits back from the label texts,
 * so showResult has to follow showDigits.
 */
#include "tables/three_wheel/history_tripple_zest.h"

#include "foundation/text/number_text.h"

namespace {

constexpr std::size_t halfRow = HistoryTrippleZest::digitCount / 2;

/// The red pairs are the ten doubles and the ten whose digits lie five apart.
bool isRedPair(qint64 first, qint64 second) {
    // 3 and 8 both leave 3, so 38 is red; 3 and 7 leave 3 and 2, so 37 is black.
    return first % 5 == second % 5;
}

} // namespace

void HistoryTrippleZest::clear() {
    for (const auto& label : tMP_Texts())
        label->setText({});
}

void HistoryTrippleZest::showDigits(const std::vector<int>& digits, std::size_t row) {
    const RefList<Label> labels = tMP_Texts();
    // Capped at six, so that surplus digits do not reach the result box.
    for (std::size_t i = 0; i < std::min(digits.size(), digitCount); ++i) {
        if (i >= labels.size()) {
            Log::info(
                QStringLiteral("Not enough TMP_Text slots in m_History[%1] for item %2").arg(row).arg(i));
            return;
        }
        labels[i]->setText(QString::number(digits[i]));
    }
}

void HistoryTrippleZest::showResult() {
    const RefList<Label> labels = tMP_Texts();
    if (labels.size() <= digitCount) {
        Log::warning("Need at least 7 TMP_Texts (6 inputs + 1 result box)");
        return;
    }
    std::array<qint64, 2> sums{};
    // Labels 0 to 2 go into the first sum, 3 to 5 into the second. The digits 7 8 9 1 2 3 give 24
    // and 6, shown as a black 46.
    for (std::size_t i = 0; i < digitCount; ++i)
        sums[i / halfRow] += NumberText::parseWhole(labels[i]->text()).value_or(0);

    const qint64 first = std::abs(sums[0]) % 10;
    const qint64 second = std::abs(sums[1]) % 10;
    labels.back()->setText(QString::asprintf("<color=%s>%lld%lld</color>",
                                             isRedPair(first, second) ? "red" : "black", first, second));
}
