#include "tests/support/lobby_test.h"

#include "engine/ui/row_list.h"
#include "sandbox/cashier.h"

using testing::_;

namespace {

class Cashier : public LobbyTest {
protected:
    void SetUp() override { openLobby(); }
};

TEST_F(Cashier, AWithdrawalGoesOutOnceAndShowsEverywhere) {
    const QString path = "/api/Redeem/Withdraw";
    tapAndWait("Withdraw");
    EXPECT_EQ(text("Total balance"), "10000.00");
    EXPECT_EQ(items("option").front()->property("text"), "100");
    snapshot("cashier-withdraw");

    server.web.hold(path);
    tap("500");
    tap("500");
    tap("1000");
    server.web.release(path);
    step();
    tap("500");
    advance(0.3s);
    EXPECT_THAT(requests(path), SizeIs(1));
    EXPECT_THAT(lastRequest(path).fieldNames(),
                ElementsAre("user_id", "token", "mobile", "redeem_id", "type"));
    EXPECT_EQ(text("wallet"), "9500.00");

    server.clock.advance(sandbox::Cashier::approvalTime);
    tapAndWait("Withdraw");
    tap("My Requests");
    EXPECT_THAT(rows("withdrawals"), ElementsAre(ElementsAre("1", "500.00", "Approve", _)));
    snapshot("cashier-withdrawals");
    tapAndWait("close");
    tapAndWait("Statement");
    EXPECT_THAT(rows("statement").first(), ElementsAre("1", "Withdrawal", "1", "9500.00", "(-500)", _));
    snapshot("cashier-statement");
}

TEST_F(Cashier, AnUnansweredWithdrawalBlocksOnlyUntilTheNextShowing) {
    const QString path = "/api/Redeem/Withdraw_custom";
    tapAndWait("Withdraw");
    expectToast("Withdraw Now", "Please enter amount");
    type("custom amount", "abc");
    tapAndWait("Withdraw Now");
    EXPECT_EQ(toast(), "The smallest withdrawal is 100.00");
    EXPECT_THAT(lastRequest(path).fieldNames(), ElementsAre("user_id", "token", "amount", "type"));
    EXPECT_THAT(requests("/api/User/wallet"), IsEmpty());

    server.web.hold(path);
    for (int showing = 0; showing < 2; ++showing) {
        tapAndWait("Withdraw");
        type("custom amount", "100");
        tap("Withdraw Now");
        tap("Withdraw Now");
        tapAndWait("close");
    }
    EXPECT_THAT(requests(path), SizeIs(3));
}

TEST_F(Cashier, TheBalanceFromBeforeAWithdrawalIsNeverShownAgain) {
    tapAndWait("Withdraw");
    tapAndWait("500");
    server.web.script("/api/Redeem/list", sandbox::Response::drop());
    tapAndWait("Withdraw");
    EXPECT_EQ(text("Total balance"), "--");
}

TEST_F(Cashier, TheStatementShowsOnlyItsOwnShowingsReply) {
    const QString path = "/api/User/getStatement";
    server.web.hold(path);
    tapAndWait("Statement");
    tapAndWait("close");
    reply(path,
          R"({"statement":[{"amount":"0"},{"amount":"1234567.89"},{"amount":"lots","added_date":"today"}]})");
    tapAndWait("Statement");
    server.web.release(path);
    settle();

    EXPECT_THAT(rows("statement"), ElementsAre(ElementsAre("1", "", "", "", "(+0)", ""),
                                               ElementsAre("2", "", "", "", "(+1234567.89)", ""),
                                               ElementsAre("3", "", "", "", "lots", "today")));
    EXPECT_EQ(item<RowList>("statement").rows()[0][4].color, QColor(255, 235, 4));
}

TEST_F(Cashier, ALongStatementMakesOnlyTheRowsInView) {
    for (int i = 0; i < 999; ++i)
        server.books.move(user(), 100, "Test credit");
    tapAndWait("Statement");
    render();
    EXPECT_THAT(rows("statement"), SizeIs(1000));
    EXPECT_TRUE(shown("statement 1"));
    EXPECT_FALSE(shown("statement 30"));
}

} // namespace
