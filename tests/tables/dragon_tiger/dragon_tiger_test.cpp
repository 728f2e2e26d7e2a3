/*
 * Plays the Dragon Tiger table against the sandbox server and follows stakes, coins, wallet and
 * cards through betting, reveal and payout. A bet throws its coin at once, but its stake counts
 * only when the server accepts it, so many tests hold a reply and change something before letting
 * it go. Statuses sent by hand stand in for repeated, broken or unusual server messages. The rest
 * covers statistics, bot seats, reconnecting and leaving.
 */
#include "engine/ui/slider.h"
#include "sandbox/tables/dragon_tiger.h"
#include "tests/tables/table_test.h"

namespace {

const QString betPath = "/api/DragonTiger/place_bet";
const QString resultPath = "/api/DragonTiger/get_result";
// Dragon's card comes first, then Tiger's, and the higher rank wins: a king beats a 7, a 2 loses
// to a queen, and two tens tie.
const QString dragonWins = "SPK HE7";
const QString tigerWins = "CL2 DIQ";
const QString tie = "HE10 CL10";

class DragonTiger : public TableTest<sandbox::DragonTiger> {
protected:
    DragonTiger() : TableTest("DragonTiger", "dragon_tiger") {}

    // In the order Dragon, Tiger, Tie, which the expected lists below rely on.
    QStringList stakes() { return {text("my Dragon stake"), text("my Tiger stake"), text("my Tie stake")}; }

    // The values of the chips that can be tapped, from small to large.
    QList<int> enabledChips() {
        QList<int> values;
        for (const int value : {10, 50, 100, 500, 1000, 5000}) {
            if (item<Button>("chip " + QString::number(value)).interactable())
                values << value;
        }
        return values;
    }

