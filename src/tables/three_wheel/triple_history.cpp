/*
 * Writes the past results of the latest status into the strip of digits, the history rows and the
 * large panel. ShowHistoryPrediction refreshes them from TrippleZestData, so the status must be
 * parsed first. The large panel takes part only once openBigHistory has made it.
 */
#include "tables/three_wheel/triple_game_manager.h"

#include "engine/scene/world.h"
#include "foundation/ui/pop_up_util.h"
#include "tables/three_wheel/history_tripple_zest.h"

namespace {

using Digits = std::vector<int>;

Digits digitsOf(const std::vector<LastBox>& boxes) {
    Digits digits;
    std::ranges::transform(boxes, std::back_inserter(digits), &LastBox::winning);
    return digits;
}

// Cuts the digits into groups of digitCount, in their given order. The last group may be shorter,
// and no digits give no groups.
std::vector<Digits> SplitList(const Digits& historyWinning) {
    std::vector<Digits> groups;
    for (const int digit : historyWinning) {
        if (groups.empty() || groups.back().size() == HistoryTrippleZest::digitCount)
            groups.emplace_back();
        groups.back().push_back(digit);
    }
    return groups;
}

/// Fills the rows from `firstRow` on. With no group they stay as they are.
void PopulateHistoryText(const RefList<HistoryTrippleZest>& rows, std::size_t firstRow,
                         const std::vector<OtherBox>& boxes) {
    const std::vector<Digits> groups = SplitList(digitsOf(boxes));
    // Row numbers are shifted by firstRow: with 1, row 1 takes group 0 and row 2 takes group 1.
    // Rows past the last group get no new digits, only showResult.
    for (std::size_t row = firstRow; row < rows.size() && !groups.empty(); ++row) {
        if (row - firstRow < groups.size())
            rows[row]->showDigits(groups[row - firstRow], row);
        rows[row]->showResult();
    }
    // Once for the first row that is missing: a long history would otherwise fill the log at every status.
    if (const std::size_t missing = std::max(firstRow, rows.size()); missing < firstRow + groups.size())
        Log::info(QStringLiteral("m_History does not have enough entries for historyIndex %1").arg(missing));
}

} // namespace

void TripleGameManager::ShowHistoryPrediction() {
    const RefList<Label> LastTeenData = strip->findAll<Label>();
    const auto& past = TrippleZestData.last_winning;
    // Stops at the shorter of the two, so labels without a past digit keep their text.
    for (std::size_t i = 0; i < std::min(past.size(), LastTeenData.size()); ++i)
        LastTeenData[i]->setText(past[i].winning);
    ThreeHistorySet();
    SetBigHistoryText();
}

void TripleGameManager::ThreeHistorySet() {
    const RefList<HistoryTrippleZest> m_History = history->findAll<HistoryTrippleZest>();
    // Row 0 belongs to the current game, which is why the older games start at row 1.
    HistoryTrippleZest& current = *m_History.at(0);
    // A new game has fewer digits than the finished one before it, so the row is emptied first.
    current.clear();
    current.showDigits(digitsOf(TrippleZestData.last_winning_order.lastBox));
    current.showResult();
    PopulateHistoryText(m_History, 1, TrippleZestData.last_winning_order.otherBox);
}

void TripleGameManager::SetBigHistoryText() {
    if (bigHistory_) {
        PopulateHistoryText(bigHistory_->findAll<HistoryTrippleZest>(), 0,
                            TrippleZestData.last_winning_order.otherBox);
    }
}

void TripleGameManager::ResetHistory() {
    for (const auto& row : history->findAll<HistoryTrippleZest>())
        row->clear();
}

void TripleGameManager::openBigHistory() {
    guarded([this] {
        // Made once and then kept; while it is closed, each status still refreshes it.
        if (!bigHistory_)
            bigHistory_ = instantiate(*bigHistoryTemplate, *node());
        // A panel that has just been made has missed the earlier statuses, so it is filled before
        // it is shown.
        SetBigHistoryText();
        PopUpUtil::ButtonClick(*bigHistory_);
    });
}

void TripleGameManager::closeBigHistory() {
    // Relies on openBigHistory having made the panel.
    guarded([this] { PopUpUtil::ButtonCancel(*bigHistory_); });
}
