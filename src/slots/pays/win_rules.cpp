/*
 * Judges a spin on plain symbol ids and adds up its awards; the pay lookups return null or a
 * pointer into the table they searched, which must outlive it.
 */
#include "slots/pays/win_rules.h"

#include "slots/tween/math_orbel.h"

JackPotRule::Win JackPotRule::judge(std::span<const int> window) const {
    int symbol = jp_symbol_id;
    std::ptrdiff_t shown = std::ranges::count(window, symbol);
    // A tie goes to the symbol met first, as only a higher count replaces it.
    if (jp_symbol_id == -1) {
        for (const int id : window) {
            if (const auto count = std::ranges::count(window, id); count > shown)
                std::tie(symbol, shown) = std::pair(id, count);
        }
    }
    Win win;
    // Runs from mini to mega, so the last one reached wins: with counts 3, 4 and 5, four equal
    // symbols give maxi.
    for (const JackPotType type : allJackPots) {
        if (countFor(type) > 0 && shown >= countFor(type))
            win = {type, symbol};
    }
    return win;
}

const ScatterPay* WinRules::scatterPayFor(int scatters) const {
    // The count must match exactly; of duplicate rows the last is taken.
    const auto last = std::ranges::find(scatterPayTable.rbegin(), scatterPayTable.rend(), scatters,
                                        &ScatterPay::scattersCount);
    return scatters > 0 && last != scatterPayTable.rend() ? &*last : nullptr;
}

const PayLine* bestPayLine(const std::vector<PayLine>& table, std::span<const int> symbols) {
    const PayLine* best = nullptr;
    for (const PayLine& entry : table) {
        // After a row of 50 coins, one of 10 coins and 5 free spins still takes over, so the order
        // of rows matters.
        if (entry.matches(symbols) && (!best || entry.pay > best->pay || entry.freeSpins > best->freeSpins))
            best = &entry;
    }
    return best;
}

void SpinTotals::addLine(const Award& win) {
    ++winningLines;
    add(win, win.freeSpinsMult == 0 ? 1 : win.freeSpinsMult);
}

void SpinTotals::addScatter(const Award& win) {
    add(win, std::max(win.freeSpinsMult, 1));
}

void SpinTotals::add(const Award& win, int freeSpinsFactor) {
    pay = MathOrbel::saturated(qint64{pay} + win.pay);
    freeSpins = MathOrbel::saturated(qint64{freeSpins} + win.freeSpins);
    payMult = MathOrbel::saturated(qint64{payMult} * std::max(win.payMult, 1));
    freeSpinsMult = MathOrbel::saturated(qint64{freeSpinsMult} * freeSpinsFactor);
}
