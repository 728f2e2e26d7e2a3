#pragma once

#include "slots/pays/pay_line.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>

// The rules of winning, on plain symbol ids: the machine and the design reports share them.

namespace JackPots {
Q_NAMESPACE
QML_ELEMENT

enum class JackPotType { None, Mini, Maxi, Mega };
Q_ENUM_NS(JackPotType)
enum class JackPotIncType { Const, Percent };
Q_ENUM_NS(JackPotIncType)

} // namespace JackPots

using JackPots::JackPotIncType;
using JackPots::JackPotType;

inline constexpr std::array allJackPots{JackPotType::Mini, JackPotType::Maxi, JackPotType::Mega};

struct JackPotRule {
    struct Win {
        JackPotType type = JackPotType::None;
        int symbol = -1;
    };

    /// -1 stands for whichever symbol shows most often.
    int jp_symbol_id = -1;
    /// The equal symbols that the mini, maxi and mega jackpot need; 0 for one that is not in use.
    std::array<int, 3> counts{};

    int countFor(JackPotType type) const { return counts.at(static_cast<int>(type) - 1); }
    /// `window` goes reel by reel.
    Win judge(std::span<const int> window) const;
};

struct WinRules {
    std::vector<PayLine> payTable;
    /// Empty when the machine uses no scatter.
    std::vector<ScatterPay> scatterPayTable;
    int scatter_id = -1;
    JackPotRule jackPots;

    const ScatterPay* scatterPayFor(int scatters) const;
};

/// The entry that wins on a line with these symbols, or none. A later entry takes over when it gives more
/// coins or more free spins.
const PayLine* bestPayLine(const std::vector<PayLine>& table, std::span<const int> symbols);

/// The sums and products of one spin's wins. They stop at the largest `int`.
struct SpinTotals : Award {
    int winningLines = 0;

    void addLine(const Award& win);
    void addScatter(const Award& win);

private:
    void add(const Award& win, int freeSpinsFactor);
};
