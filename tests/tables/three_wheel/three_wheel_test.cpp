/*
 * Plays the table against a sandbox server and compares what the player sees with what that server
 * was sent and now holds. A draw keeps a fixed order: stakes are tapped, the timer's 10 closes the
 * betting and sends any new stakes as one list, the outcome is decided, and the wheel gets 6.8 s
 * to come to rest. Three draws make a game whose digits form the pana, so a pana's stake outlives
 * a draw while a digit's does not. Tests begin with a wallet of 500 and a chip of 5 unless they
 * choose others.
 */
#include "tests/tables/table_test.h"

#include "sandbox/tables/three_wheel.h"
#include "tables/three_wheel/triple_game_manager.h"

#include <QRegularExpression>

namespace {

const QString listPath = "/api/tripplezest/place_bet";
const QString resultPath = "/api/tripplezest/get_result";
const QString walletPath = "/api/User/wallet";

class ThreeWheel : public TableTest<sandbox::ThreeWheel> {
protected:
    ThreeWheel() : TableTest("ThreeWheel", "tripple_zest") {}

    void SetUp() override { startWith(500); }

    /// Closes the betting, draws, and lets the wheel come to rest.
    void playDraw(int digit) {
        sendTimer("10");
        decide(QString::number(digit));
        advance(6.8s);
    }

    // Hidden labels are skipped, and the rest keep the order in which findAll meets them. stakeOn
    // and the history rows pick texts by position, so they depend on that order.
    static QStringList textsOn(QQuickItem& item) {
        QStringList texts;
        for (const auto& label : qobject_cast<Node*>(&item)->findAll<Label>()) {
            if (label->isVisible())
                texts << label->text();
        }
        return texts;
    }

    /// "" for a pana with no chip.
    QString stakeOn(const QString& box) {
        // The stake is the second visible label of a box, and value(1) gives an empty text when
        // there is no such label. A digit's box differs from a pana's: with nothing staked it
        // shows "0".
        step();
        return textsOn(item(box)).value(1);
    }

    QStringList textsOf(const QString& name) {
        QStringList texts;
        for (const QQuickItem* label : items(name))
            texts << label->property("text").toString();
        return texts;
    }

    // Looks for the digit whose centre lies within 1 of the wheels' vertical axis. The digit on
    // the opposite side of the wheel can pass that test too, so y must also be positive. The
    // result is empty while no digit is lined up.
    QString digitAtPointer(int wheel) {
        Node& wheels = item<Node>("wheels");
        for (const auto& digit : item<Node>(QString("wheel %1").arg(wheel)).findAll<Label>()) {
            const QPointF place = wheels.localPositionOf(*digit);
            if (std::abs(place.x()) < 1 && place.y() > 0)
                return digit->text();
        }
        return {};
    }

    // All blanks are removed, so that the tests compare the list's content and not its layout.
    QString sentList() { return lastRequest(listPath).field("bets").simplified().remove(' '); }

