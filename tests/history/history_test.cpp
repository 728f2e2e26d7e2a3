/*
 * Opens the history screen from the lobby and checks which list it asks for, and what it shows for
 * each kind of game. A test scripts or withholds the server's reply, taps a kind's button, and
 * reads the rows, the title and the "no bets" note. Withheld replies are used to change the choice
 * while a list is still on its way, because the screen must then show the latest choice and not
 * whatever arrives last.
 */
#include "tests/support/lobby_test.h"

#include "engine/ui/button.h"
#include "history/game_history.h"
#include "history/game_kinds.h"

#include <QJsonArray>
#include <QJsonDocument>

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
    // What the server sends for each kind, written out here on its own so that a path or a key that the
    // app mixes up shows: the title, the path, the list, the keys of the stake, the result and the
    // commission, and the header of the stake's column.
    struct Kind {
        QString key, title, path, list;
        std::array<QString, 3> fields;
        QString header = "Bet";
    };
    // The keys that most kinds share; those that differ spell theirs out below.
    const std::array<QString, 3> common{"amount", "user_amount", "comission_amount"};
    // The two colour prediction kinds share a path and a list, so their title and the vertical
    // note are what tell them apart. The spellings comission_amount and commission_amount are
    // different keys, and both are in use.
    const Kind kinds[] = {
        {"Aviator", "Aviator", "aviator_myHistory", "game_data", common},
        {"color_prediction", "Color Prediction", "wallet_history_color_prediction", "GameLog", common},
        {"color_prediction_vertical", "Color Prediction Vertical", "wallet_history_color_prediction",
         "GameLog", common},
        {"poker", "Poker", "poker_gamelog_history", "Pokerlog", common},
        {"jhandi_munda", "Jhandi Munda", "jhandiMunda_gamelog_history", "JhandiMundalog", common},
        {"red_vs_black", "Red & Black", "wallet_history_red_black", "GameLog", common},
        {"jackpot_teen_patti", "Jackpot Teen Patti", "wallet_history_jackpot", "GameLog", common},
        {"bacarate", "Baccarat", "wallet_history_baccarat", "GameLog", common},
        {"pool_rummy",
         "Pool Rummy",
         "wallet_history_rummy_pool",
         "GameLog",
         {"game_id", "user_amount", "commission_amount"},
         "Table ID"},
        {"deal_rummy",
         "Deal Rummy",
         "wallet_history_rummy_deal",
         "GameLog",
         {"game_id", "user_amount", "commission_amount"},
         "Table ID"},
        {"point_rummy",
         "Point Rummy",
         "rummy_gamelog_history",
         "RummyGameLog",
         {"game_id", "user_amount", "comission_amount"},
         "Game ID"},
        {"car_roulette", "Car Roulette", "wallet_history_car_roulette", "GameLog", common},
        {"animal_roulette", "Animal Roulette", "wallet_history_animal_roulette", "GameLog", common},
        {"seven_up_down", "Seven Up Down", "wallet_history_seven_up", "GameLog", common},
        {"dragon_tiger", "Dragon vs Tiger", "wallet_history_dragon", "GameLog", common},
        {"andar_bahar", "Andar Bahar", "wallet_history", "GameLog", common},
        {"andar_bahar_plus", "Andar Bahar Plus", "wallet_history_andar_bahar_plus", "GameLog", common},
        {"teen_patti",
         "Teen Patti",
         "teenpatti_gamelog_history",
         "TeenPattiGameLog",
         {"invest", "winning_amount", "admin_commission"}},
        {"roulette", "Roulette", "wallet_history_roulette", "GameLog", common},
        {"head_tails", "Head & Tail", "wallet_history_head_tail", "GameLog", common},
    };
    // An entry is given all of these, including both spellings of the commission, so that reading
    // a wrong key gives a wrong figure and not an empty one.
    const QStringList everyKey{
        "amount",           "game_id",           "invest",          "user_amount", "winning_amount",
        "comission_amount", "commission_amount", "admin_commission"};
    openHistory();
    snapshot("history");
    // A kind that the app gains without a row in this table fails here.
    ASSERT_THAT(gameKinds(), SizeIs(std::size(kinds)));
    for (int i = 0; i < std::ssize(kinds); ++i) {
        const Kind& kind = kinds[i];
        SCOPED_TRACE(kind.key.toStdString());
        // Every key has a figure of its own in every kind's entry, so that only the right one reads true.
        QJsonObject entry;
        // The kind sets the thousands and the key sets the last digit. Pool Rummy is at index 8,
        // so its game_id is 9001, its user_amount 9003 and its commission_amount 9006, and its row
        // reads 9001 and 9003 (9006).
        for (int k = 0; k < everyKey.size(); ++k)
            entry[everyKey[k]] = QString::number(1000 * (i + 1) + k);
        const auto figure = [&](const QString& key) { return entry[key].toString(); };
        reply("/api/User/" + kind.path,
              QJsonDocument(QJsonObject{{kind.list, QJsonArray{entry}}, {"code", 200}}).toJson());
        // The reply must be scripted before this tap, which sends the request.
        item<Button>(kind.key).tap();
        settle();
        EXPECT_EQ(text("game title"), kind.title);
        EXPECT_EQ(component<GameHistory>().bettext(), kind.header);
        // The entry has no date, so the last column is left open.
        EXPECT_THAT(rows("bets"), ElementsAre(ElementsAre(
                                      "1", figure(kind.fields[0]),
                                      figure(kind.fields[1]) + " (" + figure(kind.fields[2]) + ")", _)));
        EXPECT_EQ(shown("vertical note"), kind.key == "color_prediction_vertical");
    }

    // The live tables list the bets that were played on them.
    for (const QString game : {"Dragon Tiger", "Andar Bahar Plus", "Roulette"}) {
        // The books know a table by its own name, such as "Dragon Tiger", which is neither the
        // kind's key nor its title.
        server.books.placeBet(user(), game, "old", "0", sandbox::rupees(200));
        // The payout is fixed at 392 rupees whatever the player and the stake.
        server.books.settle(game, "old", "0",
                            [](const QString&, sandbox::Paise) { return sandbox::rupees(392); });
    }
    for (const QString key : {"dragon_tiger", "andar_bahar_plus", "roulette"}) {
        item<Button>(key).tap();
        settle();
        // The replies scripted above are used up, so these rows come from the sandbox's own books.
        EXPECT_THAT(rows("bets"), ElementsAre(ElementsAre("1", "200.00", "392.00 (0.00)", _)));
    }
}

