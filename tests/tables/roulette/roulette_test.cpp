/*
 * Plays the roulette table through its own screen, by mouse and by touch, against a sandbox
 * server, and checks what the player sees, which requests go out and what the books hold. A test
 * sits down with joinTable or joinBetting, taps cells by their bet code, and ends the game with
 * decide, which fixes the outcome before it closes the betting. Replies are held back, scripted or
 * dropped through server.web to put them in an awkward order. Many waits depend on the spin: the
 * ball is at rest 6.8 seconds after betting closes, and the result is asked for between 9.2 and
 * 9.8 seconds.
 */
#include "tests/tables/table_test.h"

#include "foundation/text/number_text.h"
#include "sandbox/tables/roulette.h"
#include "tables/roulette/roulette_2d_manager.h"

#include <QFile>
#include <QRegularExpression>
#include <QtMath>

namespace {

// These strings pick out the requests to count, hold or script, so the double slash and the
// differing case of the result path have to stay as they are.
const QString betPath = "//api/Roulette/place_bet";
const QString cancelPath = "//api/Roulette/cancel_bet";
const QString resultPath = "//api/roulette/get_result";

// Starts each test with 500 rupees, both in the server's books and on the device, so that the
// wallet figures expected below can be worked out from the stakes: a chip is 5 until another is
// chosen.
class Roulette : public TableTest<sandbox::Roulette> {
protected:
    Roulette() : TableTest("Roulette", "roulette") {}

    void SetUp() override { startWith(500); }

    /// Sits down and leaves the table's clock running.
    void joinTable() {
        // The timer's text is empty until the first tick arrives, so a filled label shows that the
        // table is receiving the game. A tap before that could find the board still closed.
        openScene("Roulette");
        advanceUntil([&] { return !text("timer").isEmpty(); });
    }

    /// Sits down with betting open until the test ends.
    void joinBetting() {
        joinTable();
        // More than 15 seconds must be left because the stopwatch starts to blink at 15 and
        // betting closes at 10. Pausing the game then keeps it open however long the test advances
        // the clock.
        advanceUntil([&] { return game.isOpen() && game.secondsLeft() > 15; });
        game.pause();
        settle();
    }

    /// Bets on 17 once the board is at rest, and cancels the bet.
    void betAndCancel() {
        tap("bet 17");
        // Past the board's zoom at the first bet.
        waitForInput(centreOf(item("board")));
        tap("Cancel Bet");
    }

    /// Runs `check` by mouse and then by finger, each time just after a bet and its cancellation.
    void afterACancellationByEachPointer(const std::function<void()>& check) {
        // The game stays paused over both passes, so they share one round and one wallet. Whatever
        // check leaves on the board is taken back by the next pass's betAndCancel, and the second
        // at the end keeps that pass's taps clear of this one's.
        joinBetting();
        for (const Pointer by : bothPointers) {
            SCOPED_TRACE(pointerName(by));
            pointer = by;
            betAndCancel();
            check();
            advance(1s);
        }
    }

    /// The amounts of a cell's chips: its markers, then its stack.
    QStringList chipsOn(int code) {
        // Three chips of 10 give "10", "10", "10", "30": a marker for each bet and then the
        // stack's sum. An answered single bet of 5 therefore reads "5", "5", and a cleared cell
        // gives an empty list.
        step();
        QStringList amounts;
        for (const auto& label : item<Node>(QString("bet %1").arg(code)).findAll<Label>())
            amounts << label->text();
        return amounts;
    }

    // Compares the server's books, the device's stored wallet and the label on the screen, which
    // can drift apart when a reply is late, refused or lost. The label is shortened from 1000 on,
    // so this fits smaller balances only.
    void expectWallet(const QString& amount) {
        EXPECT_EQ(serverWallet(), amount);
        EXPECT_EQ(Configuration::GetWallet(), amount);
        EXPECT_EQ(text("wallet"), amount);
    }