    // The figure must agree in three places: the label, the client's stored wallet and the
    // server's books. The label shows whole rupees, the other two carry ".00". While stakes are
    // tapped but not yet sent, the server still holds more, so tests then compare the label alone.
    void expectWallet(const QString& amount) {
        EXPECT_EQ(text("wallet"), amount);
        EXPECT_EQ(Configuration::GetWallet(), amount + ".00");
        EXPECT_EQ(serverWallet(), amount + ".00");
    }
};

TEST_F(ThreeWheel, AWholeGameWithAWinALossAndAPana) {
    openTable();
    snapshot("three-wheel-open");
    // The chip stays chosen until another is tapped: 10 on digit 4 and on 240, then 50 on digit 7
    // and on 139, make 120 and leave 380 of the 500.
    tap("chip 10");
    tap("digit 4");
    tap("240");
    advance(0.5s);
    tap("chip 50");
    tap("digit 7");
    tap("139");
    EXPECT_EQ(item("single chart").scale(), 1);
    EXPECT_EQ(text("total") + ", " + text("wallet"), "Total Bet 120, 380");
    snapshot("three-wheel-betting");

    // Once betting has closed, the stakes stand, even before the server has taken the list.
    server.web.hold(listPath);
    sendTimer("10");
    tap("Cancel All");
    EXPECT_EQ(toast(), "You Can't Cancle Bet");
    EXPECT_EQ(text("total"), "Total Bet 120");
    server.web.release(listPath);
    settle();
    expectWallet("380");
    decide("4");
    // The three advances of 3.5, 1.5 and 1.8 s add up to playDraw's 6.8 s, split here to look at
    // the table while the wheel is still turning.
    advance(3.5s);
    EXPECT_LT(item("single chart").scale(), 1);
    EXPECT_THAT(textsOf("drawn digit"), IsEmpty());
    snapshot("three-wheel-spinning");
    for (const QQuickItem* plate : items("digit plate")) {
        for (const char* chip : {"chip 5", "chip 10", "chip 50", "chip 100", "chip 500", "chip 1000"})
            EXPECT_FALSE(overlap(*plate, item(chip))) << "zoomed in, a plate covers " << chip;
    }
    advance(1.5s);
    expectTheToastToCoverNone({"pointer", "wallet", "digit plate", "drawn digit"});
    advance(1.8s);
    EXPECT_EQ(digitAtPointer(1), "4");
    // A digit pays nine times its stake: 10 on the drawn 4 brings 90, and 380 becomes 470. The 50
    // on digit 7 is lost, while both panas wait for the third digit.
    EXPECT_EQ(toast(), "Congratulations you Won!! 90");
    expectWallet("470");
    EXPECT_EQ(stakeOn("digit 4"), "0");
    EXPECT_EQ(text("total"), "Total Bet 0");

    nextRound();
    EXPECT_EQ(text("draw"), "2");
    // The chosen chip is still 50, yet 240 keeps its 10: a pana that went out with an earlier list
    // takes neither more chips nor a cancel until the game ends.
    tap("240");
    tap("Cancel All");
    EXPECT_EQ(stakeOn("240"), "10");
    tap("digit 1");
    playDraw(0);
    EXPECT_EQ(toast(), "You Loss Better luck next time!! 50");
    expectWallet("420");

    nextRound();
    playDraw(2);
    // Nothing was staked in the third draw, so it sent no list. The pana had already gone out with
    // the first one.
    EXPECT_THAT(requests(listPath), SizeIs(2));
    EXPECT_EQ(digitAtPointer(1) + digitAtPointer(2) + digitAtPointer(3), "402");
    EXPECT_THAT(textsOf("drawn digit"), ElementsAre("4", "0", "2"));
    EXPECT_EQ(text("pana"), "240");
    // A pana pays 140 times its stake: 10 on 240 brings 1400 on top of the 420.
    expectWallet("1820");
    EXPECT_EQ(stakeOn("240"), "");
    // Two boxes win, the pana's and that of the drawn digit 2. The marks blink, so the test waits
    // for a moment when both are there.
    advanceUntil([&] { return items("winner").size() == 2; }, 1s);
    EXPECT_EQ(items("winner").front()->parentItem()->objectName(), "240");
    snapshot("three-wheel-result");

    nextRound();
    EXPECT_FALSE(shown("pana"));
    EXPECT_THAT(textsOf("drawn digit"), IsEmpty());
}

TEST_F(ThreeWheel, EveryPanaBoxLiesOnItsNumberInTheChartsPicture) {
    openTable();
    // The raw string needs its own delimiter, because the pattern itself contains a closing
    // bracket followed by a quote, which would end a plain one.
    const QRegularExpression number(R"re(<text x="([\d.]+)" y="([\d.]+)">(\d{3})<)re");
    int checked = 0;
    for (const QString kind : {"single", "double"}) {
        QFile picture(":/tables/three_wheel/art/" + kind + "_chart.svg");
        ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
        const QQuickItem& chart = item(kind + " chart");
        for (const auto& drawn : number.globalMatch(QString::fromUtf8(picture.readAll()))) {
            // The picture's coordinates are used directly as positions in the chart item, so the
            // chart must be laid out in the picture's own units. A box that is shifted or swapped
            // shows up as a wrong name.
            const QQuickItem* box = chart.childAt(drawn.captured(1).toDouble(), drawn.captured(2).toDouble());
            EXPECT_EQ(box->objectName(), drawn.captured(3));
            ++checked;
        }
    }
    // The full count of panas, 120 single and 100 double. Without it, a pattern that matched
    // nothing would pass unnoticed.
    EXPECT_EQ(checked, 220);
}

/// Plays by mouse, and by finger.
class ThreeWheelBy : public ThreeWheel, public testing::WithParamInterface<AppDriver::Pointer> {
protected:
    ThreeWheelBy() { pointer = GetParam(); }
};

TEST_P(ThreeWheelBy, AChartTakesNoTapWhileItZoomsAndTheChipsStayLive) {
    openTable();
    tap("chip 10");
    // Both places are taken before the tap that starts the zoom, since the boxes move as the chart
    // grows.
    const QPoint wereDrawn[] = {centreOf(item("150")), centreOf(item("245"))};
    tap("128");
    // The chart zooms in for 0.3 s under the finger: what lies there now is not what the player saw.
    advance(0.15s);
    tapAt(wereDrawn[0]);
    advance(0.1s);
    tapAt(wereDrawn[1]);
    tapAtOnce("chip 50");
    EXPECT_EQ(component<TripleGameManager>().betValue(), 50) << "a chip beside the chart";
    // Once it is at rest, a tap on it acts at once.
    advance(0.1s);
    tapAtOnce("150");
    // Had either tap during the zoom counted, some box would hold a further stake and the total
    // would exceed the 10 on 128 and the 50 on 150.
    EXPECT_EQ(stakeOn("128"), "10");
    EXPECT_EQ(stakeOn("150"), "50");
    EXPECT_EQ(text("total"), "Total Bet 60");
}

INSTANTIATE_TEST_SUITE_P(, ThreeWheelBy, testing::ValuesIn(bothPointers), nameOfPointer);

TEST_F(ThreeWheel, TheListGoesOutOnceWhenBettingCloses) {
    openTable();
    // Digit 5 is staked in two goes, 10 and 10, then 10 again after digit 7. The list must merge
    // them into one entry of 30 beside the 50, which takes 80 from the wallet.
    for (const char* name : {"chip 10", "digit 5", "digit 5", "chip 50", "digit 7", "chip 10", "digit 5"})
        tap(name);
    // The border lies between 11 and 10. The 9 that follows finds the list already sent and must
    // not send it again.
    sendTimer("11");
    EXPECT_THAT(requests(listPath), IsEmpty());
    sendTimer("10");
    sendTimer("9");
    ASSERT_THAT(requests(listPath), SizeIs(1));
    EXPECT_THAT(lastRequest(listPath).fieldNames(), ElementsAre("user_id", "token", "bets"));
    EXPECT_EQ(sentList(), QString(R"({"myBetData":[{"GameID":"%1","BetNumber":"5","BetAmount":"30"},)"
                                  R"({"GameID":"%1","BetNumber":"7","BetAmount":"50"}]})")
                              .arg(game.round().id));

    tap("digit 1");
    EXPECT_EQ(toast(), "You Can't Bet Time is Gone");
    tap("Cancel All");
    EXPECT_EQ(toast(), "You Can't Cancle Bet");
    expectWallet("420");
    advance(0.5s);
    EXPECT_GT(item<Node>("timer").uniformScale(), 1.1);
    sendTimer("0");
    EXPECT_EQ(item<Node>("timer").uniformScale(), 1);
}

TEST_F(ThreeWheel, BothCancelsGiveTheStakesBack) {
    openTable();
    // After Cancel One, a tap takes back the whole stake of a number instead of adding to it:
    // digit 7 returns its 10 and digit 3 has nothing to return. Left are 5 on digit 2 and 5 on
    // 550.
    for (const char* name : {"digit 7", "digit 7", "digit 2", "550", "Cancel One", "digit 7", "digit 3"})
        tap(name);
    advance(0.5s);
    EXPECT_EQ(stakeOn("digit 7") + stakeOn("digit 3") + stakeOn("digit 2"), "005");
    EXPECT_EQ(text("total") + ", " + text("wallet"), "Total Bet 10, 490");

    // Choosing a chip ends the cancelling, so the same tap on digit 3 now places 10.
    tap("chip 10");
    tap("digit 3");
    EXPECT_EQ(stakeOn("digit 3"), "10");
    tap("Cancel All");
    EXPECT_EQ(stakeOn("digit 3") + stakeOn("550"), "0");
    EXPECT_EQ(text("total") + ", " + text("wallet"), "Total Bet 0, 500");
    playDraw(3);
    EXPECT_THAT(requests(listPath), IsEmpty());
    expectWallet("500");
}

TEST_F(ThreeWheel, ALineTakesChipsWhileTheBalanceIsAboveOne) {
    startWith(75);
    openTable();
    // A line puts one chip on each of its ten panas, here 50 of the 75. Digit 0 itself gets
    // nothing, hence the last 0 in "550".
    tap("line 0");
    advance(0.5s);
    EXPECT_EQ(stakeOn("118") + stakeOn("000") + stakeOn("digit 0"), "550");
    tap("line 4");
    // The remaining 25 covers 112, 220, 266 and 338 at 5 each. A chip on the fifth pana, 400,
    // would empty the wallet and is refused, so 5 stays.
    EXPECT_EQ(stakeOn("338") + '/' + stakeOn("400"), "5/");
    EXPECT_EQ(toast(), "Insufficient Balance");
    EXPECT_EQ(text("wallet"), "5");
    snapshot("three-wheel-lines");
}

TEST_F(ThreeWheel, AListThatWasNotAcceptedIsForgottenAndTheWalletRefreshed) {
    openTable();
    // A refusal and a lost reply must end alike. The result request fails as well, so the stake of
    // 5 has to come back without any help from that answer.
    for (const auto& answer : {sandbox::Response{.body = R"({"code": 406})"}, sandbox::Response::drop()}) {
        tap("digit 1");
        server.web.script(listPath, answer);
        server.web.script(resultPath, sandbox::Response::error(500));
        sendTimer("10");
        EXPECT_EQ(text("wallet"), "495");
        playDraw(1);
        expectWallet("500");
        nextRound();
    }
    tap("digit 2");
    EXPECT_EQ(stakeOn("digit 1"), "0");
    // Spent elsewhere meanwhile: the accepted list's reply brings the figure.
    server.books.move(user(), sandbox::rupees(-20), "Test");
    sendTimer("10");
    // One entry means that the digit 1 stakes of the two failed draws were not carried along. The
    // server then holds 500 less 20 and less the new 5.
    EXPECT_EQ(sentList().count("BetNumber"), 1);
    expectWallet("475");
}

TEST_F(ThreeWheel, ARefreshWithNoAmountKeepsTheBalanceAndTheNextResultAsksAgain) {
    openTable();
    // A reply with no amount keeps the balance, and a lost reply leaves it to the next refresh.
    const std::pair<sandbox::Response, QString> answers[] = {
        {sandbox::Response{.body = R"({"code": 200, "wallet": "n/a"})"}, "495"},
        {sandbox::Response::drop(), "535"}};
    for (const auto& [answer, shownAfter] : answers) {
        // The first win makes 540 on the server while the label stays at 495. The second list's
        // reply then brings 535, and the lost refresh hides the next win of 45 until the draw
        // after it shows 580.
        tap("digit 1");
        server.web.script(walletPath, answer);
        playDraw(1);
        EXPECT_EQ(text("wallet"), shownAfter);
        nextRound();
    }
    playDraw(2);
    expectWallet("580");

    // That figure is sure, so a draw with no bet asks for none.
    const std::size_t refreshes = requests(walletPath).size();
    nextRound();
    playDraw(3);
    EXPECT_EQ(requests(walletPath).size(), refreshes);
}

TEST_F(ThreeWheel, AListsReplyThatLandsAfterTheNextDrawsListLeavesItsWalletAlone) {
    openTable();
    holdReplies("/place_bet");
    tap("digit 1");
    playDraw(2);
    nextRound();
    tap("digit 2");
    // The held replies carry 495 and 490. Applying them in order of arrival would end on 495, a
    // figure from before the second stake.
    sendTimer("10");
    // The second list's reply lands first, and the first one's older figure after it.
    ASSERT_EQ(answerNewestFirst(), 2U);
    expectWallet("490");
}

TEST_F(ThreeWheel, RefusedPanasDoNotStayOnTheChart) {
    openTable();
    tap("240");
    reply(listPath, R"({"code": 406, "message": "Table limit"})");
    sendTimer("10");
    EXPECT_EQ(toast(), "Table limit");
    playDraw(2);
    EXPECT_EQ(stakeOn("240"), "");
}

TEST_F(ThreeWheel, AnAcceptedStakeNeverComesBack) {
    openTable();
    // Once the list has been accepted, a failed result leaves the 5 spent. Cancel All in the next
    // draw must not refund it either, so the wallet falls by 5 each time round.
    for (const auto& [answer, left] : {std::pair(sandbox::Response::error(500), "495"),
                                       {sandbox::Response{.body = R"({"code": 999})"}, "490"}}) {
        tap("digit 1");
        server.web.script(resultPath, answer);
        playDraw(2);
        nextRound();
        tap("Cancel All");
        expectWallet(left);
    }
}

TEST_F(ThreeWheel, ARepeatedStatusAndAnEarlyNextDrawChangeNothingOfTheResult) {
    openTable();
    const QString first = game.round().id;
    tap("digit 6");
    sendTimer("10");
    decide("6");
    advance(1s);
    // The same decided status comes a second time during the spin, then the next draw opens before
    // the wheel rests. The result must still be asked for once, and with the first game's id.
    game.sendStatus(game.statusText());
    advance(1s);
    nextRound();
    tap("digit 8");
    advance(6s);
    advanceUntil([&] { return shown("winner"); }, 1s);
    EXPECT_EQ(items("winner").front()->parentItem()->objectName(), "6") << "the drawn digit's box blinks";

    ASSERT_THAT(requests(resultPath), SizeIs(1));
    EXPECT_EQ(lastRequest(resultPath).field("game_id"), first);
    EXPECT_EQ(digitAtPointer(1), "6");
    EXPECT_EQ(stakeOn("digit 6") + stakeOn("digit 8"), "05");
    // 500 less 5, plus 45 for the win, less 5 on digit 8 gives 535. The server reaches that figure
    // only when the second list goes out, so the full comparison waits until then.
    EXPECT_EQ(text("wallet"), "535");
    sendTimer("10");
    expectWallet("535");
}

TEST_F(ThreeWheel, ALateComerSeesTheEarlierDigitsOfTheGame) {
    // Two draws are finished before the scene opens, so the client has to learn 0 and 5 from the
    // server and add its own third digit. Sorted with zeros last, 050 becomes 500.
    for (const char* digit : {"0", "5"}) {
        game.fixNextOutcome(digit);
        game.closeBetting();
        game.openRound();
    }
    openScene("ThreeWheel");
    advanceUntil([&] { return text("draw") == "3"; });
    playDraw(0);
    EXPECT_EQ(digitAtPointer(1) + digitAtPointer(2) + digitAtPointer(3), "050");
    EXPECT_EQ(text("pana"), "500");
}

TEST_F(ThreeWheel, TheHistoryPanelsGroupTheDigitsAndColourThePairs) {
    openTable();
    tap("more history");
    advance(0.5s);
    snapshot("three-wheel-history");
    const auto boxes = [](const QString& digits) {
        QStringList entries;
        for (const QChar digit : digits)
            entries << QString(R"({"winning": %1})").arg(digit);
        return entries.join(',');
    };
    game.sendStatus(QString(R"({"game_data": [{"id": 301, "status": "0"}], "last_winning": [%1],
                                 "last_winning_order": {"lastBox": [%2], "otherBox": [%3]}})")
                        .arg(boxes("73"), boxes("7"), boxes("402133551993005000")));
    settle();

