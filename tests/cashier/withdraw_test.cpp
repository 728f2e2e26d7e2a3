/*
 * Follows withdrawals and the statement from the lobby, on an account that opens with 10000.00.
 * The tests tap through the panels and compare what is shown with the requests that the sandbox
 * received. Much of it is about timing: replies are held, dropped or answered out of order while
 * panels close and open again. A panel must show only what belongs to its present showing, and an
 * unanswered request must not block the next one.
 */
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

    // With the reply held, further taps on the same option or another must send nothing. The tap
    // after the release falls just as the answer has come, when the panel must not take another
    // withdrawal either.
    server.web.hold(path);
    tap("500");
    tapAtOnce("500");
    tapAtOnce("1000");
    server.web.release(path);
    step();
    tapAtOnce("500");
    advance(0.3s);
    EXPECT_THAT(requests(path), SizeIs(1));
    EXPECT_THAT(lastRequest(path).fieldNames(),
                ElementsAre("user_id", "token", "mobile", "redeem_id", "type"));
    // The amount leaves the wallet at once; the server's clock has not yet reached the approval.
    EXPECT_EQ(text("wallet"), "9500.00");

    server.clock.advance(sandbox::Cashier::approvalTime);
    tapAndWait("Withdraw");
    EXPECT_EQ(text("Unutilized"), "9500.00");
    tap("My Requests");
    EXPECT_THAT(rows("withdrawals"), ElementsAre(ElementsAre("1", "500.00", "Approve", _)));
    snapshot("cashier-withdrawals");
    tapAndWait("close");
    tapAndWait("Withdraw");
    EXPECT_FALSE(shown("withdrawals")) << "each showing opens on the options";
    EXPECT_TRUE(shown("custom amount"));
    tapAndWait("close");
    tapAndWait("Statement");
    EXPECT_THAT(rows("statement").first(), ElementsAre("1", "Withdrawal", "1", "9500.00", "(-500)", _));
    snapshot("cashier-statement");
}

TEST_F(Cashier, AnUnansweredWithdrawalBlocksOnlyUntilTheNextShowing) {
    const QString path = "/api/Redeem/Withdraw_custom";
    tapAndWait("Withdraw");
    expectToast("Withdraw Now", "Please enter amount");
    // The field cuts to two decimals and does not round, which would have given 150.56.
    type("custom amount", "150.555");
    EXPECT_EQ(text("custom amount"), "150.55");
    // Letters, the minus sign and the second point are dropped, so 50.5.0 is left as 50.50. That
    // is a valid amount, so it is sent and the refusal comes as a reply.
    type("custom amount", "abc-50.5.0");
    tapAndWait("Withdraw Now");
    EXPECT_EQ(toast(), "The smallest withdrawal is 100.00");
    EXPECT_THAT(lastRequest(path).fieldNames(), ElementsAre("user_id", "token", "amount", "type"));
    EXPECT_EQ(lastRequest(path).field("amount"), "50.50");
    // A refused withdrawal has changed nothing, so the wallet is not asked for again.
    EXPECT_THAT(requests("/api/User/wallet"), IsEmpty());

    // The replies stay held through both showings. Of the two taps in each only the first sends,
    // which with the refused request before makes three.
    server.web.hold(path);
    for (int showing = 0; showing < 2; ++showing) {
        tapAndWait("Withdraw");
        EXPECT_EQ(text("custom amount"), "") << "each showing starts with no amount";
        type("custom amount", "100");
        tap("Withdraw Now");
        tap("Withdraw Now");
        tapAndWait("close");
    }
    EXPECT_THAT(requests(path), SizeIs(3));
}

