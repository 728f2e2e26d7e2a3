/*
 * Checks how amounts, quotients and dates are read from text and written for display. Cases that
 * must be refused are compared through the word "none", so that good and bad input share one
 * table. Several tests switch the process-wide default locale to German, whose decimal sign is a
 * comma, to show that the results do not follow it; they put the C locale back for the tests that
 * come after.
 */
#include "tests/support/app_test.h"

#include "foundation/text/date_text.h"
#include "foundation/text/money.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/common_util.h"

#include <QScopeGuard>

namespace {

TEST(MoneyText, IsExactWhateverTheDevicesFormat) {
    QLocale::setDefault(QLocale(QLocale::German));
    // Halves round away from zero: 12.345 gives 12.35 and -12.345 gives -12.35. 16777217.01 is
    // more than a float can hold exactly. A comma may group thousands but is not a decimal sign,
    // so "7,5" is refused.
    const std::pair<QString, QString> cases[] = {
        {"7.5", "7.50"},        {"12.345", "12.35"}, {"-12.345", "-12.35"}, {"16777217.01", "16777217.01"},
        {"0.004", "0.00"},      {".5", "0.50"},      {"1.5e3", "1500.00"},  {"1e-9", "0.00"},
        {"1,234.5", "1234.50"}, {"7,5", "none"},     {"12abc", "none"},     {"", "none"},
        {".", "none"},          {"1e99", "none"},    {"99.999", "100.00"}};
    for (const auto& [text, expected] : cases) {
        const auto amount = Money::parse(text);
        EXPECT_EQ(amount ? amount->text() : "none", expected) << text.toStdString();
    }
    EXPECT_EQ(Money::fromPaise(1250).shortText(), "12.5");
    EXPECT_EQ(Money::fromWhole(100).shortText(), "100");
    // The sum must not wrap round to a negative amount.
    EXPECT_GT(Money::fromWhole(INT64_MAX) + Money::fromWhole(INT64_MAX), Money());
    // A failed EXPECT does not leave the test, so this line is still reached.
    QLocale::setDefault(QLocale::c());
}

using BalanceText = AppTest;

TEST_F(BalanceText, ReadsTheStoredWalletWhenGivenNoneAndNeverFails) {
    launch();
    // The server writes a point, whatever the device's own format.
    QLocale::setDefault(QLocale(QLocale::German));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    // No wallet has been stored yet.
    EXPECT_EQ(CommonUtil::GetFormattedWallet(), "0.00");
    store().setText(Key::wallet, "10000.5");
    EXPECT_EQ(CommonUtil::GetFormattedWallet(), "10000.50");
    EXPECT_EQ(CommonUtil::GetFormattedWallet("12.345"), "12.35");
    EXPECT_EQ(CommonUtil::GetFormattedWallet("16777217.01"), "16777217.01");
    EXPECT_EQ(CommonUtil::GetFormattedWallet("ninety"), "0.00");
}

TEST(NumberTexts, AreShortestAndGrouped) {
    // As a double, 0.1F is about 0.10000000149, so the digits must be chosen at float precision.
    EXPECT_EQ(NumberText::shortest(0.1F), "0.1");
    EXPECT_EQ(NumberText::shortest(1e7F), "10000000");
    EXPECT_EQ(NumberText::shortest(-0.0), "0");
    EXPECT_EQ(NumberText::grouped(1234567), "1,234,567");
    EXPECT_FALSE(NumberText::parseReal("nan"));

    // A rate or an amount from the server has a point, whatever the device's own format.
    QLocale::setDefault(QLocale(QLocale::German));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    EXPECT_EQ(NumberText::parseReal("83.25"), 83.25);
    // German would read this as one and a half.
    EXPECT_EQ(NumberText::parseReal("1,5"), std::nullopt);
}

TEST(NumberTexts, QuotientsLoseNoDigit) {
    struct Case {
        QString dividend, divisor, expected;
    };
    // Quotients are rounded to 8 decimals and lose their trailing zeros. 99999999999.999999995 has
    // a 5 in the ninth place, which carries all the way up to 100000000000. A result that rounds
    // to zero has no minus sign. A divisor of 36 digits is accepted, and one of 37 is refused.
    const Case cases[] = {{"123456789", "80", "1543209.8625"},
                          {"12345678901234567890", "80", "154320986265432098.625"},
                          {"1000", "80", "12.5"},
                          {"1000", "90", "11.11111111"},
                          {"2", "3", "0.66666667"},
                          {"99999999999.999999995", "1", "100000000000"},
                          {"1000", "83.25", "12.01201201"},
                          {" 1.5e3 ", "0.8e2", "18.75"},
                          {"-5", "80", "-0.0625"},
                          {"-0.000000001", "1", "0"},
                          {"0", "80", "0"},
                          {"007", "1", "7"},
                          {"1e3", "1", "1000"},
                          {"12abc", "80", "none"},
                          {".", "80", "none"},
                          {"5", "0.00", "none"},
                          {"5", "1" + QString(35, '0'), "0"},
                          {"5", "1" + QString(36, '0'), "none"}};
    for (const auto& [dividend, divisor, expected] : cases)
        EXPECT_EQ(NumberText::quotient(dividend, divisor, 8).value_or("none"), expected)
            << dividend.toStdString() << " / " << divisor.toStdString();
}

TEST(DateTexts, UseTheTwelveHourClock) {
    // Noon is 12 PM and a quarter past midnight is 12:15 AM; the seconds are dropped.
    EXPECT_EQ(DateText::displayOrSent("2024-03-05 12:00:00"), "05-Mar-24\n12:00 PM");
    EXPECT_EQ(DateText::displayOrSent("2024-12-31 00:15:59"), "31-Dec-24\n12:15 AM");
    // A day that does not exist, a date without a time, and no text.
    for (const char* unreadable : {"2024-02-30 10:00:00", "2024-03-05", ""})
        EXPECT_FALSE(DateText::display(unreadable));
}

} // namespace