    const auto row = [&](int index) { return textsOn(*items("history row").at(index)).join(""); };
    EXPECT_EQ(textsOf("past").first(2).join(""), "73");
    // A pair holds the last digits of the sums of a row's two triples: 402 and 133 give 6 and 7,
    // while 551 and 993 give 11 and 21, so 11. In these rows, equal digits or digits five apart
    // are red, as in 11 and 50.
    EXPECT_EQ(row(0), "7<color=black>70</color>");
    EXPECT_EQ(row(1), "402133<color=black>67</color>");
    EXPECT_EQ(row(2), "551993<color=red>11</color>");
    EXPECT_EQ(row(3), "005000<color=red>50</color>");
    // The list holds the small panel's six rows first, the newest group and five earlier ones,
    // then the large panel's, which start with the first earlier group.
    const int largePanel = 6;
    EXPECT_EQ(row(largePanel), row(1));

    // The small panel has room for five earlier groups; the log names the first row that the others would
    // need, once for each filling.
    log.clear();
    game.sendStatus(QString(R"({"game_data": [{"id": 301, "status": "0"}],
                                 "last_winning_order": {"otherBox": [%1]}})")
                        .arg(boxes(QString("111200").repeated(6) + "9")));
    settle();
    EXPECT_EQ(row(5), "111200<color=black>32</color>");
    EXPECT_THAT(log.filter("m_History does not have enough entries for historyIndex"),
                ElementsAre("m_History does not have enough entries for historyIndex 6"));
    tap("close");
    advance(0.5s);
    EXPECT_THAT(items("history row"), SizeIs(largePanel));
}

