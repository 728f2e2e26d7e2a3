/*
 * Types and pastes into three fields, a whole number, an amount and free text, and compares what
 * each keeps. The later steps also move the cursor, because cleaning a text must not lose the
 * place where the next key goes.
 */
#include "tests/support/app_test.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using NumberFields = AppTest;

TEST_F(NumberFields, KeepOnlyTheDigitsOfWhatIsTypedOrPastedAndAnAmountsFirstPointAndTwoDecimals) {
    openQml(R"(Node { Column {
        Input { objectName: "mobile"; numeric: true }
        Input { objectName: "amount"; numeric: true; decimal: true }
        Input { objectName: "name" }
    } })");
    // Digits of other scripts are dropped too. In ".1.2.34" the second and third points go,
    // leaving .1234, which is then cut to .12.
    const std::tuple<QString, QString, QString> cases[] = {
        {"mobile", "abc-5.2", "52"},   {"mobile", "٣ 98765", "98765"},  {"amount", "abc-5.2", "5.2"},
        {"amount", "1.2.3", "1.23"},   {"amount", "150.555", "150.55"}, {"amount", ".1.2.34", ".12"},
        {"name", "abc-5.2", "abc-5.2"}};
    for (const auto& [field, typed, kept] : cases) {
        type(field, typed);
        EXPECT_EQ(text(field), kept) << typed.toStdString();
    }

    QGuiApplication::clipboard()->setText("+91 98765-43210");
    // Empties the field and leaves it with the keyboard, so the paste lands there.
    type("mobile", "");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("mobile"), "919876543210");
    QGuiApplication::clipboard()->setText("₹ 1,250.");
    type("amount", "3");
    press(Qt::Key_Home);
    press(Qt::Key_V, Qt::ControlModifier);
    // The pasted text shrinks to "1250." and joins the 3 behind the cursor.
    EXPECT_EQ(text("amount"), "1250.3");
    press(Qt::Key_4);
    EXPECT_EQ(text("amount"), "1250.43") << "the cursor stays after the pasted digits";
    press(Qt::Key_End);
    press(Qt::Key_5);
    EXPECT_EQ(text("amount"), "1250.43") << "a third decimal is refused";

    type("amount", "5.");
    press(Qt::Key_Home);
    press(Qt::Key_Period);
    EXPECT_EQ(text("amount"), ".5");
    press(Qt::Key_9);
    EXPECT_EQ(text("amount"), ".95")
        << "the cursor stays after the typed point, which displaced the later one";
}

} // namespace
