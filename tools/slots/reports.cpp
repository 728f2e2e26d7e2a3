/*
 * Prints two views of a design. The statistics multiply symbol shares for each pay entry by
 * itself, which is quick but ignores that entries can overlap. The simulation visits each
 * combination of stops once and judges whole windows, with scatters and jackpots, so its averages
 * are exact for the given strips. Both end in printSums, which adds the worth of free spins.
 */
#include "design.h"

#include "slots/machine/slot_controller.h"

#include <QElapsedTimer>

namespace {

QString percent(double share) {
    return QString::number(100 * share, 'f', 3);
}

// PayLine::any matches whatever stops there, so its share is 1. Otherwise 3 copies on a strip of
// 24 give 0.125; the casts prevent whole-number division.
double shareOf(const QList<int>& strip, int id) {
    return id == PayLine::any ? 1 : static_cast<double>(strip.count(id)) / static_cast<double>(strip.size());
}

/// Each free spin pays like any other, and may win further ones.
void printSums(double payout, double freeSpinsPerSpin) {
    printLine("sum (without free spins) % = " + percent(payout));
    // Free spins that win free spins form a geometric series. With 0.1 won per spin, each paid
    // spin is worth 1 + 0.1 + 0.01 and so on, or 1 / 0.9, which lifts a payout of 90 % to 100 %.
    // At 1 or more the series has no sum.
    printLine("sum (with free spins) % = " + (freeSpinsPerSpin < 1 ? percent(payout / (1 - freeSpinsPerSpin))
                                                                   : "the free spins never run out"));
}

/// Walks every combination of stop positions, reel by reel, and adds up what each window wins.
class Simulation {
public:
    explicit Simulation(const Design& design)
        : design_(design),
          rules_(design.machine.rulesFor(design.payTable)),
          symbolCount_(design.machine.slotIcons.size()) {
        for (const Ref<LineBehavior>& line : design.machine.winController->linesController->Lines())
            lines_.push_back(line->rows);
        // All the work happens in the constructor, in this order: turn reaches count, which looks
        // up wins that judgeEveryLine must have listed already. Every line starts with the number
        // 0.
        std::vector<int> symbols;
        judgeEveryLine(symbols);
        turn(0, std::vector<std::size_t>(lines_.size()));
    }

    double spins = 0, winningSpins = 0, coins = 0, freeSpins = 0, bonusCoins = 0, scatterWins = 0;
    std::map<JackPotType, double> jackPotWins;

private:
    /// Lists the win of every row of symbols, in the order of the numbers whose digits they are.
    void judgeEveryLine(std::vector<int>& symbols) {
        // Judging each row once here spares count a search for every line of every window. With 10
        // symbols and 3 reels the list has 1000 entries, and the row 2, 0, 5 stands at index 205.
        // A row without a win is stored as null, to keep the positions right.
        if (symbols.size() == design_.strips.size())
            return lineWins_.push_back(bestPayLine(rules_.payTable, symbols));
        for (std::size_t id = 0; id < symbolCount_; ++id) {
            symbols.push_back(static_cast<int>(id));
            judgeEveryLine(symbols);
            symbols.pop_back();
        }
    }

    /// `numbers` holds, for each line, the number made of its symbols on the reels before this one.
    void turn(std::size_t reel, const std::vector<std::size_t>& numbers) {
        if (reel == design_.strips.size())
            return count(numbers);
        const QList<int>& strip = design_.strips[reel];
        // The window grows by one reel per level. This reel's symbols start at top, and cutting
        // back to top after each stop leaves the earlier reels' symbols in place.
        const std::size_t top = window_.size();
        const auto rows = std::ssize(design_.machine.reels()[reel]->RayCasters());
        std::vector<std::size_t> extended(numbers.size());
        for (qsizetype stop = 0; stop < strip.size(); ++stop) {
            // Rows are pushed from the far end, so row 0 of a line means the last symbol of the
            // stretch. On a strip of 5 with 3 rows, stop 4 pushes positions 1, 0 and 4; the
            // remainder wraps round the end.
            for (qsizetype row = rows - 1; row >= 0; --row)
                window_.push_back(strip[(stop + row) % strip.size()]);
            // Appends one digit in base symbolCount_: with 10 symbols, 20 followed by symbol 5
            // becomes 205. This must match the order in which judgeEveryLine lists the rows.
            for (std::size_t line = 0; line < numbers.size(); ++line)
                extended[line] = numbers[line] * symbolCount_ +
                                 window_[top + lines_[line].at(static_cast<qsizetype>(reel))];
            turn(reel + 1, extended);
            window_.resize(top);
        }
    }