    // Sends one past game for each character: 0 for Dragon, 1 for Tiger, 2 for a tie. Other
    // characters go out unchanged.
    void sendHistory(const QString& outcomes) {
        QJsonArray games;
        for (const QChar outcome : outcomes)
            games.append(QJsonObject{{"winning", QString(outcome)}});
        sendStatus({{"last_winning", games}});
    }
};

TEST_F(DragonTiger, FromTheLobbyAWinALossAndNoBetLeaveTheServersBalance) {
    startWith(1000);
    for (const QString& cards : {dragonWins, tigerWins, tie})
        game.fixNextOutcome(cards);
    enterFromLobby();
    EXPECT_EQ(text("player name"), "Asha Rao");
    const auto playOut = [this](const QString& winner, const QString& expectedToast, const QString& wallet) {
        advanceUntil([&] { return shown(winner + " wins"); });
        advance(0.3s);
        snapshot("dragon-tiger-" + winner.toLower() + "-wins");
        advance(2.5s);
        EXPECT_EQ(toast(), expectedToast);
        if (!expectedToast.isEmpty())
            expectTheToastToCoverNone({"Dragon card", "Tiger card", "my seat", "wallet", winner + " wins"});
        // The second look, 2 s later, makes sure that no other toast has taken the place of the
        // first.
        advance(2s);
        EXPECT_EQ(toast(), expectedToast);
        EXPECT_EQ(coinsOnTable(), 0);
        EXPECT_EQ(text("wallet"), wallet);
        EXPECT_EQ(serverWallet(), wallet);
        advanceUntil([this] { return shown("place bets"); });
        EXPECT_THAT(stakes(), ElementsAre("0", "0", "0"));
        EXPECT_FALSE(shown(winner + " wins"));
    };

    tap("chip 100");
    tap("Dragon");
    advance(9s);
    snapshot("dragon-tiger-betting");
    // 1000 less the stake of 100 is 900, and Dragon pays twice the stake: 900 + 200 = 1100.
    playOut("Dragon", "congratulation!! You Won 200", "1100.00");
    tap("chip 50");
    tap("Dragon");
    tap("Tie");
    // Chip 50 lies on both Dragon and Tie, and Tiger wins, so both are lost: 1100 - 100 = 1000.
    playOut("Tiger", "Better Luck Next Time, You Lost 100", "1000.00");
    playOut("Tie", "", "1000.00");
    // The latest game comes first.
    EXPECT_THAT(faces("past outcome").first(3), ElementsAre("bead_tie", "bead_tiger", "bead_dragon"));
    EXPECT_FALSE(logged("Step failed"));
}

TEST_F(DragonTiger, TheResultKeepsItsTimes) {
    openTable();
    advance(0.5s);
    snapshot("dragon-tiger-place-bets");
    advance(9s);
    // The bet's reply comes after betting has closed, and still counts in the payout.
    server.web.hold(betPath);
    tap("Tiger");
    // The steps below add up from here: stop banner at 2 s, cards open by 3 s, winner and glow at
    // 3.2 s, glow gone at 3.6 s.
    decide(tigerWins);
    server.web.release(betPath);
    EXPECT_EQ(toast(), "winning: 1 , Game Id: " + game.round().id);
    EXPECT_THAT(enabledChips(), IsEmpty());
    // Betting is closed by now, so the count of requests stays at the one bet sent before.
    tap("Tiger");
    EXPECT_THAT(requests(betPath), SizeIs(1));

    advance(2s);
    EXPECT_TRUE(shown("stop bets"));
    snapshot("dragon-tiger-stop");
    advance(0.2s);
    EXPECT_EQ(text("timer"), "0");
    EXPECT_EQ(face("Dragon card"), "back");
    advance(0.8s);
    EXPECT_EQ(face("Dragon card") + face("Tiger card"), "cl2diq");
    EXPECT_FALSE(shown("Tiger wins"));
    advance(0.2s);
    EXPECT_TRUE(shown("Tiger wins") && shown("Tiger glow") && !shown("Dragon glow"));
    advance(0.4s);
    EXPECT_FALSE(shown("Tiger glow"));

    // This reaches 5.5 s and the next step 5.7 s, so the result must be asked for between the two.
    advance(1.9s);
    EXPECT_THAT(requests(resultPath), IsEmpty());
    const int coins = coinsOnTable();
    advance(0.2s);
    EXPECT_THAT(lastRequest(resultPath).fieldNames(), ElementsAre("user_id", "token", "game_id"));
    // Half of the coins, rounded down, have gone by now: of 21, 10 are gone and 11 are still to be
    // swept.
    const int swept = coins - coins / 2;
    EXPECT_EQ(coinsOnTable(), swept);
    EXPECT_THAT(server.sockets.received(), SizeIs(1));
    advance(1.3s);
    EXPECT_THAT(server.sockets.received(), SizeIs(2));
    EXPECT_EQ(face("Tiger card"), "back");
    EXPECT_FALSE(shown("Tiger wins"));
    EXPECT_EQ(coinsOn(item("my seat")), 10);
    snapshot("dragon-tiger-payout");
    advance(1s);
    // One wallet request for each coin that was still to be swept.
    EXPECT_THAT(requests("/api/User/wallet"), SizeIs(swept));
}

TEST_F(DragonTiger, ALateReplyCountsWithTheSideAndAmountThatWereSent) {
    openTable();
    const int crowdsShare = text("Dragon total").toInt();
    // Both bets wait here while chip and side change. Were the first reply counted with what is
    // chosen when it arrives, Dragon would get 500 in place of 50.
    server.web.hold(betPath);
    tap("chip 50");
    tap("Dragon");
    tap("chip 500");
    tap("Tiger");
    server.web.release(betPath);
    settle();
    EXPECT_THAT(stakes(), ElementsAre("50", "500", "0"));
    // The total on a side is the crowd's share plus the player's own stake.
    EXPECT_EQ(text("Dragon total").toInt(), crowdsShare + 50);
    EXPECT_THAT(lastRequest(betPath).fieldNames(),
                ElementsAre("user_id", "token", "game_id", "bet", "amount"));

    // Another status of the same game must not wipe the stakes.
    sendStatus({});
    EXPECT_THAT(stakes(), ElementsAre("50", "500", "0"));
    server.web.hold(betPath);
    tap("Tie");
    // The game changes while the bet on Tie waits, so its reply comes too late to count in the new
    // one.
    nextRound();
    server.web.release(betPath);
    settle();
    EXPECT_THAT(stakes(), ElementsAre("0", "0", "0"));
}

TEST_F(DragonTiger, AnOvertakenReplyDoesNotRaiseTheBalance) {
    openTable();
    expectTheLaterBalanceAfterOvertaking("Dragon");
}

TEST_F(DragonTiger, EachKindOfBetReplyLeavesItsOwnMarks) {
    // A scripted reply to one bet of 10 on Dragon, and what the table must show afterwards.
    struct Case {
        sandbox::Response reply;
        int coinsLeft;
        QString wallet;
        QString stake;
        QString toast;
    };
    // Codes 406 and 411 take the coin back, and the wallet sent with 406 is ignored. A dropped
    // reply leaves the coin. Code 201 updates the wallet but adds no stake; 200 adds the stake,
    // and a wallet that is not a number changes nothing. The order matters, as the 900.50 of the
    // fourth case still stands in the fifth.
    const Case cases[] = {
        {{.body = R"({"code":406,"message":"Too late","wallet":"1"})"}, 0, "1000.00", "0", "Too late"},
        {{.body = R"({"code":411,"message":"Signed out"})"}, 0, "1000.00", "0", ""},
        {sandbox::Response::drop(), 1, "1000.00", "0", ""},
        {{.body = R"({"code":201,"message":"Noted","wallet":"900.5"})"}, 1, "900.50", "0", ""},
        {{.body = R"({"code":200,"message":"Placed","wallet":"n/a"})"}, 1, "900.50", "10", ""},
    };
    startWith(1000);
    openTable();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reply.body.toStdString());
        advance(3.5s); // the last case's toast has gone
        // Counted after the pause, so that the differences below hold only what this tap changes.
        const int before = coinsOnTable();
        const int beforeOnDragon = coinsOn(item("Dragon coins"));
        server.web.script(betPath, each.reply);
        tap("Dragon");
        EXPECT_EQ(coinsOnTable() - before, each.coinsLeft);
        EXPECT_EQ(coinsOn(item("Dragon coins")) - beforeOnDragon, each.coinsLeft);
        EXPECT_EQ(text("wallet"), each.wallet);
        EXPECT_EQ(text("my Dragon stake"), each.stake);
        EXPECT_EQ(toast(), each.toast);
    }
    EXPECT_THAT(requests(betPath), SizeIs(std::size(cases)));
}

