#pragma once

#include "slots/machine/slot_symbol.h"
#include "slots/pays/pay_line.h"

/// The win of one line, or of the scatters.
struct WinData : Award {
    /// The tiles that form it.
    RefList<SlotSymbol> symbols;
    std::function<void()> winEvent;

    QString ToString() const {
        return QStringLiteral("Pay: %1 ; FreeSpin: %2 ; PayMult: %3 ; FreeSpinsMult: %4")
            .arg(pay)
            .arg(freeSpins)
            .arg(payMult)
            .arg(freeSpinsMult);
    }
};