TEST_F(History, ANewPlayerHasPlayedNothingOfAnyKind) {
    openHistory();
    // The kind that is selected when the screen opens.
    EXPECT_EQ(text("game title"), "Aviator");
    for (const GameKind& kind : gameKinds()) {
        SCOPED_TRACE(kind.key);
        item<Button>(kind.key).tap();
        settle();
        EXPECT_THAT(rows("bets"), IsEmpty());
        EXPECT_TRUE(shown("no bets"));
    }
}

TEST_F(History, AReplyForAnEarlierChoiceIsDropped) {
    // Withheld before the screen opens, so the first list is still on its way when another kind is
    // chosen.
    server.web.hold("/api/User/aviator_myHistory");
    openHistory();
    tap("dragon_tiger");
    server.web.release("/api/User/aviator_myHistory");
    settle();
    // The late Aviator reply must not bring its title back.
    EXPECT_EQ(text("game title"), "Dragon vs Tiger");
    EXPECT_THAT(rows("bets"), IsEmpty());
    EXPECT_TRUE(shown("no bets"));
    // The selected button is drawn slightly larger.
    EXPECT_FLOAT_EQ(item<Button>("dragon_tiger").uniformScale(), 1.05F);
    snapshot("history-empty");

    // While the next kind's list is on its way, nothing says that it is empty.
    server.web.hold("/api/User/wallet_history_roulette");
    tap("roulette");
    EXPECT_FALSE(shown("no bets"));
    server.web.release("/api/User/wallet_history_roulette");
    settle();
    EXPECT_TRUE(shown("no bets"));
}