TEST_F(DragonTiger, TheChoiceDropsToWhatTheWalletCovers) {
    startWith(750);
    openTable();
    // 750 covers chips up to 500, so 1000 and 5000 are disabled.
    EXPECT_THAT(enabledChips(), ElementsAre(10, 50, 100, 500));
    tap("chip 500");
    EXPECT_TRUE(shown("sparkle 500"));
    // A second tap puts the marker out but keeps the choice, as the first bet below still sends
    // 500.
    tap("chip 500");
    EXPECT_FALSE(shown("sparkle 500"));

    // The last bet takes the whole balance.
    for (const char* amount : {"500", "100", "100", "50"}) {
        // Before each bet the choice falls to the largest chip that is covered: 750 allows 500,
        // the 250 left allows 100, 150 allows 100 again, and the last 50 allows 50.
        tap("Tie");
        EXPECT_EQ(lastRequest(betPath).field("amount"), amount);
    }
    EXPECT_EQ(text("wallet"), "0.00");
    EXPECT_THAT(stakes(), ElementsAre("0", "0", "750"));
    tap("Tie");
    // The two refusals differ only in their capital letter: this one comes with the choice left by
    // the last bet, the other after chip 10 is tapped. Neither sends a request.
    EXPECT_EQ(toast(), "Insufficient balance");
    tap("chip 10");
    tap("Tie");
    EXPECT_EQ(toast(), "Insufficient Balance");
    EXPECT_THAT(requests(betPath), SizeIs(4));
}

TEST_F(DragonTiger, AResultRunsOnceAndKeepsItsGameWhenTheNextOneOpens) {
    openTable();
    tap("Dragon");
    advance(1s);
    const QString id = game.round().id;
    decide(dragonWins);
    sendStatus({});
    // A status of 0 between two decided ones looks as if the game had opened again, yet the result
    // must still run only once.
    sendStatus({}, {{"status", "0"}});
    sendStatus({});
    advance(1s);
    nextRound();
    tap("Tiger");

    // Makes 3.5 s since the decision, when the old game's winner is on show although the next game
    // is open.
    advance(2.5s);
    EXPECT_EQ(face("Dragon card"), "spk");
    EXPECT_TRUE(shown("Dragon wins"));
    advance(3.5s);
    // The 10 on Dragon is paid twice over. The 10 on Tiger belongs to the new game and stays as
    // its stake.
    EXPECT_EQ(toast(), "congratulation!! You Won 20");
    EXPECT_GT(coinsOn(item("my seat")), 0);
    advance(3s);
    ASSERT_THAT(requests(resultPath), SizeIs(1));
    EXPECT_EQ(lastRequest(resultPath).field("game_id"), id);
    EXPECT_THAT(stakes(), ElementsAre("0", "10", "0"));
}

TEST_F(DragonTiger, AMissingFaceLeavesOnlyItsOwnCardCovered) {
    openTable();
    // No card face matches XX1, so Dragon's card stays covered while Tiger's still turns.
    const QJsonArray cards{QJsonObject{{"card", "XX1"}}, QJsonObject{{"card", "HE7"}}};
    sendStatus({{"game_cards", cards}}, {{"status", "1"}, {"winning", "1"}});
    advance(3s);
    EXPECT_EQ(face("Dragon card"), "back");
    EXPECT_EQ(face("Tiger card"), "he7");
}