    void count(const std::vector<std::size_t>& numbers) {
        SpinTotals totals;
        for (const std::size_t number : numbers) {
            if (const PayLine* win = lineWins_[number])
                totals.addLine(*win);
        }
        // Scatters count anywhere in the window, on a line or not.
        const ScatterPay* scatter =
            rules_.scatterPayFor(static_cast<int>(std::ranges::count(window_, rules_.scatter_id)));
        if (scatter) {
            totals.addScatter(*scatter);
            bonusCoins += scatter->averageBonus;
            ++scatterWins;
        }
        const JackPotType jackPot = rules_.jackPots.judge(window_).type;
        ++jackPotWins[jackPot];
        ++spins;
        // Adds at most 1 for a window, however many things it wins.
        winningSpins += totals.winningLines > 0 || scatter || jackPot != JackPotType::None;
        // The multiplier covers the window's whole pay, so it is applied after all lines and the
        // scatter are in. The cast comes first, to multiply as doubles.
        coins += static_cast<double>(totals.pay) * totals.payMult;
        freeSpins += static_cast<double>(totals.freeSpins) * totals.freeSpinsMult;
    }

    const Design& design_;
    WinRules rules_;
    std::size_t symbolCount_;
    std::vector<QList<int>> lines_;
    std::vector<const PayLine*> lineWins_;
    std::vector<int> window_;
};

} // namespace

void printLine(const QString& line) {
    std::puts(qUtf8Printable(line));
}

void printStatistics(const Design& design) {
    QStringList names;
    for (const Ref<SlotIcon>& icon : design.machine.slotIcons)
        names << Sprite::fromArt(icon->iconSprite).name();
    printLine("reel / icon\t" + names.join('\t'));
    for (int reel = 0; const QList<int>& strip : design.strips) {
        QString row = "reel #" + QString::number(reel++);
        for (int id = 0; id < names.size(); ++id)
            row += '\t' + percent(shareOf(strip, id));
        printLine(row);
    }

    double payout = 0;
    double freeSpins = 0;
    printLine("pay line\tprobability\tpayout %");
    for (const PayLine& entry : design.machine.rulesFor(design.payTable).payTable) {
        double probability = 1;
        // Reels stop independently, so the shares multiply: 0.2, 0.1 and a free place give 0.02,
        // and a pay of 50 then returns 100 % of a line's bet.
        for (std::size_t reel = 0; reel < design.strips.size(); ++reel)
            probability *= shareOf(design.strips[reel], entry.line.at(reel));
        printLine(entry.ToString(names, design.payTable.reelsCount) + '\t' + QString::number(probability) +
                  '\t' + percent(probability * entry.pay));
        payout += probability * entry.pay;
        freeSpins += probability * entry.freeSpins;
    }
    printSums(payout, freeSpins);
}

void printSimulation(const Design& design) {
    QElapsedTimer stopwatch;
    stopwatch.start();
    // Building this object plays all the windows, which is why the stopwatch is read right after
    // it.
    Simulation played(design);
    printLine("triples time - elapsed time: " + QString::number(stopwatch.elapsed()) + " ms");

    const SlotController& machine = design.machine;
    const int lineBet = machine.controls->LineBet();
    const double totalBet =
        static_cast<double>(lineBet) * machine.winController->linesController->LinesCount();
    const auto printOdds = [&](const QString& what, double times) {
        printLine(what +
                  (times > 0 ? ": 1 spin in " + QString::number(played.spins / times, 'f', 1) : ": never"));
    };
    printLine(
        QString::asprintf("%.0f windows, line bet %d, total bet %.0f", played.spins, lineBet, totalBet));
    printOdds("any win", played.winningSpins);
    printOdds("scatter win", played.scatterWins);

    double jackPotCoins = 0;
    for (const JackPotType type : allJackPots) {
        // Indexing adds a 0 for a jackpot that was never won, so this line needs a map that can be
        // changed.
        const double wins = played.jackPotWins[type];
        printOdds(QVariant::fromValue(type).toString() + " jackpot", wins);
        // In the long run, all that a jackpot grows by is paid out.
        if (wins > 0)
            jackPotCoins +=
                wins * machine.controls->jackPotStart(type) + played.spins * machine.jackPotGrowth(type);
    }

    const double staked = played.spins * totalBet;
    // The pay table's coins are scaled by the line bet only on machines that do so in play; the
    // stake always includes it.
    const double tableCoins = played.coins * (machine.useLineBetMultiplier ? lineBet : 1);
    const double freeSpins =
        played.freeSpins * (machine.useLineBetFreeSpinMultiplier ? lineBet : 1) / played.spins;
    printLine("lines and scatters % = " + percent(tableCoins / staked));
    printLine("jackpots % = " + percent(jackPotCoins / staked));
    printLine("bonus games % = " + percent(played.bonusCoins / staked));
    printLine("free spins won per spin = " + QString::number(freeSpins));
    printSums((tableCoins + jackPotCoins + played.bonusCoins) / staked, freeSpins);
}
