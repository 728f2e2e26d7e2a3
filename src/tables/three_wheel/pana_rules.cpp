#include "tables/three_wheel/pana_rules.h"

namespace {

/// The panas of a line that have so many different digits, in ascending order.
QStringList panasOf(int line, int differentDigits) {
    QStringList panas;
    // Ten stands for the digit 0: it sorts last and adds nothing to the last digit of a sum.
    for (int a = 1; a <= 10; ++a) {
        for (int b = a; b <= 10; ++b) {
            for (int c = b; c <= 10; ++c) {
                if ((a + b + c) % 10 == (line + 1) % 10 && 1 + (a != b) + (b != c) == differentDigits)
                    panas << QString::asprintf("%d%d%d", a % 10, b % 10, c % 10);
            }
        }
    }
    panas.sort();
    return panas;
}

} // namespace

QString Pana::fromDigits(QString digits) {
    std::ranges::sort(digits, {}, [](QChar digit) { return std::pair(digit == '0', digit); });
    return digits;
}

QStringList Pana::singleLine(int line) {
    return panasOf(line, 3);
}

QStringList Pana::doubleLine(int line) {
    return panasOf(line, 2) + panasOf(line, 1);
}
