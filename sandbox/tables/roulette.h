#pragma once

#include "sandbox/tables/live_table.h"

namespace sandbox {

/// Double-zero roulette. An outcome is the winning number, "-1" for the double zero.
/// The bet codes are listed in docs/protocol/wheel_tables.md.
class Roulette : public LiveTable {
public:
    explicit Roulette(Sandbox& sandbox);

private:
    QString randomOutcome() override;
    QJsonObject status() const override;
    bool isBet(const QString& bet) const override;
    Paise payout(const QString& bet, Paise stake) const override;

    QJsonObject cancelBets(Row& user, const Request& request);
};

} // namespace sandbox
