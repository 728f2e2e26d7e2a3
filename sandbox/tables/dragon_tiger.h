#pragma once

#include "sandbox/tables/live_table.h"

namespace sandbox {

/// One card each for Dragon and Tiger, and the higher rank wins. An outcome is the two codes: "SPK HE7".
class DragonTiger : public LiveTable {
public:
    explicit DragonTiger(Sandbox& sandbox);

private:
    QString randomOutcome() override;
    QJsonObject status() const override;
    bool isBet(const QString& bet) const override;
    Paise payout(const QString& bet, Paise stake) const override;
    QString winning(const Round& round) const override;
};

} // namespace sandbox
