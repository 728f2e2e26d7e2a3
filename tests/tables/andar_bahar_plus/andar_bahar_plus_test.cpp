/*
 * Plays the Andar Bahar table against the sandbox server and checks what the player sees, what the
 * app sends, and when. A test sets the cards, bets, lets the game be decided and lets time pass in
 * set steps, then reads cards, lit areas, coins, toasts and recorded requests. The later tests
 * disturb that path with repeated statuses, late or dropped replies, a cut connection and an early
 * exit, and expect the game to keep its own result and coins.
 */
#include "sandbox/tables/andar_bahar_plus.h"
#include "tables/andar_bahar_plus/ring_picture.h"
#include "tests/tables/table_test.h"

namespace {

// The doubled slash belongs to the path under which requests are looked up and replies are
// scripted.
const QString betPath = "//api/AnderBaharPlus/place_bet";
const QString resultPath = "//api/AnderBaharPlus/get_result";
/// The main card, Andar's and Bahar's.
const QString andarWins = "SP9 HE8 CLK";
const QString baharWins = "DI5 SPQ HE7";

/// In the order of their codes.
const QStringList areas = QString("anadr-btn bahar-btn 2 3 4 5 6 7 8 9 10 j q k a red-cards black-cards "
                                  "heart spade diamond club ato6 7ranks 8tok")
                              .split(' ');

class AndarBaharPlus : public TableTest<sandbox::AndarBaharPlus> {
protected:
    AndarBaharPlus() : TableTest("AndarBaharPlus", "ander_bahar_plus") {}

