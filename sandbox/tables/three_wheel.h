#pragma once

#include "sandbox/tables/live_table.h"

namespace sandbox {

/// The three-wheel number game. A round is one draw and its outcome a digit; a game is the three draws whose
/// ids leave 1, 2 and 0 when divided by 3. A pana is booked on the third draw, which decides it.
class ThreeWheel : public LiveTable {
public:
    explicit ThreeWheel(Sandbox& sandbox);

private:
    QString randomOutcome() override;
    QJsonObject status() const override;
    bool isBet(const QString& bet) const override;
    Paise payout(const QString& bet, Paise stake) const override;
    void settle() override;

    /// Takes a whole list or none of it.
    QJsonObject placeBets(Row& user, const Request& request);
    QJsonObject historyRows() const;
    /// What the last three draws make.
    QString lastPana() const;
};

} // namespace sandbox
