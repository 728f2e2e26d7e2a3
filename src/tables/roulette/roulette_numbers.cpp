/*
 * Turns a result's text into a number, with -1 for the double zero, and picks the colour for its
 * label by looking the text up in fixed lists.
 */
#include "tables/roulette/roulette_numbers.h"

#include "foundation/text/number_text.h"

namespace {

constexpr int highestNumber = 36;

const QStringList blackNumberList = QString("2 4 6 8 10 11 13 15 17 20 22 24 26 28 29 31 33 35").split(' ');
const QStringList redNumberList = QString("1 3 5 7 9 12 14 16 18 19 21 23 25 27 30 32 34 36").split(' ');
const QStringList greenNumberList = {"0", RouletteNumbers::doubleZeroText};

} // namespace

std::optional<int> RouletteNumbers::parse(const QString& text) {
    if (text == doubleZeroText)
        return doubleZero;
    const std::optional<int> number = NumberText::parseWhole(text);
    // An empty optional compares below any number, so a text that is no number fails the first
    // test; 37 fails the second.
    return number >= doubleZero && number <= highestNumber ? number : std::nullopt;
}

std::optional<QColor> RouletteNumbers::stripColour(const QString& text) {
    if (blackNumberList.contains(text))
        return Qt::white;
    if (redNumberList.contains(text))
        return Qt::red;
    if (greenNumberList.contains(text))
        return Qt::green;
    return std::nullopt;
}
