#include "engine/ui/toast.h"
#include "foundation/ui/pop_up_util.h"
#include "tests/support/live_tables.h"
#include "tests/support/lobby_test.h"

namespace {

class StaysLive;

/// A moment at which the screen must take a tap at once, and the tap that shows it.
struct LiveMoment {
    std::string name;
    /// Brings the screen to that moment.
    std::function<void(StaysLive&)> reach;
    /// Taps at once, and checks that the tap acted.
    std::function<void(StaysLive&)> tapAndCheck;
};

void PrintTo(const LiveMoment& moment, std::ostream* out) {
    *out << moment.name;
}

class StaysLive : public LobbyTest,
                  public testing::WithParamInterface<std::tuple<LiveMoment, AppDriver::Pointer>> {
public:
    using LobbyTest::openLobby;
    using LobbyTest::tap;
};

/// Opens a control's pop-up or page, and waits until a player has seen it at rest for a moment.
std::function<void(StaysLive&)> openedAndAtRest(const QString& control, Seconds showing) {
    constexpr Seconds aMomentAtRest = 0.35s;
    return [=](StaysLive& app) {
        app.openLobby();
        app.tap(control);
        app.advance(showing + aMomentAtRest);
    };
}

/// A second bet, tapped at once at a moment that `during` brings about after a first one.
LiveMoment betAt(const LiveTableScene& table, const std::string& moment,
                 const std::function<void(StaysLive&)>& during) {
    return {moment + "At" + table.scene.toStdString(),
            [=](StaysLive& app) {
                app.openLobby();
                app.tap(table.scene);
                app.waitForScene(table.scene);
                table.bet(app);
                // The roulette board zooms in at the first bet.
                app.waitForInput(AppDriver::centreOf(app.item(table.area)));
                during(app);
            },
            [=](StaysLive& app) {
                // The three-wheel game sends its bets as one list when betting closes.
                const auto stakes = [&] {
                    return table.scene == "ThreeWheel" ? app.text("total")
                                                       : QString::number(app.requests(table.betPath).size());
                };
                const QString before = stakes();
                app.tapAtOnce(table.area);
                EXPECT_NE(stakes(), before) << "no stake";
            }};
}

/// A tab of a list, tapped and then left for another at once, as a quick player does.
LiveMoment anotherTabJustAfter(const std::string& name, const QString& screen, const QString& tab,
                               Seconds after, const QString& other,
                               const std::function<void(StaysLive&)>& check) {
    const auto ms = std::to_string(std::chrono::round<std::chrono::milliseconds>(after).count());
    return {name + ms + "ms",
            [=](StaysLive& app) {
                app.openLobby();
                app.tap(screen);
                app.tap(tab);
                app.advance(after);
            },
            [=](StaysLive& app) {
                app.tapAtOnce(other);
                check(app);
            }};
}

std::vector<LiveMoment> moments() {
    std::vector<LiveMoment> all{
        {"ASecondControlOnAPopUp", openedAndAtRest("Withdraw", PopUpUtil::growTime),
         [](StaysLive& app) {
             app.tapAtOnce("My Requests");
             app.step();
             EXPECT_TRUE(app.shown("withdrawals"));
         }},
        {"ASecondControlOnAPage", openedAndAtRest("Add Cash", 0s),
         [](StaysLive& app) {
             app.tapAtOnce("Purchases");
             app.step();
             EXPECT_TRUE(app.shown("purchases"));
         }},
    };
    for (const Seconds after : {0.1s, 0.15s}) {
        all.push_back(anotherTabJustAfter(
            "AnotherGameKind", "History", "dragon_tiger", after, "roulette", [](StaysLive& app) {
                EXPECT_EQ(app.text("game title"), "Roulette");
                EXPECT_FLOAT_EQ(app.item<Node>("roulette").uniformScale(), 1.05F);
                EXPECT_THAT(app.requests("/api/User/wallet_history_roulette"), SizeIs(1));
            }));
        all.push_back(anotherTabJustAfter("ChooseAmount", "Add Cash", "Purchases", after, "Choose Amount",
                                          [](StaysLive& app) {
                                              EXPECT_TRUE(app.shown("plan 500"));
                                              EXPECT_FALSE(app.shown("purchases"));
                                          }));
        all.push_back(anotherTabJustAfter("NewWithdrawal", "Withdraw", "My Requests", after, "New Withdrawal",
                                          [](StaysLive& app) {
                                              EXPECT_TRUE(app.shown("custom amount"));
                                              EXPECT_FALSE(app.shown("withdrawals"));
                                          }));
    }
    for (const LiveTableScene& table : liveTables()) {
        // What taps pass through, or what only changes a figure or a text, holds nothing.
        all.push_back(betAt(table, "AToast", [](StaysLive& app) {
            Toast::instance().show("Good luck", 3s);
            app.advance(0.1s);
        }));
        all.push_back(betAt(table, "TheCountdown", [](StaysLive& app) {
            const QString shown = app.text("timer");
            app.advanceUntil([&] { return app.text("timer") != shown; });
        }));
        // The first bet's reply has just brought the wallet that the table shows.
        all.push_back(betAt(table, "TheWalletsRefresh", [](StaysLive&) {}));
    }
    return all;
}

TEST_P(StaysLive, ATapAtOnceActs) {
    const auto& [moment, by] = GetParam();
    pointer = by;
    moment.reach(*this);
    moment.tapAndCheck(*this);
    EXPECT_FALSE(logged("Step failed"));
}

std::string nameOf(const testing::TestParamInfo<std::tuple<LiveMoment, AppDriver::Pointer>>& info) {
    const auto& [moment, by] = info.param;
    return moment.name + pointerName(by);
}

INSTANTIATE_TEST_SUITE_P(WhereNothingCoversOrMoves, StaysLive,
                         testing::Combine(testing::ValuesIn(moments()), testing::ValuesIn(bothPointers)),
                         nameOf);

} // namespace
