/*
 * Checks how drawn digits are sorted into a pana and that the charts list every possible pana,
 * without opening a table.
 */
#include "tables/three_wheel/pana_rules.h"

#include "tests/support/printers.h"

#include <gmock/gmock.h>

TEST(Pana, DigitsAscendWithTheZerosLast) {
    for (const auto& [drawn, pana] :
         {std::pair("402", "240"), {"050", "500"}, {"000", "000"}, {"931", "139"}})
        EXPECT_EQ(Pana::fromDigits(drawn), pana);
}

TEST(Pana, TheChartsHoldEveryResultOnce) {
    EXPECT_EQ(Pana::doubleLine(3).join(' '), "112 220 266 338 400 446 455 699 770 888");
    EXPECT_EQ(Pana::doubleLine(9).join(' '), "118 226 244 299 334 488 550 668 677 000");

    QStringList charted;
    for (int line = 0; line < Pana::lineCount; ++line) {
        EXPECT_EQ(Pana::singleLine(line).size(), 12);
        EXPECT_EQ(Pana::doubleLine(line).size(), 10);
        charted << Pana::singleLine(line) << Pana::doubleLine(line);
    }
    // Each of the 1000 draws must land on exactly one charted pana, whatever order its digits fell
    // in: 402 and 024 both look for 240.
    for (int drawn = 0; drawn < 1000; ++drawn)
        EXPECT_EQ(charted.count(Pana::fromDigits(QString::asprintf("%03d", drawn))), 1) << drawn;
}