TEST_F(Cashier, TheOptionsAndTheLogKeepTheirOrderAndShowWhenEmpty) {
    // The options appear with the reply's last one first. Tapping 250 must still send the id that
    // came with it, 2, and not its place on screen.
    reply("/api/Redeem/list",
          R"({"List":[{"id":"1","amount":"100"},{"id":"2","amount":"250"},{"id":"3","amount":"900"}]})");
    tapAndWait("Withdraw");
    QStringList amounts;
    for (const QQuickItem* option : items("option"))
        amounts << option->property("text").toString();
    EXPECT_THAT(amounts, ElementsAre("900", "250", "100"));
    EXPECT_FALSE(shown("no options"));
    tapAndWait("250");
    EXPECT_EQ(lastRequest("/api/Redeem/Withdraw").field("redeem_id"), "2");
    EXPECT_EQ(lastRequest("/api/Redeem/Withdraw").field("mobile"), "");

    reply("/api/Redeem/list", R"({"List":[]})");
    // The log keeps the reply's order and numbers its rows from 1, not by id. A date that cannot
    // be read is shown as it came, and an absent one as nothing.
    reply("/api/User/withdrawal_log",
          R"({"data":[{"id":"5","coin":"100","status":"0","created_date":"2024-03-05 14:07:00"},
                      {"id":"6","coin":"200","status":"1","created_date":"soon"},
                      {"id":"7","coin":"300","status":"2"}]})");
    tapAndWait("Withdraw");
    EXPECT_TRUE(shown("no options"));
    EXPECT_THAT(items("option"), IsEmpty());
    snapshot("cashier-withdraw-no-options");
    tap("My Requests");
    EXPECT_THAT(rows("withdrawals"), ElementsAre(ElementsAre("1", "100", "Pending", "05-Mar-24\n02:07 PM"),
                                                 ElementsAre("2", "200", "Approve", "soon"),
                                                 ElementsAre("3", "300", "Reject", "")));
    EXPECT_FALSE(shown("no withdrawals"));

    // A reply without any data counts as an empty log and clears the three rows, unlike the list
    // of purchases, which keeps its rows.
    reply("/api/User/withdrawal_log", R"({"code":200})");
    tap("New Withdrawal");
    tap("My Requests");
    EXPECT_THAT(rows("withdrawals"), IsEmpty());
    EXPECT_TRUE(shown("no withdrawals"));
}

TEST_F(Cashier, TheBalanceFromBeforeAWithdrawalIsNeverShownAgain) {
    tapAndWait("Withdraw");
    tapAndWait("500");
    // Without this reply the panel has no new balance. It must show dashes rather than the
    // 10000.00 from before the withdrawal.
    server.web.script("/api/Redeem/list", sandbox::Response::drop());
    tapAndWait("Withdraw");
    EXPECT_EQ(text("Total balance"), "--");
}

TEST_F(Cashier, TheStatementShowsOnlyItsOwnShowingsReply) {
    const QString path = "/api/User/getStatement";
    // Each reply waits, so that the earlier showing's can come last.
    holdReplies(path);
    reply(path, R"({"statement":[{"amount":"5"}]})");
    tapAndWait("Statement");
    tapAndWait("close");
    reply(path,
          R"({"statement":[{"amount":"0"},{"amount":"1234567.89"},{"amount":"lots","added_date":"today"}]})");
    tapAndWait("Statement");
    // The earlier showing's reply, with its single amount of 5, arrives last and would replace the
    // three rows if it were taken. The count makes sure that both replies were really waiting.
    ASSERT_EQ(answerNewestFirst(), 2U);

    // Amounts from zero up get a plus sign and brackets; one that is no number is shown as it
    // came.
    EXPECT_THAT(rows("statement"), ElementsAre(ElementsAre("1", "", "", "", "(+0)", ""),
                                               ElementsAre("2", "", "", "", "(+1234567.89)", ""),
                                               ElementsAre("3", "", "", "", "lots", "today")));
    EXPECT_EQ(item<RowList>("statement").rows()[0][4].color, QColor(255, 235, 4));
}

TEST_F(Cashier, TheStatementShowsNothingOfTheLastShowingWhileItsReplyIsAwaited) {
    const QString path = "/api/User/getStatement";
    tapAndWait("Statement");
    EXPECT_THAT(rows("statement"), SizeIs(1));
    EXPECT_FALSE(shown("no entries"));
    tapAndWait("close");
    reply(path, R"({"statement":[]})");
    tapAndWait("Statement");
    EXPECT_TRUE(shown("no entries"));
    tapAndWait("close");

    // Neither the rows nor the empty state of an earlier showing stand while the reply is awaited.
    for (int showing = 0; showing < 2; ++showing) {
        server.web.hold(path);
        tapAndWait("Statement");
        EXPECT_THAT(rows("statement"), IsEmpty());
        EXPECT_FALSE(shown("no entries"));
        server.web.release(path);
        settle();
        EXPECT_THAT(rows("statement"), SizeIs(1));
        tapAndWait("close");
    }
}

TEST_F(Cashier, ALongStatementMakesOnlyTheRowsInView) {
    // Together with the entry that the account starts with, these make 1000.
    for (int i = 0; i < 999; ++i)
        server.books.move(user(), 100, "Test credit");
    tapAndWait("Statement");
    render();
    EXPECT_THAT(rows("statement"), SizeIs(1000));
    // All the rows are in the list's data, but an item exists only for those near the view, so the
    // thirtieth has none.
    EXPECT_TRUE(shown("statement 1"));
    EXPECT_FALSE(shown("statement 30"));
}

} // namespace