    /// The number that is drawn on the disc where the ball lies.
    QString numberUnderBall() {
        // The order of the 38 pockets round the wheel, starting at 0. The index in this list is
        // the number of pockets from 0, so 17 is at 9 and 00, straight across, at 19.
        static const QStringList clockwise =
            QString("0 28 9 26 30 11 7 20 32 17 5 22 34 15 3 24 36 13 1 00 27 "
                    "10 25 29 12 8 19 31 18 6 21 33 16 4 23 35 14 2")
                .split(' ');
        // Measured in the disc's own coordinates, so the disc's rotation drops out and the answer
        // holds while the wheel is still turning.
        const QPointF place = item<Node>("disc").localPositionOf(item("ball"));
        // With x before y, atan2 gives the angle from the y axis, where 0 lies, and the rest turns
        // it into pockets. The near-whole check catches a ball that rests between two pockets, and
        // the distance check one that is off the ring.
        const double pockets = std::atan2(place.x(), place.y()) / (2 * M_PI) * 38;
        EXPECT_NEAR(pockets, std::round(pockets), 0.01);
        EXPECT_NEAR(std::hypot(place.x(), place.y()), 246, 1);
        // The angle runs from minus to plus half a turn, so the index can be negative: -1 becomes
        // 37, which is "2", and both -19 and 19 become 19, which is "00".
        return clockwise[(qRound(pockets) + 38) % 38];
    }
};

// Follows one game through all its phases. The stakes are 3 x 10 on 17, 100 on black (45) and 100
// on a column (48), 230 in all, which leaves 270 of the 500.
TEST_F(Roulette, AWinningGameFromTheFirstChipToTheNextGame) {
    joinTable();
    snapshot("roulette-open");
    const QString id = game.round().id;
    tap("chip 10");
    for (int i = 0; i < 3; ++i)
        tap("bet 17");
    advance(1s);
    tap("chip 100");
    tap("bet 45");
    tap("bet 48");
    EXPECT_THAT(chipsOn(17), ElementsAre("10", "10", "10", "30"));
    EXPECT_EQ(text("total"), "230");
    expectWallet("270.00");
    const auto sent = lastRequest(betPath);
    EXPECT_THAT(sent.fieldNames(), ElementsAre("user_id", "token", "game_id", "bet", "amount"));
    EXPECT_EQ(sent.field("game_id") + ' ' + sent.field("bet") + ' ' + sent.field("amount"), id + " 48 100");
    // The first bet of a game zooms the board in, and the close of betting brings it back to a
    // scale of exactly 1.
    EXPECT_GT(item<Node>("board").uniformScale(), 1.1);
    advanceUntil([&] { return shown("stopwatch"); });
    snapshot("roulette-betting");

    // The outcome has to be fixed while betting is still open, before the running clock closes the
    // game by itself.
    game.fixNextOutcome("17");
    advanceUntil([&] { return !game.isOpen(); });
    EXPECT_EQ(item<Node>("board").uniformScale(), 1);
    // Tapped after the close, this must do nothing. The empty list of cancel requests further down
    // confirms it.
    tap("Cancel Bet");
    advance(3s);
    EXPECT_EQ(text("timer"), "0 : 0");
    EXPECT_EQ(text("status"), "Wheel Rolling !!");
    snapshot("roulette-spinning");
    advance(3.8s);
    EXPECT_EQ(numberUnderBall(), "17");
    snapshot("roulette-landed");
    advance(2.4s);
    // At 9.2 seconds the ball has landed but the result has not been asked for; 0.6 seconds later
    // it is in. The pair of checks pins the moment to that gap.
    EXPECT_THAT(requests(resultPath), IsEmpty());
    advance(0.6s);
    EXPECT_EQ(text("status"), "You Win !!");
    // 17 pays 36 x 30 = 1080 and black pays 2 x 100 = 200, stakes included, while the column of 48
    // loses. That makes 1280, and 270 + 1280 = 1550.
    EXPECT_EQ(text("win"), "1280");
    expectWallet("1550.00");
    EXPECT_TRUE(shown("winner 17"));
    EXPECT_THAT(chipsOn(17), IsEmpty());
    EXPECT_EQ(text("total"), "0");
    EXPECT_THAT(requests(cancelPath), IsEmpty());
    snapshot("roulette-win");

    // The chips stay locked while the win is shown, and are free again within two seconds of the
    // next game's opening.
    EXPECT_FALSE(item<Button>("chip 5").interactable());
    advanceUntil([&] { return game.isOpen(); });
    advance(2s);
    EXPECT_TRUE(item<Button>("chip 5").interactable());
    EXPECT_EQ(text("status"), "Place Bet Minimum Bet = 5");
    EXPECT_EQ(text("win"), "0");
    EXPECT_FALSE(shown("winner 17"));
}

// The double zero travels as "-1" but is drawn as "00". Neither the bet on 0 nor the one on EVEN
// (42) may win on it, so both stakes of 5 are lost and 490 is left.
TEST_F(Roulette, TheDoubleZeroIsNotTheZero) {
    joinTable();
    tap("bet 0");
    tap("bet 42");
    decide("-1");
    advance(6.8s);
    EXPECT_EQ(numberUnderBall(), "00");
    // The ball must still lie in the same pocket when the result shows, 9.7 seconds after the
    // close.
    advance(2.9s);
    EXPECT_EQ(numberUnderBall(), "00");
    EXPECT_TRUE(shown("winner -1"));
    EXPECT_EQ(items("past").front()->property("text"), "00");
    EXPECT_EQ(items("past").front()->property("color"), QColor(Qt::green));
    EXPECT_EQ(text("status"), "You Loss !!");
    expectWallet("490.00");
}

// Checks the sandbox's payouts without opening the screen, by placing all twelve outside bets in
// the books for each outcome. A 1, for instance, wins the first dozen (37), 1 to 18 (40), ODD
// (43), red (44) and its column (46), and a 0 wins none of them.
TEST_F(Roulette, EveryOutsideBetPaysWhatItsCellSays) {
    const std::vector<std::pair<QString, QStringList>> winners = {
        {"1", {"37", "40", "43", "44", "46"}},  {"11", {"37", "40", "43", "45", "47"}},
        {"18", {"38", "40", "42", "44", "48"}}, {"19", {"38", "41", "43", "44", "46"}},
        {"28", {"39", "41", "42", "45", "46"}}, {"0", {}}};
    for (const auto& [number, expected] : winners) {
        // Placed from 48 down while the expected lists run upwards. The comparison minds the
        // order, so it relies on the books returning the newest bet first.
        for (int code = 48; code >= 37; --code)
            server.books.placeBet(user(), "Roulette", game.round().id, QString::number(code), 100);
        decide(number);
        QStringList won;
        for (const sandbox::Row* bet : server.db.where("bets", {{"game_id", game.round().id}})) {
            if (bet->number("win") > 0)
                won << (*bet)["bet"];
        }
        EXPECT_EQ(won, expected) << number.toStdString();
        // Comes last because the query above looks up the bets by the id of the round just
        // decided.
        game.openRound();
    }
}

// Reads the places of the numbers and labels from the board's own picture and taps there, so a
// cell that is shifted against the drawing, or that sends a wrong code, fails by name.
TEST_F(Roulette, EveryCellSendsTheBetOfWhatIsDrawnUnderIt) {
    // The protocol's codes of the outside bets. The three "2 to 1" cells are told apart by their rows.
    const QHash<QString, QString> outside{{"1st 12", "37"},  {"2nd 12", "38"},   {"3rd 12", "39"},
                                          {"1 to 18", "40"}, {"19 to 36", "41"}, {"EVEN", "42"},
                                          {"ODD", "43"},     {"red", "44"},      {"black", "45"}};
    const QHash<int, QString> columnOfRow{{151, "46"}, {95, "47"}, {39, "48"}};
    const auto expectedBet = [&](const QString& drawn, int row) {
        // Has to come before the whole-number test, since "00" is made of digits too and its bet
        // is "-1".
        if (drawn == "00")
            return QString("-1");
        if (NumberText::parseWhole(drawn))
            return drawn;
        return drawn == "2 to 1" ? columnOfRow.value(row) : outside.value(drawn);
    };

    QFile picture(":/tables/roulette/art/board.svg");
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    const QString art = QString::fromUtf8(picture.readAll());
    // A text's place is its baseline; a diamond's is its left corner.
    struct Drawn {
        QString what;
        QPointF place;
        int row;
    };
    std::vector<Drawn> drawings;
    const QRegularExpression text(R"re(<text x="([\d.]+)" y="([\d.]+)"[^>]*>([^<]+)<)re");
    for (const auto& match : text.globalMatch(art)) {
        const int baseline = match.captured(2).toInt();
        // The baseline runs under the letters, so 9 is taken off to tap their middle. The
        // untouched baseline is kept as the row, the one thing that tells the three "2 to 1" cells
        // apart: 151, 95 and 39.
        drawings.push_back({match.captured(3), {match.captured(1).toDouble(), baseline - 9.0}, baseline});
    }
    // The outline starts at x, y and reaches its widest points 19 further down, so x and y + 19
    // give the middle of the diamond. The name of its fill, red or black, serves as the label.
    const QRegularExpression diamond(
        R"re(<path d="M(\d+) (\d+)l52 19l-52 19l-52-19Z" fill="url\(#(\w+)\)")re");
    for (const auto& match : diamond.globalMatch(art))
        drawings.push_back(
            {match.captured(3), {match.captured(1).toDouble(), match.captured(2).toDouble() + 19}, 0});
    // 38 numbers and 12 outside bets. Without this count, a change in the picture's markup could
    // leave the loop with fewer cells to tap and the test would still pass.
    ASSERT_EQ(drawings.size(), 50U);

    joinTable();
    for (const Drawn& drawn : drawings) {
        // The board zooms in at the first bet.
        waitForInput(centreOf(item("board")));
        tapAt(item("board").mapToScene(drawn.place).toPoint());
        EXPECT_EQ(lastRequest(betPath).field("bet"), expectedBet(drawn.what, drawn.row))
            << drawn.what.toStdString();
    }
    // Fifty bets of 5 cost 250 of the 500 rupees, so no tap is turned down for lack of money. The
    // count also rules out a tap that sent nothing and was compared with the request before it.
    EXPECT_THAT(requests(betPath), SizeIs(drawings.size()));
}

/// Plays by mouse, and by finger.
class RouletteBy : public Roulette, public testing::WithParamInterface<AppDriver::Pointer> {
protected:
    // Set in the constructor, so SetUp and the test body both run with the pointer under test.
    RouletteBy() { pointer = GetParam(); }
};

// tapAtOnce is used here because tap would wait for the board to come to rest. Chips outside the
// board must react during the zoom, while cells must not.
TEST_P(RouletteBy, AsTheBoardZoomsInOnlyTheBoardHoldsTaps) {
    joinTable();
    game.pause();
    tap("chip 5");
    tap("bet 1");
    // The board zooms in at a game's first bet, and the player changes chips as it does.
    advance(0.25s);
    tapAtOnce("chip 50");
    EXPECT_EQ(component<Roulette2DManager>().selectedCoinValue(), 50);
    tapAtOnce("bet 2");
    // It zooms for half a second.
    advance(0.15s);
    // About 0.4 seconds into the zoom of half a second, so the cells are still moving.
    tapAtOnce("bet 3");
    EXPECT_THAT(requests(betPath), SizeIs(1)) << "a cell that moved under the finger";
    // Once it is at rest, a tap on it acts at once.
    advance(0.2s);
    tapAtOnce("bet 43");
    const auto bets = requests(betPath);
    ASSERT_THAT(bets, SizeIs(2));
    EXPECT_EQ(bets[0].field("bet") + " " + bets[0].field("amount"), "1 5");
    EXPECT_EQ(bets[1].field("bet") + " " + bets[1].field("amount"), "43 50");
}

// The resting thumb makes every later tap part of a touch with several fingers. Each finger must
// be judged by what lies under it, not by the thumb or by the state of the board alone.
TEST_F(Roulette, WithAThumbRestingASecondFingerOnTheZoomingBoardBetsNothingAndOneOnAChipChoosesIt) {
    joinTable();
    game.pause();
    tap("chip 5");
    // A thumb rests on the felt beside the board.
    const QPoint felt(20, 250);
    fingerDown(1, felt);
    fingerTap(2, centreOf(item("bet 1")));
    ASSERT_THAT(requests(betPath), SizeIs(1));
    advance(0.15s);
    fingerTap(3, centreOf(item("bet 2")));
    fingerTap(4, centreOf(item("chip 50")));
    // Still the one request of the second finger: the third finger's tap on a cell was refused,
    // while the fourth chose the chip of 50 in the same moment.
    EXPECT_THAT(requests(betPath), SizeIs(1)) << "the board zooms under the finger";
    EXPECT_EQ(component<Roulette2DManager>().selectedCoinValue(), 50);
    advance(0.5s);
    fingerTap(5, centreOf(item("bet 2")));
    EXPECT_THAT(requests(betPath), SizeIs(2)) << "at rest";
    EXPECT_EQ(lastRequest(betPath).field("amount"), "50");
    fingerUp(1, felt);
}

TEST_P(RouletteBy, AsTheBoardZoomsOutAPressOnAChipGoesOn) {
    joinTable();
    game.pause();
    tap("bet 17");
    waitForInput(centreOf(item("board")));
    // Betting closes, and the board zooms out, while a finger rests on a chip.
    const QPoint chip = centreOf(item("chip 100"));
    pressDownAt(chip);
    // Ten seconds left is the first tick at which betting is closed.
    sendTimer("10");
    advance(0.2s);
    // The zoom property runs up to 1 when the board is fully zoomed in, unlike the board's scale,
    // which is 1 when it is zoomed out. Below 1 here means that the board is on its way out.
    EXPECT_LT(item("board").property("zoom").toDouble(), 1);
    EXPECT_TRUE(item<Button>("chip 100").pressed());
    liftUpAt(chip);
    // The press began before the board moved, and lifting the finger must still choose the chip.
    EXPECT_EQ(component<Roulette2DManager>().selectedCoinValue(), 100);
}

TEST_P(RouletteBy, ABoardThatZoomsOutOverAnOpenGameTakesNoTapUntilItIsAtRest) {
    joinTable();
    game.pause();
    tap("bet 17");
    // The next game opens while the wheel turns; with nothing bet on it yet, the board zooms out as the last
    // result comes in.
    const auto zoom = [this] { return item("board").property("zoom").toDouble(); };
    advanceUntil([&] { return zoom() == 1; });
    decide("5");
    nextRound();
    sendTimer("20");
    advanceUntil([&] { return zoom() < 0.9; });
    // Another tick of the open game arrives in the middle of the zoom. It must not open the board
    // to taps before it has come to rest.
    sendTimer("19");
    tapAtOnce("bet 2");
    EXPECT_THAT(requests(betPath), SizeIs(1)) << "a cell that moved under the finger";
    // Unlike tapAtOnce, tap waits until the board can take input, so this bet goes through.
    tap("bet 2");
    EXPECT_THAT(requests(betPath), SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(, RouletteBy, testing::ValuesIn(bothPointers), nameOfPointer);

TEST_F(Roulette, TheTimerOpensAndClosesTheBoard) {
    game.pause();
    openScene("Roulette");
    advance(0.5s);
    game.sendStatus(game.statusText());
    settle();
    // The game is paused and has sent a status but no tick, and a status alone does not open the
    // board.
    tap("bet 1");
    EXPECT_THAT(chipsOn(1), IsEmpty());

    // Seconds left, whether a bet is taken, and whether the stopwatch blinks. The rows sit on both
    // sides of each limit: blinking runs from 15 down to 10, and betting ends between 11 and 10.
    const std::vector<std::tuple<int, bool, bool>> cases = {
        {16, true, false}, {15, true, true}, {11, true, true}, {10, false, true}, {9, false, false}};
    for (const auto& [seconds, isOpen, blinks] : cases) {
        sendTimer(QString::number(seconds));
        advance(0.1s);
        const auto before = requests(betPath).size();
        tap("bet 1");
        EXPECT_EQ(requests(betPath).size() > before, isOpen) << seconds;
        const bool wasShown = shown("stopwatch");
        advance(0.5s);
        // Two looks half a second apart: a blinking stopwatch has changed between them, a steady
        // one has not.
        EXPECT_EQ(shown("stopwatch") != wasShown, blinks) << seconds;
    }
    EXPECT_EQ(text("timer"), "0 : 9");
    EXPECT_EQ(text("status"), "Bet Time Over");
}

// The first bet takes the balance to exactly 0, which is allowed, and the second is turned down
// without changing the total or the wallet.
TEST_F(Roulette, TheWholeBalanceCanBeBetAndNoMore) {
    startWith(5);
    joinTable();
    tap("bet 3");
    tap("bet 3");
    EXPECT_EQ(text("status"), "Insufficient Balance");
    EXPECT_EQ(text("total"), "5");
    expectWallet("0.00");
}

TEST_F(Roulette, ARefusedBetIsPaidBackOnceAndAnUnansweredOneStays) {
    joinTable();
    server.web.hold(betPath);
    tap("bet 1");
    // A scripted reply goes to the next request, so it is the bet on 2 that is refused, between
    // two good bets on 1. Only their 10 rupees stay on the board.
    reply(betPath, R"({"code": 406, "message": "Table limit"})");
    tap("bet 2");
    tap("bet 1");
    server.web.release(betPath);
    settle();
    EXPECT_THAT(chipsOn(1), ElementsAre("5", "5", "10"));
    EXPECT_THAT(chipsOn(2), IsEmpty());
    EXPECT_EQ(text("total"), "10");
    expectWallet("490.00");

    // With no later figure from the server to make up for it, the stake comes back, once.
    reply(betPath, R"({"code": 406, "message": "Table limit"})");
    tap("bet 2");
    EXPECT_THAT(chipsOn(2), IsEmpty());
    expectWallet("490.00");

    server.web.script(betPath, sandbox::Response::drop());
    tap("bet 3");
    // With no answer the bet may have been booked, so the chip stays and the stake stays off the
    // wallet. The cell shows a single "5", where an answered bet shows a marker and a stack.
    EXPECT_THAT(chipsOn(3), ElementsAre("5"));
    EXPECT_EQ(text("wallet"), "485.00");
    EXPECT_THAT(requests(betPath), SizeIs(5));
}

// The first bet's reply carries 390 and the second's 395. As betting lowers the balance, 390 is
// the later state of the books, although it belongs to the earlier request.
TEST_F(Roulette, RepliesThatOvertakeEachOtherLeaveTheLatestWallet) {
    joinTable();
    server.web.hold(betPath);
    reply(betPath, R"({"code": 200, "wallet": "390"})");
    tap("bet 1");
    reply(betPath, R"({"code": 200, "wallet": "395"})");
    tap("bet 2");
    server.web.release(betPath);
    settle();
    EXPECT_EQ(text("wallet"), "390.00");
}

TEST_F(Roulette, CancelWaitsForTheBetsOnTheirWayAndTakesThemAllBack) {
    startWith(2500);
    joinTable();
    tap("Cancel Bet");
    // A cancellation goes out even with nothing on the board, so this is the first of the three
    // requests counted below.
    EXPECT_EQ(lastRequest(cancelPath).field("game_id"), game.round().id);
    tap("bet 44");
    reply(cancelPath, R"({"code": 406})");
    // Each of these taps of Cancel Bet comes after the burst of the one before it.
    advance(1s);
    tap("Cancel Bet");
    // The refused cancellation leaves the bet on 44 standing.
    EXPECT_EQ(text("total"), "5");

    server.web.hold(betPath);
    tap("bet 7");
    advance(1s);
    tap("Cancel Bet");
    tap("Cancel Bet");
    tap("bet 8");
    // The bet on 7 is still unanswered, so both taps of Cancel Bet wait and send nothing yet. The
    // bet on 8, tapped while a cancellation is waiting, is not sent either, which leaves the bets
    // on 44 and 7.
    EXPECT_THAT(requests(cancelPath), SizeIs(2));
    EXPECT_THAT(requests(betPath), SizeIs(2));
    server.web.release(betPath);
    advance(0.2s);
    // One cancellation, however often it was tapped.
    EXPECT_THAT(requests(cancelPath), SizeIs(3));
    EXPECT_THAT(chipsOn(44) + chipsOn(7) + chipsOn(8), IsEmpty());
    EXPECT_EQ(text("total"), "0");
    // The label shortens the amount, while the device keeps the full figure.
    EXPECT_EQ(text("wallet"), "2.5k");
    EXPECT_EQ(Configuration::GetWallet(), "2500.00");
    EXPECT_EQ(serverWallet(), "2500.00");
}

TEST_F(Roulette, ABurstOnCancelBetSendsOneCancellationAndSoDoesATapWhileItIsOnItsWay) {
    joinBetting();
    for (const Pointer by : bothPointers) {
        pointer = by;
        // The same burst is tried with the reply at once and with the reply held back, as the
        // board could tell repeated taps apart either by time or by the request that is still out.
        for (const bool slowServer : {false, true}) {
            SCOPED_TRACE(pointerName(by) + (slowServer ? ", slow server" : ""));
            tap("bet 17");
            const std::size_t before = requests(cancelPath).size();
            waitForInput();
            const QPoint place = centreOf(item("Cancel Bet"));
            if (slowServer)
                server.web.hold(cancelPath);
            for (int i = 0; i < 3; ++i) {
                if (i > 0)
                    advance(0.1s);
                tapAt(place);
            }
            if (slowServer) {
                // Past the burst, while the cancellation is still on its way
                advance(0.5s);
                tapAt(place);
            }
            server.web.release(cancelPath);
            settle();
            advance(1s);
            // Counted from before the burst, because the round and its requests carry over from
            // pass to pass.
            EXPECT_THAT(requests(cancelPath), SizeIs(before + 1));
            EXPECT_THAT(chipsOn(17), IsEmpty());
            EXPECT_EQ(text("total"), "0");
            expectWallet("500.00");
            EXPECT_THAT(pressedButtons(), IsEmpty());
        }
    }
}

TEST_F(Roulette, ABetBetweenTwoQuickCancellationsIsCancelledByTheSecond) {
    joinBetting();
    for (const Pointer by : bothPointers) {
        pointer = by;
        for (const bool slowServer : {false, true}) {
            SCOPED_TRACE(pointerName(by) + (slowServer ? ", slow server" : ""));
            tap("bet 17");
            // Past the board's zoom at the first bet.
            waitForInput(centreOf(item("board")));
            const QPoint cell = centreOf(item("bet 20"));
            const QPoint cancel = centreOf(item("Cancel Bet"));
            const std::size_t cancellations = requests(cancelPath).size();
            if (slowServer)
                server.web.hold(cancelPath);
            // Bet, cancel, bet, cancel, 0.1 seconds apart: the second cancellation falls within
            // the burst of the first, yet has a new bet to take back and may not be swallowed.
            for (const QPoint place : {cell, cancel, cell, cancel}) {
                tapAt(place);
                advance(0.1s);
            }
            server.web.release(cancelPath);
            settle();
            // A slow server is still cancelling as the second bet is tapped, which the board then refuses.
            EXPECT_THAT(requests(cancelPath), SizeIs(cancellations + (slowServer ? 1 : 2)));
            // Asks the books themselves, since a board that looks empty would hide a bet that is
            // still open on the server.
            EXPECT_THAT(server.db.where("bets", {{"game_id", game.round().id}, {"state", "open"}}), IsEmpty())
                << "a bet stands on the server";
            EXPECT_THAT(chipsOn(17) + chipsOn(20), IsEmpty());
            EXPECT_EQ(text("total"), "0");
            expectWallet("500.00");
            advance(1s);
        }
    }
}

TEST_F(Roulette, EightQuickTapsOnACellAtRestAreEightBetsAfterACancellationToo) {
    afterACancellationByEachPointer([&] {
        advance(1s);
        const std::size_t bets = requests(betPath).size();
        const QPoint cell = centreOf(item("bet 20"));
        for (int i = 0; i < 8; ++i) {
            tapAt(cell);
            advance(0.1s);
        }
        EXPECT_THAT(requests(betPath), SizeIs(bets + 8));
        EXPECT_EQ(chipsOn(20).last(), "40");
        EXPECT_EQ(text("total"), "40");
        expectWallet("460.00");
        tap("Cancel Bet");
        expectWallet("500.00");
    });
}

// Just 0.15 seconds after the cancellation, a tap on another cell must count as a new bet and not
// as a part of the cancelling burst. The bet stays on the board until the next pass cancels it
// together with its own, so the wallet is 495 both times.
TEST_F(Roulette, ABetTappedJustAfterCancelBetLands) {
    afterACancellationByEachPointer([&] {
        ASSERT_THAT(chipsOn(17), IsEmpty());
        advance(0.15s);
        const std::size_t before = requests(betPath).size();
        tapAt(centreOf(item("bet 20")));
        EXPECT_THAT(requests(betPath), SizeIs(before + 1));
        EXPECT_EQ(lastRequest(betPath).field("bet"), "20");
        EXPECT_THAT(chipsOn(20), ElementsAre("5", "5"));
        EXPECT_EQ(text("total"), "5");
        expectWallet("495.00");
    });
}

// Upsets the spin with a repeated status, a next game that opens two seconds in, a bet on that
// game and a late reply from the old one. The result must still be asked for once, and for the old
// game's id.
TEST_F(Roulette, ARepeatedStatusAndAnEarlyNextGameChangeNothingOfTheResult) {
    joinTable();
    const QString id = game.round().id;
    tap("bet 5");
    server.web.hold(betPath);
    tap("bet 6");
    decide("5");
    advance(1s);
    game.sendStatus(game.statusText());
    advance(1s);
    game.openRound();
    advance(4.8s);
    EXPECT_EQ(numberUnderBall(), "5");
    advance(1.8s);
    tap("bet 9");
    // The reply to a bet of the last game leaves no chip on the board of this one.
    server.web.release(betPath);
    advance(1s);
    EXPECT_TRUE(shown("winner 5"));
    advance(3s);

    ASSERT_THAT(requests(resultPath), SizeIs(1));
    EXPECT_EQ(lastRequest(resultPath).field("game_id"), id);
    EXPECT_THAT(chipsOn(5) + chipsOn(6), IsEmpty());
    EXPECT_THAT(chipsOn(9), ElementsAre("5", "5"));
    // 500 less three bets of 5 is 485, and the 5 that won pays 36 x 5 = 180, which makes 665.
    expectWallet("665.00");
}

// The next game opens at the very moment the last one closes, and the ball must still land on the
// last game's number.
TEST_F(Roulette, ANextGameThatOpensAtOnceLeavesTheSpinToTheLastResult) {
    joinTable();
    decide("5");
    game.openRound();
    advance(6.8s);
    EXPECT_EQ(numberUnderBall(), "5");
    // The player had no bet in it, so the board asks for bets again at once.
    advanceUntil([&] { return !requests(resultPath).empty(); });
    settle();
    EXPECT_EQ(text("status"), "Place Bet Minimum Bet = 5");
}

TEST_F(Roulette, ComingBackDuringTheSpinDoesNotCreditTheWinAgain) {
    joinTable();
    tap("bet 5");
    decide("5");
    advance(2s);
    tap("exit");
    waitForScene("HomePage");
    // The books already hold the win at this point, so the device starts with 675. Adding the 180
    // again when the result shows would give 855.
    store().setText(Key::wallet, serverWallet());
    joinTable();
    advance(9.8s);
    EXPECT_EQ(text("status"), "You Win !!");
    expectWallet("675.00");
}

// 99 has no pocket to land in. The table must still ask for the result and take bets in the next
// game, so two lost stakes leave 490.
TEST_F(Roulette, ANumberThatIsNotOnTheWheelDoesNotJamTheTable) {
    joinTable();
    tap("bet 5");
    decide("99");
    advanceUntil([&] { return game.isOpen(); });
    step();
    EXPECT_THAT(requests(resultPath), SizeIs(1));
    tap("bet 6");
    expectWallet("490.00");
}

TEST_F(Roulette, TheCancelsOnTheDeviceTakeBackTheLastStackOrAll) {
    joinTable();
    for (const char* cell : {"bet 1", "bet 2", "bet 3", "bet 3"})
        tap(cell);
    for (int i = 0; i < 2; ++i)
        component<Roulette2DManager>().ClickOnCancelSpecificBtn();
    // Four bets of 5 make 20. Two calls take 10 of it back, and ClickOnCancelBtn then returns the
    // rest.
    EXPECT_EQ(text("total") + ' ' + text("wallet"), "10 490.00");
    component<Roulette2DManager>().ClickOnCancelBtn();
    EXPECT_EQ(text("total") + ' ' + text("wallet"), "0 500.00");
}

TEST_F(Roulette, StaysClosedAfterADisconnect) {
    joinTable();
    server.sockets.cutConnections();
    advance(1s);
    const QString timer = text("timer");
    advance(10s);
    // A clock that ran on by itself, or a renewed connection, would change the label within these
    // ten seconds.
    EXPECT_EQ(text("timer"), timer);
}

TEST_F(Roulette, OpensFromItsLobbyTile) {
    enterFromLobby();
    advanceUntil([&] { return !text("timer").isEmpty(); });
    tap("bet 1");
    expectWallet("495.00");
}

TEST_F(Roulette, CanBeLeftAtAnyMoment) {
    // Leaves at moments spread from just after the close, through the spin and the landing, to the
    // result. The bet's reply is let go only after the home page is up, so it arrives for a table
    // that is gone.
    for (const Seconds moment : {0.1s, 0.7s, 3.0s, 5.5s, 7.5s, 9.3s, 10.0s}) {
        game.openRound();
        joinTable();
        server.web.hold(betPath);
        tap("bet 5");
        decide("5");
        advance(moment);
        tap("exit");
        waitForScene("HomePage");
        server.web.release(betPath);
        advance(1s);
    }
    EXPECT_FALSE(logged("Step failed"));
}

TEST(RouletteBalance, IsShortenedFromAThousandOn) {
    // Below 1000 the text is unchanged. Above it one decimal is kept and rounded, so 2550 becomes
    // 2.6k, and an even 10000 drops the decimal although 1000 keeps it.
    for (const auto& [text, expected] : std::vector<std::pair<QString, QString>>{
             {"999.5", "999.5"}, {"1000", "1.0k"}, {"2550.00", "2.6k"}, {"10000", "10k"}, {"12345", "12.3k"}})
        EXPECT_EQ(Roulette2DManager::FormatNumber(text), expected);
}

} // namespace
