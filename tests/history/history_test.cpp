#include "tests/support/lobby_test.h"

#include "engine/ui/button.h"
#include "history/game_history.h"
#include "history/game_kinds.h"

using testing::_;

namespace {

class History : public LobbyTest {
protected:
    void openHistory() {
        openLobby();
        tapAndWait("History");
    }
};

TEST_F(History, EveryKindReadsItsOwnPathAndKeys) {
    openHistory();
    snapshot("history");
    for (const QString game : {"Dragon Tiger", "Andar Bahar Plus", "Roulette"}) {
        server.books.placeBet(user(), game, "old", "0", sandbox::rupees(200));
        server.books.settle(game, "old", "0",
                            [](const QString&, sandbox::Paise) { return sandbox::rupees(392); });
    }

    ASSERT_THAT(gameKinds(), SizeIs(20));
    for (const GameKind& kind : gameKinds()) {
        SCOPED_TRACE(kind.key);
        item<Button>(kind.key).tap();
        settle();
        EXPECT_EQ(text("game title"), kind.title);
        const QStringList first = rows("bets").value(0);
        ASSERT_THAT(first, SizeIs(4));
        EXPECT_EQ(first[1].toDouble(), 200);
        EXPECT_THAT(first[2].toStdString(), testing::MatchesRegex(R"(392\.00 \([08]\.00\))"));
        EXPECT_EQ(shown("vertical note"), kind.key == QString("color_prediction_vertical"));
    }
}

TEST_F(History, AReplyForAnEarlierChoiceIsDropped) {
    server.web.hold("/api/User/aviator_myHistory");
    openHistory();
    tap("dragon_tiger");
    server.web.release("/api/User/aviator_myHistory");
    settle();
    EXPECT_EQ(text("game title"), "Dragon vs Tiger");
    EXPECT_THAT(rows("bets"), IsEmpty());
    EXPECT_TRUE(shown("no bets"));
    EXPECT_FLOAT_EQ(item<Button>("dragon_tiger").uniformScale(), 1.05F);
    snapshot("history-empty");
}

TEST_F(History, OddEntriesAreListedAndARefusalShowsNoData) {
    openHistory();
    reply("/api/User/wallet_history_roulette",
          R"({"code":200,"GameLog":[{},{"amount":5,"added_date":"2024-03-05 00:15:00"}]})");
    tap("roulette");
    EXPECT_THAT(rows("bets"), ElementsAre(ElementsAre("1", "", " ()", ""),
                                          ElementsAre("2", "5", _, "05-Mar-24\n12:15 AM")));
    for (const QByteArray refusedOrEmpty : {R"({"code":406,"GameLog":[{}]})", R"({"code":200})"}) {
        reply("/api/User/wallet_history_roulette", refusedOrEmpty);
        tap("roulette");
        EXPECT_THAT(rows("bets"), IsEmpty());
        EXPECT_TRUE(shown("no bets"));
    }
}

TEST_F(History, OnlyGamesThatAreSwitchedOnHaveButtons) {
    reply("/api/user/game_on_off",
          R"({"code":200,"game_setting":{"dragon_tiger":"1","roulette":"1 ","poker":true,"aviator":"1"}})");
    openHistory();
    QStringList keys;
    for (const GameKind& kind : gameKinds()) {
        if (shown(kind.key))
            keys << kind.key;
    }
    EXPECT_THAT(keys, ElementsAre("dragon_tiger", "andar_bahar_plus"));
}

} // namespace