    // Gives the lit areas in the order of `areas`, whatever order the table lit them in, so
    // expected lists must follow that order too.
    QStringList litAreas() {
        QStringList lit;
        std::ranges::copy_if(areas, std::back_inserter(lit), [this](const QString& area) {
            return item("bet " + area).property("highlight").value<Node*>()->isActive();
        });
        return lit;
    }
    // Gives no text for a hidden banner, so words left over in it cannot pass for the current
    // ones.
    QString banner() { return shown("banner") ? text("banner") : QString(); }
    QString cards() { return face("Main card") + ' ' + face("Andar card") + ' ' + face("Bahar card"); }
};

TEST_F(AndarBaharPlus, FromTheLobbyAWinALossAndNoBetLeaveTheServersBalance) {
    // One outcome for each of the three games below, taken in this order.
    for (const QString& cards : {andarWins, baharWins, andarWins})
        game.fixNextOutcome(cards);
    enterFromLobby();
    const auto playOut = [this](const QString& expectedToast, const QString& lastWin) {
        advanceUntil([this] { return shown("waiting"); });
        advance(0.7s);
        EXPECT_EQ(toast(), expectedToast);
        if (!expectedToast.isEmpty())
            expectTheToastToCoverNone({"waiting", "last win", "wallet", "Main card"});
        EXPECT_EQ(text("last win"), lastWin);
        EXPECT_EQ(text("wallet"), serverWallet());
        EXPECT_EQ(coinsOnTable(), 0);
        if (expectedToast.contains("Won"))
            snapshot("andar-bahar-won");
        // Returns only when betting is open again, so the caller can bet in the next game at once.
        advanceUntil([this] { return banner() == "PLACE BET"; });
        EXPECT_FALSE(shown("waiting"));
    };

    const sandbox::Paise before = sandbox::Books::balance(user());
    tap("chip 50");
    for (const char* area : {"bet anadr-btn", "bet club", "bet 4"})
        tap(area);
    EXPECT_TRUE(shown("coin 50") && !shown("coin 10")) << "the thrown coins are the chosen chip's";
    advance(4s);
    snapshot("andar-bahar-betting");
    // Andar pays 1.95 times the stake and a suit 3.75 times: 50 gives 97.5 on Andar and 187.5 on
    // club, together 285. The 50 on 4 is lost.
    playOut("congratulation!! You Won 285", "285");
    // No chip is tapped here: the new game has gone back to chip 10, hence the loss of 10 and not
    // 50.
    tap("bet anadr-btn");
    playOut("Better Luck Next Time, You Lost 10", "");
    playOut("", "0.00");
    EXPECT_EQ(sandbox::Books::balance(user()) - before, sandbox::rupees(285 - 150 - 10));
    EXPECT_THAT(faces("past card").first(3), ElementsAre("sp9", "di5", "sp9"));
    EXPECT_FALSE(logged("Step failed"));
}

TEST_F(AndarBaharPlus, EachAreaSendsItsCodeAndTakesItsCoin) {
    openTable();
    advance(0.5s);
    snapshot("andar-bahar-place-bet");
    // An area's place in `areas` is its code, so moving an entry breaks the test: "2" is sent as
    // 2, "j" as 11 and "heart" as 17.
    for (int code = 0; code < areas.size(); ++code) {
        tap("bet " + areas[code]);
        EXPECT_EQ(lastRequest(betPath).field("bet"), QString::number(code));
        EXPECT_EQ(coinsOn(item("bet " + areas[code])), 1);
    }
    EXPECT_THAT(lastRequest(betPath).fieldNames(),
                ElementsAre("user_id", "token", "game_id", "bet", "amount"));
    EXPECT_EQ(text("wallet"), serverWallet());
}

TEST_F(AndarBaharPlus, TheRevealAndTheResultKeepTheirTimes) {
    openTable();
    advance(2.5s);
    tap("bet 7ranks");
    // The steps below add up from here: the banner still stands at 1.9 s, two cards are open at
    // 2.2 s, the third is at 4.2 s, and the highlights are out at 4.6 s.
    decide(baharWins);
    advance(1.9s);
    EXPECT_EQ(banner(), "STOP BET");
    EXPECT_EQ(cards(), "back back back");
    snapshot("andar-bahar-stop");
    advance(0.3s);
    EXPECT_EQ(cards(), "di5 spq back");
    EXPECT_EQ(item<Node>("Main card").localPosition(), QPointF());
    EXPECT_TRUE(shown("dealing") && banner().isEmpty());
    snapshot("andar-bahar-dealing");

    advance(2s);
    EXPECT_EQ(cards(), "di5 spq he7");
    // The last card decides the areas for rank, colour, suit and range: HE7 lights 7, red-cards,
    // heart and 7ranks.
    EXPECT_THAT(litAreas(), ElementsAre("bahar-btn", "7", "red-cards", "heart", "7ranks"));
    EXPECT_EQ(item("glow").parentItem()->objectName(), "7");
    snapshot("andar-bahar-winners");
    advance(0.4s);
    EXPECT_THAT(litAreas(), IsEmpty());
    // This reaches 8.7 s and the next step 8.9 s, so the result must be asked for between the two.
    // The coin has to stay until then.
    advance(4.1s);
    EXPECT_THAT(requests(resultPath), IsEmpty());
    EXPECT_EQ(coinsOnTable(), 1);
    advance(0.2s);
    // The stake of 10 on 7ranks pays 12 times.
    EXPECT_EQ(toast(), "congratulation!! You Won 120");
    EXPECT_THAT(server.sockets.received(), SizeIs(1));
}

TEST_F(AndarBaharPlus, BettingStartsOnChipTenWithItsMarkerAndCoin) {
    openTable();
    tap("chip 500");
    EXPECT_DOUBLE_EQ(item<Node>("chip 500").uniformScale(), 1.1F);
    // With betting closed, the two taps that follow must neither move the chip marker nor send a
    // bet.
    decide(andarWins);
    tap("chip 100");
    tap("bet heart");
    EXPECT_TRUE(shown("sparkle 500"));
    EXPECT_THAT(requests(betPath), IsEmpty());

    // A timer event opens the betting again, although the server will refuse the bet.
    sendTimer("3");
    EXPECT_EQ(banner(), "PLACE BET");
    EXPECT_TRUE(shown("sparkle 10") && !shown("sparkle 500"));
    // With the reply held, the thrown coin can be seen before the refusal takes it back.
    server.web.hold(betPath);
    tap("bet heart");
    EXPECT_EQ(lastRequest(betPath).field("amount"), "10");
    EXPECT_TRUE(shown("coin 10"));
    server.web.release(betPath);
    settle();
    EXPECT_EQ(toast(), "Betting is closed for this game");
    EXPECT_EQ(coinsOnTable(), 0);
}

TEST_F(AndarBaharPlus, AnUnansweredBetKeepsItsCoinAndOnlyANumberReplacesTheWallet) {
    openTable();
    // The three replies are used up in turn: the first bet gets none, the second sets the wallet
    // to 12.50, and the third brings no number and leaves it there. All three coins stay.
    server.web.script(betPath, sandbox::Response::drop());
    reply(betPath, R"({"code":200,"wallet":"12.5"})");
    reply(betPath, R"({"code":200,"wallet":"none"})");
    for (int taps = 0; taps < 3; ++taps)
        tap("bet q");
    EXPECT_THAT(requests(betPath), SizeIs(3));
    EXPECT_EQ(coinsOnTable(), 3);
    EXPECT_EQ(text("wallet"), "12.50");
}

TEST_F(AndarBaharPlus, AnOvertakenReplyDoesNotRaiseTheBalance) {
    openTable();
    expectTheLaterBalanceAfterOvertaking("bet q");
}

TEST_F(AndarBaharPlus, ARefreshWithNoAmountKeepsTheBalance) {
    startWith(500);
    openTable();
    reply("/api/User/wallet", R"({"code":200})");
    decide(andarWins);
    // Long enough for the result and the wallet request that follows it.
    advance(10s);
    EXPECT_THAT(requests("/api/User/wallet"), SizeIs(1));
    EXPECT_EQ(text("wallet"), "500.00");
}

TEST_F(AndarBaharPlus, AWalletReplyAfterTheTableIsLeftTouchesNothingOfIt) {
    startWith(500);
    openTable();
    server.web.hold("/api/User/wallet");
    decide(andarWins);
    // The request must be on its way before the exit, and its reply is released only in the lobby,
    // when the table that asked is gone.
    advanceUntil([this] { return !requests("/api/User/wallet").empty(); }, 10s);
    tap("exit");
    waitForScene("HomePage");
    server.web.release("/api/User/wallet");
    settle();
    EXPECT_EQ(Configuration::GetWallet(), "500.00");
}

TEST_F(AndarBaharPlus, TheCoinsOfAGameWhoseResultWasMissedDoNotStayForTheNext) {
    openTable();
    tap("bet q");
    // Opens the next game without deciding this one, so no result ever comes to clear the coin.
    nextRound();
    EXPECT_EQ(coinsOnTable(), 0);
}

TEST_F(AndarBaharPlus, AResultRunsOnceAndKeepsItsGameWhenTheNextOneOpens) {
    openTable();
    tap("bet anadr-btn");
    tap("bet spade");
    const QString id = game.round().id;
    decide(andarWins);
    // Repeats the status of the decided game, which must not start a second reveal or a second
    // result request.
    sendStatus({});
    advance(1s);
    nextRound();
    // This bet belongs to the new game while the old reveal is still running, so its coin must
    // outlive the old game's clearing.
    tap("bet bahar-btn");

    // Makes 4.2 s since the decision, the moment when the third card is open.
    advance(3.2s);
    EXPECT_EQ(cards(), "sp9 he8 clk");
    EXPECT_THAT(litAreas(), ElementsAre("anadr-btn", "k", "black-cards", "club", "8tok"));
    advance(6s);
    ASSERT_THAT(requests(resultPath), SizeIs(1));
    EXPECT_EQ(lastRequest(resultPath).field("game_id"), id);
    // 10 on Andar pays 19.5. The 10 on spade is lost, as the last card is a club.
    EXPECT_EQ(toast(), "congratulation!! You Won 19.5");
    EXPECT_EQ(coinsOn(item("bet bahar-btn")), 1);
    EXPECT_EQ(coinsOnTable(), 1);
    EXPECT_FALSE(shown("waiting"));
}

TEST_F(AndarBaharPlus, NeitherARepeatedResultNorAMissedOneSpoilsTheNextReveal) {
    openTable();
    decide(andarWins);
    advance(5s);
    sendStatus({});
    advance(0.5s);
    // The main card still lies in its place, so the repeated status has not dealt it anew.
    EXPECT_EQ(item<Node>("Main card").localPosition(), QPointF());
    advance(7s);
    nextRound();
    // This game shows a main card, but the next one opens 5 s later without a result in between.
    sendStatus({}, {{"main_card", "CL3"}});
    advance(5s);
    nextRound();
    decide(baharWins);
    advance(4.2s);
    EXPECT_EQ(cards(), "di5 spq he7");
}

TEST_F(AndarBaharPlus, AGameEndsEvenWithoutItsWinningCard) {
    openTable();
    // Once with no dealt card at all and once with a single one. Neither may keep the game from
    // asking for its result and clearing the table.
    for (const QJsonArray& dealt : {QJsonArray{}, QJsonArray{QJsonObject{{"card", "HE1"}}}}) {
        nextRound();
        tap("bet a");
        sendStatus({{"game_cards", dealt}}, {{"status", "1"}, {"main_card", "SP2"}});
        advance(9s);
        EXPECT_EQ(lastRequest(resultPath).field("game_id"), game.round().id);
        EXPECT_EQ(coinsOnTable(), 0);
    }
}

TEST_F(AndarBaharPlus, TheRingEmptiesAndBlinksThroughTheLastSeconds) {
    openTable();
    const RingPicture& ring = item<RingPicture>("ring");
    // The fill is the seconds over 15, never above 1: 20 gives a full ring and 3 gives 0.2.
    sendTimer("20");
    EXPECT_EQ(ring.fillAmount(), 1);
    sendTimer("3");
    // Not a number, so both the text and the fill keep the 3.
    sendTimer("soon");
    EXPECT_EQ(text("timer"), "3");
    EXPECT_DOUBLE_EQ(ring.fillAmount(), 0.2);
    // Red at once, white after 0.55 s and red again after 1.1 s.
    for (const QColor colour : {Qt::red, Qt::white}) {
        EXPECT_EQ(ring.color(), colour);
        advance(0.55s);
    }
    EXPECT_EQ(ring.color(), Qt::red);
    sendTimer("12");
    advance(1s);
    EXPECT_EQ(ring.color(), Qt::white);
}

TEST_F(AndarBaharPlus, JoinedDuringAResultItWaitsAndAfterACutItRecovers) {
    game.fixNextOutcome(andarWins);
    // Betting is closed before the scene opens, so the player enters a game that can no longer be
    // joined.
    game.closeBetting();
    openScene("AndarBaharPlus");
    advance(4.2s);
    EXPECT_EQ(cards(), "sp9 he8 clk");
    EXPECT_TRUE(shown("waiting"));

    advance(7s);
    server.sockets.cutConnections();
    advance(3s);
    // After the cut the timer has to agree with the server again, not just run on from its old
    // value.
    EXPECT_EQ(text("timer"), QString::number(game.secondsLeft()));
    EXPECT_FALSE(shown("waiting"));
    tap("bet j");
    EXPECT_EQ(lastRequest(betPath).field("amount"), "10");
}

TEST_F(AndarBaharPlus, AToggleThatIsOnMutes) {
    audio = AudioDevice::Output::Loopback;
    openTable();
    // The toggle works in reverse: it is off while music may play, the first tap turns it on and
    // stops the song, and the next one brings the song back.
    EXPECT_FALSE(item<Toggle>("music").isOn());
    tap("music");
    tap("sound");
    EXPECT_EQ(Configuration::GetMusic() + Configuration::GetSound(), "");
    EXPECT_THAT(AudioManager::_instance().playing(), Not(Contains("background.mp3")));
    tap("music");
    EXPECT_TRUE(Configuration::isMusicOn());
    EXPECT_THAT(AudioManager::_instance().playing(), Contains("background.mp3"));
}

TEST_F(AndarBaharPlus, CanBeLeftAtAnyMoment) {
    leaveAtEveryMoment("bet k", 10s);
}

} // namespace
