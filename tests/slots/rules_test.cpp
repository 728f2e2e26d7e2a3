/*
 * Checks the sums behind a win without opening a machine: wild variants, the best pay line,
 * totals, jackpots, scatter pays and the spread of the reel stops. Pay lines use -1 for a place
 * that takes any symbol. The later tests run the command-line tool through runTool, and returnIn
 * reads the return from its printed report.
 */
#include "slots/controls/slot_player.h"
#include "slots/machine/rng.h"
#include "slots/pays/win_rules.h"
#include "tests/support/app_test.h"
#include "tests/support/programs.h"

#include <QTemporaryFile>

namespace {

PayLine entry(std::vector<int> line, int pay = 1, int freeSpins = 0) {
    return {{pay, freeSpins}, std::move(line), {}};
}

TEST(Rules, WildVariantsFollowTheirRuleInOdometerOrder) {
    const auto variants = [](std::vector<int> line, bool inFirst) {
        QStringList texts;
        for (const PayLine& variant :
             entry(std::move(line)).GetWildLines({2, 3, inFirst, {true, false, true}}))
            texts << variant.ToString({"a", "b", "W"}, 3);
        return texts;
    };
    // The last place turns fastest: the second and third run through 01, 10 and 11, where 1 is a
    // wild, and 00, the line itself, is left out.
    EXPECT_THAT(variants({0, 0, 0}, false), ElementsAre("a;a;W", "a;W;a", "a;W;W"));
    EXPECT_THAT(variants({0, 0, -1}, true), ElementsAre("a;W;any", "W;a;any"));
    EXPECT_THAT(variants({-1, 0, 0}, false), ElementsAre("any;a;W"));
    EXPECT_THAT(variants({0, 1, 2}, false), IsEmpty());
}

TEST(Rules, ALaterEntryWinsWithMoreCoinsOrMoreFreeSpins) {
    // For 0, 0, 0 entries 1 and 2 both pay 10, and the earlier stays. For 0, 0, 1 the 3 free spins
    // of entry 3 beat the 10 coins of entry 1. The two-symbol entry does not match 3, 3, 3.
    const std::vector table{entry({-1, -1, -1}, 1), entry({0, 0, -1}, 10), entry({0, -1, 0}, 10),
                            entry({0, 0, 1}, 2, 3), entry({3, 3}, 99)};
    for (const auto& [symbols, winner] : {std::pair(std::vector{3, 3, 3}, 0), {{0, 0, 0}, 1}, {{0, 0, 1}, 3}})
        EXPECT_EQ(bestPayLine(table, symbols), &table[winner]);
}

TEST(Rules, TotalsMultiplyWithoutZerosOrOverflow) {
    // Multipliers of 0 and -1 are skipped, so the pay multiplier becomes 3 * 2 = 6. The scatter
    // adds its coin, 5 + 7 + 1 = 13, but does not count as a winning line.
    SpinTotals totals;
    totals.addLine({5, 1, 0, 0});
    totals.addLine({7, 0, 3, 2});
    totals.addScatter({1, 4, 2, -1});
    EXPECT_THAT(
        (std::array{totals.pay, totals.freeSpins, totals.payMult, totals.freeSpinsMult, totals.winningLines}),
        ElementsAre(13, 5, 6, 2, 2));
    // Doubling from 6 would pass the largest int at the 29th line; the product has to stay at that
    // limit.
    for (int line = 0; line < 243; ++line)
        totals.addLine({1, 0, 2, 1});
    EXPECT_EQ(totals.payMult, std::numeric_limits<int>::max());
}

TEST(Rules, OnlyTheHighestJackpotInUseIsWonByTheFirstCommonestSymbol) {
    // Symbols 4 and 1 both occur three times, and 4 wins the tie by coming first. A count of 0
    // takes a jackpot out of use, as for Mega in the second case.
    const std::vector window{4, 1, 1, 4, 1, 4, 2, 2};
    const struct {
        JackPotRule rule;
        JackPotType type;
        int symbol;
    } cases[] = {{{-1, {1, 2, 3}}, JackPotType::Mega, 4},
                 {{-1, {1, 2, 0}}, JackPotType::Maxi, 4},
                 {{2, {2, 3, 4}}, JackPotType::Mini, 2},
                 {{9, {1, 2, 3}}, JackPotType::None, -1},
                 {{-1, {}}, JackPotType::None, -1}};
    for (const auto& [rule, type, symbol] : cases) {
        EXPECT_EQ(rule.judge(window).type, type);
        EXPECT_EQ(rule.judge(window).symbol, symbol);
    }
}

TEST(Rules, AScatterPayNeedsItsExactCountAndTheLastOfEqualCountsHolds) {
    WinRules rules;
    for (const auto& [count, pay] : {std::pair(2, 1), {3, 5}, {3, 7}, {5, 50}})
        rules.scatterPayTable.push_back({{pay}, count, {}});
    for (const auto& [scatters, pay] : {std::pair(0, 0), {1, 0}, {2, 1}, {3, 7}, {4, 0}, {5, 50}, {6, 0}}) {
        const ScatterPay* found = rules.scatterPayFor(scatters);
        EXPECT_EQ(found ? found->pay : 0, pay) << scatters << " scatters";
    }
}

TEST(Rules, StopPositionsAreUniformAndIndependent) {
    Random::seed(3);
    RNG rng(RNGType::Loom, {{QList<int>(5)}, {QList<int>(8)}});
    std::array<int, 40> counts{};
    for (int draw = 0; draw < 40000; ++draw) {
        rng.Update();
        // Both stops share one table of 5 * 8 cells, so reels that move together would show up
        // too; stops 4 and 7 give cell 39.
        ++counts.at(rng.GetRandSymbols()[0] * 8 + rng.GetRandSymbols()[1]);
    }
    double chiSquare = 0;
    for (const int count : counts)
        chiSquare += std::pow(count - 1000, 2) / 1000;
    // With 39 degrees of freedom, a fair source passes this 999 times in 1000.
    EXPECT_LT(chiSquare, 72.1);
}

QString runTool(const QStringList& arguments) {
    Program tool("parlour-slots", arguments);
    tool.finish();
    return tool.output();
}

// The number is read from all the text after the label, so it has to end the report; a missing
// label gives 0.
double returnIn(const QString& report) {
    return report.section("sum (with free spins) % = ", 1).toDouble();
}

TEST(CoinTexts, ShowNoCoinsAsZeroAndNameOneCoinAlone) {
    const std::pair<qint64, QString> balances[] = {{-5, "0"}, {0, "0"}, {1, "01"}, {1234, "1,234"}};
    for (const auto& [coins, shown] : balances)
        EXPECT_EQ(coinsTextOrZero(coins), shown) << coins;
    EXPECT_EQ(GetMoneyName(1), "coin");
    EXPECT_EQ(GetMoneyName(2), "coins");
}

TEST(DesignTool, ReportsTheReturnOfAMachineAndOfAChangedPayTable) {
    const double asShipped = returnIn(runTool({"simulate", "SlotFruits"}));
    EXPECT_GE(asShipped, 90);
    EXPECT_LE(asShipped, 97);

    const QString shippedTable = runTool({"json", "SlotFruits"}).split('\n').filter("payMult").value(0);
    ASSERT_FALSE(shippedTable.isEmpty());
    const auto runWith = [](const QString& report, const QByteArray& payTable) {
        // Closing writes the text out before the tool reads it; the file is deleted on return,
        // after the tool has ended.
        QTemporaryFile file;
        file.open();
        file.write(payTable);
        file.close();
        return runTool({report, "SlotFruits", "--pay-table", file.fileName()});
    };
    EXPECT_EQ(returnIn(runWith("simulate", shippedTable.toUtf8())), asShipped);
    // Five cherries among the 24 stops of the first reel.
    EXPECT_EQ(returnIn(runWith("statistics", R"({"list": [{"line": [0], "pay": 24}]})")), 500);
    EXPECT_TRUE(runWith("statistics", R"({"list": [{"line": [70]}]})").contains("There is no symbol 70"));
}

} // namespace