TEST_F(ThreeWheel, ABadStatusIsDroppedAndTheNextDrawPlaysNormally) {
    openTable();
    // In turn: no game at all, a decided game without its digit, a digit beyond 9, and text that
    // is not complete JSON. None may start a result request or block the next good status.
    for (const char* status : {R"({"game_data": []})", R"({"game_data": [{"id": 3, "status": "1"}]})",
                               R"({"game_data": [{"id": 4, "status": "1", "winning": 10}]})", "{"}) {
        game.sendStatus(status);
        sendTimer("3");
    }
    advance(6s);
    EXPECT_THAT(requests(resultPath), IsEmpty());
    game.sendStatus(game.statusText());
    settle();
    tap("digit 9");
    playDraw(9);
    expectWallet("540");
}

TEST_F(ThreeWheel, OpensFromItsLobbyTile) {
    enterFromLobby();
    advanceUntil([&] { return text("draw") == "1"; });
    tap("digit 1");
    EXPECT_EQ(text("total"), "Total Bet 5");
}

TEST_F(ThreeWheel, CanBeLeftAtAnyMoment) {
    // The moments are spread over the 6.8 s of a draw. The wallet's reply is held back until the
    // home page is up, so that it can arrive after the table has gone.
    for (const Seconds moment : {0.4s, 2.0s, 4.85s, 6.0s}) {
        game.openRound();
        openScene("ThreeWheel");
        advanceUntil([&] { return !text("draw").isEmpty(); });
        tap("digit 5");
        server.web.hold(walletPath);
        sendTimer("10");
        decide("5");
        advance(moment);
        tap("exit");
        waitForScene("HomePage");
        server.web.release(walletPath);
        advance(1s);
    }
    EXPECT_FALSE(logged("Step failed"));
}

} // namespace
