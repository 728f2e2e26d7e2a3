#pragma once

#include "sandbox/tables/live_table.h"

namespace sandbox {

/// The side whose card is nearer in rank to the main card wins; of two as near, the higher card. All other
/// bets are on the last card dealt, Bahar's. An outcome is the main, Andar and Bahar codes: "SP9 HE8 CLK".
class AndarBaharPlus : public LiveTable {
public:
    explicit AndarBaharPlus(Sandbox& sandbox);

private:
    QString randomOutcome() override;
    bool isBet(const QString& bet) const override;
    Paise payout(const QString& bet, Paise stake) const override;
    QString winning(const Round& round) const override;
    QJsonObject status() const override;

    QJsonObject describeWithResults(const Round& round) const;
};

} // namespace sandbox
