#include "foundation/text/number_text.h"

#include "engine/core/failure.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>

namespace {

template <class Real>
QString shortestText(Real number) {
    std::array<char, 400> text{};
    // Adding zero turns -0 into 0.
    std::to_chars(text.begin(), text.end() - 1, number + Real{0}, std::chars_format::fixed);
    return QString::fromLatin1(text.data());
}

} // namespace

std::optional<int> NumberText::parseWhole(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::optional<double> NumberText::parseReal(const QString& text) {
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

int NumberText::whole(const QString& text) {
    if (const auto number = parseWhole(text))
        return *number;
    throw Failure("A text is not a whole number");
}

QString NumberText::shortest(float number) {
    return shortestText(number);
}

QString NumberText::shortest(double number) {
    return shortestText(number);
}

QString NumberText::grouped(qint64 number) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(number);
}