TEST_F(History, ATapBackToAKindWhoseListIsOnItsWaySelectsItAndAsksNothingAgain) {
    const QString aviatorPath = "/api/User/aviator_myHistory";
    const QByteArray played =
        R"({"code":200,"game_data":[{"amount":"40","user_amount":"78","comission_amount":"2"}]})";
    // The screen asks twice for its first list.
    reply(aviatorPath, played);
    // A scripted reply answers one request, so it is queued once for each of the two.
    reply(aviatorPath, played);
    server.web.hold(aviatorPath);
    openHistory();
    // Counted after opening, so that a further request would show as a higher number below.
    const std::size_t asked = requests(aviatorPath).size();
    reply("/api/User/wallet_history_dragon",
          R"({"code":200,"GameLog":[{"amount":"10","user_amount":"0","comission_amount":"0"}]})");
    tap("dragon_tiger");
    // This list is not withheld, so it arrives at once and puts a row on the screen that the tap
    // back has to clear.
    EXPECT_THAT(rows("bets"), SizeIs(1));
    tap("Aviator");
    EXPECT_EQ(text("game title"), "Aviator");
    // The selected button grows to 1.05 with its picture opaque, while the one left behind shrinks
    // to 0.9 at half opacity.
    for (const auto& [key, scale, opacity] :
         {std::tuple("Aviator", 1.05F, 1.0), {"dragon_tiger", 0.9F, 0.5}}) {
        EXPECT_FLOAT_EQ(item<Button>(key).uniformScale(), scale) << key;
        EXPECT_DOUBLE_EQ(item<Button>(key).childItems().first()->opacity(), opacity) << key;
    }
    // The Dragon Tiger row is gone, and the note stays hidden because the Aviator list is not
    // known to be empty yet.
    EXPECT_THAT(rows("bets"), IsEmpty());
    EXPECT_FALSE(shown("no bets"));
    // The tap back waits for the request that is already under way.
    EXPECT_THAT(requests(aviatorPath), SizeIs(asked));

    server.web.release(aviatorPath);
    settle();
    EXPECT_EQ(text("game title"), "Aviator");
    // Although the kind was left and chosen again, the reply to the earlier request is accepted.
    EXPECT_THAT(rows("bets"), ElementsAre(ElementsAre("1", "40", "78 (2)", _)));
    EXPECT_FALSE(shown("no bets"));
}

TEST_F(History, OddEntriesAreListedAndARefusalShowsNoData) {
    openHistory();
    // The first entry has no fields at all, and the second gives its amount as a number where
    // other replies use text.
    reply("/api/User/wallet_history_roulette",
          R"({"code":200,"GameLog":[{},{"amount":5,"added_date":"2024-03-05 00:15:00"}]})");
    tap("roulette");
    // Missing fields become empty text, which leaves the bare brackets of the commission.
    EXPECT_THAT(rows("bets"), ElementsAre(ElementsAre("1", "", " ()", ""),
                                          ElementsAre("2", "5", _, "05-Mar-24\n12:15 AM")));
    // The refusal does carry an entry, so it is the code 406 that keeps the list empty. The other
    // reply succeeds but has no list.
    for (const QByteArray refusedOrEmpty : {R"({"code":406,"GameLog":[{}]})", R"({"code":200})"}) {
        reply("/api/User/wallet_history_roulette", refusedOrEmpty);
        tap("roulette");
        EXPECT_THAT(rows("bets"), IsEmpty());
        EXPECT_TRUE(shown("no bets"));
    }
}

TEST_F(History, OnlyGamesThatAreSwitchedOnHaveButtons) {
    // The text must be exactly "1": a trailing space or a JSON true does not switch a game on. The
    // name must match too, and "aviator" does not bring up the Aviator button.
    reply("/api/user/game_on_off",
          R"({"code":200,"game_setting":{"dragon_tiger":"1","roulette":"1 ","poker":true,"aviator":"1"}})");
    openHistory();
    QStringList keys;
    for (const GameKind& kind : gameKinds()) {
        if (shown(kind.key))
            keys << kind.key;
    }
    // Andar Bahar Plus has its button although the reply has no setting of that name.
    EXPECT_THAT(keys, ElementsAre("dragon_tiger", "andar_bahar_plus"));
}

} // namespace