TEST_F(DragonTiger, TakesNoBetWithoutAnOpenStatus) {
    // With the server paused the table has no status yet, so neither a timer event nor a tap may
    // have an effect.
    game.pause();
    openTable();
    snapshot("dragon-tiger-connecting");
    sendTimer("9");
    EXPECT_NE(text("timer"), "9");
    tap("Dragon");

    nextRound();
    // Cut off inside a key, so it cannot be read as JSON and must not open betting.
    game.sendStatus("{\"game_da");
    settle();
    tap("Dragon");

    // Status 2 opens no betting and starts no result. The 8 s that follow reach well past the 5.7
    // s by which a decided game has asked for its result.
    sendStatus({}, {{"status", "2"}});
    advance(1s);
    const int coins = coinsOnTable();
    tap("Dragon");
    advance(8s);
    EXPECT_EQ(coinsOnTable(), coins);
    EXPECT_THAT(requests(betPath), IsEmpty());
    EXPECT_THAT(requests(resultPath), IsEmpty());
}

TEST_F(DragonTiger, StatisticsAreSharesOfTheOutcomesCounted) {
    // The x counts for nothing, so the first history has 10 + 9 + 6 = 25 games, and 10 of 25 are
    // 40%. No games at all must give 0% and not a division by zero. In the third, single precision
    // gives 33.333332 for a third, and 100 less two of these leaves 33.333336.
    const std::pair<QString, QStringList> cases[] = {
        {QString(10, u'0') + QString(9, u'1') + "x222222", {"10", "9", "6", "40%", "36%", "24%"}},
        {"", {"0", "0", "0", "0%", "0%", "0%"}},
        // Tiger's is the rest of 100.
        {"012", {"1", "1", "1", "33.333332%", "33.333336%", "33.333332%"}},
        {"0012", {"2", "1", "1", "50%", "25%", "25%"}},
    };
    const auto figures = [this] {
        return QStringList{text("Dragon count"), text("Tiger count"), text("Tie count"),
                           text("Dragon share"), text("Tiger share"), text("Tie share")};
    };
    game.pause();
    openTable();
    tap("statistics");
    EXPECT_EQ(figures(), QStringList({"0", "0", "0", "0%", "0%", "0%"})) << "before the first status";
    EXPECT_FALSE(logged("Step failed"));
    tap("close");

    sendHistory("0012");
    tap("statistics");
    snapshot("dragon-tiger-statistics");
    for (const auto& [history, expected] : cases) {
        // Closes the pop-up left open by the step before, so that each history is shown by a fresh
        // one.
        tap("close");
        sendHistory(history);
        tap("statistics");
        EXPECT_EQ(figures(), expected);
    }
    // The pop-up still shows the last history, 0012. Tie's bar stands at 75 and not at its own
    // share of 25, since Dragon's 50 and Tiger's 25 come before it.
    EXPECT_EQ(item<Slider>("Dragon bar").value(), 50);
    EXPECT_EQ(item<Slider>("Tie bar").value(), 75);
}

TEST_F(DragonTiger, SeatsFillInOrderUntilAnAvatarFails) {
    openTable();
    EXPECT_FALSE(item<Picture>("bot picture").isEmpty());
    const auto bot = [](const char* name, const char* coin, const char* avatar) {
        return QJsonObject{{"name", name}, {"coin", coin}, {"avatar", avatar}};
    };
    // A's coin is not a number and gives 0.00. B's balance is set although its avatar cannot be
    // loaded, but the filling ends there, so C never replaces the name in the third seat.
    sendStatus(
        {{"bot_user", QJsonArray{bot("A", "many", ""), bot("B", "7.5", "gone.png"), bot("C", "1", "")}}});
    const auto seatText = [this](const char* name, int seat) {
        return items(name).at(seat)->property("text");
    };
    EXPECT_EQ(seatText("bot balance", 0), "0.00");
    EXPECT_EQ(seatText("bot balance", 1), "7.50");
    EXPECT_EQ(seatText("bot name", 2), "Kabir");
}

TEST_F(DragonTiger, RecoversFromACutConnectionAndStoresItsToggles) {
    openScene("DragonTiger");
    server.sockets.cutConnections();
    advance(2.5s);
    EXPECT_EQ(text("timer"), QString::number(game.secondsLeft()));
    // One message for each connection, the first and the one made after the cut.
    EXPECT_THAT(server.sockets.received(), SizeIs(2));

    tap("music");
    tap("sound");
    EXPECT_EQ(Configuration::GetMusic() + Configuration::GetSound(), "");
    // Sound is tapped twice and music once, so only sound is on again at the end.
    tap("sound");
    EXPECT_TRUE(Configuration::isSoundOn());
}

TEST_F(DragonTiger, CanBeLeftAtAnyMoment) {
    leaveAtEveryMoment("Dragon", 8.5s);
}

} // namespace
