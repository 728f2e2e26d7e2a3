#include "engine/ui/button.h"
#include "sandbox/tables/roulette.h"
#include "tests/support/lobby_test.h"

namespace {

class ScreenBursts;

/// A control whose tap changes the screen, the way to it, and what the player then sees.
struct ScreenControl {
    const char* name;
    std::function<void(ScreenBursts&)> reach;
    QString button;
    QString scene;
    /// The pop-ups left on screen, by their titles.
    QStringList popUps;
    /// An object that the change shows.
    QString shows;
    /// How many requests the burst sends on each path that it may send on.
    std::map<QString, std::size_t> sends = {};
    /// Anything else to check, such as where a bet went.
    std::function<void(ScreenBursts&)> check = {};
};

void PrintTo(const ScreenControl& control, std::ostream* out) {
    *out << control.name;
}

class ScreenBursts : public LobbyTest, public testing::WithParamInterface<ScreenControl> {
public:
    using LobbyTest::requests;
    using LobbyTest::tap;
    using LobbyTest::tapAndWait;

    /// Sits down at a table from the lobby, and waits for its clock.
    void sitDown(const QString& table) {
        openLobby();
        tap(table);
        waitForScene(table);
        advanceUntil([&] { return !text("timer").isEmpty(); });
    }
};

const QString rouletteBetPath = "//api/Roulette/place_bet";

void reachTheWaysToPay(ScreenBursts& app) {
    app.tap("Add Cash");
    app.tap("plan 500");
    app.tapAndWait("Pay Now");
}

const ScreenControl controls[] = {
    {"SignUp",
     [](ScreenBursts& app) {
         app.launch();
         app.waitForScene("LoginRegister");
     },
     "Sign Up",
     "LoginRegister",
     {},
     "sign-up panel",
     {{"/api/User/send_otp", 0}}},
    {"BackInAddCash",
     [](ScreenBursts& app) { app.tap("Add Cash"); },
     "back",
     "HomePage",
     {},
     "History",
     {},
     [](ScreenBursts& app) { EXPECT_FALSE(app.shown("Choose Amount")) << "Add Cash is still open"; }},
    {"BackInRoulette", [](ScreenBursts& app) { app.sitDown("Roulette"); }, "exit", "HomePage", {}, "History"},
    {"BackInThreeWheel",
     [](ScreenBursts& app) { app.sitDown("ThreeWheel"); },
     "exit",
     "HomePage",
     {},
     "History"},
    {"FirstRouletteBet",
     [](ScreenBursts& app) { app.sitDown("Roulette"); },
     "bet 1",
     "Roulette",
     {},
     "bet 1",
     {{rouletteBetPath, 1}},
     [](ScreenBursts& app) {
         for (const sandbox::Request& bet : app.requests(rouletteBetPath))
             EXPECT_EQ(bet.field("bet"), "1") << "a bet went on a number that was not tapped";
     }},
    {"NewTicket",
     [](ScreenBursts& app) { app.tap("Support"); },
     "New Ticket",
     "HomePage",
     {"Support"},
     "description",
     {{"/api/User/createTicket", 0}}},
    {"CloseMyDeposits",
     [](ScreenBursts& app) {
         reachTheWaysToPay(app);
         app.tapAndWait("USDT");
         app.tapAndWait("My Deposits");
     },
     "close",
     "HomePage",
     {"Deposit USDT"},
     "My Deposits"},
    // The page asks twice as it is first shown, as it does for one tap.
    {"History", {}, "History", "HomePage", {}, "Aviator", {{"/api/User/aviator_myHistory", 2}}},
    {"Purchases",
     [](ScreenBursts& app) { app.tap("Add Cash"); },
     "Purchases",
     "HomePage",
     {},
     "purchases",
     {{"/api/User/purchase_history", 1}}},
    {"MyRequests",
     [](ScreenBursts& app) { app.tapAndWait("Withdraw"); },
     "My Requests",
     "HomePage",
     {"Withdraw"},
     "withdrawals",
     {{"/api/User/withdrawal_log", 1}}},
};

TEST_P(ScreenBursts, ThreeTapsATenthOfASecondApartChangeTheScreenOnceAndPressNothingOnIt) {
    const ScreenControl& control = GetParam();
    // Every screen but the login screen is reached from the lobby.
    if (control.scene != "LoginRegister")
        openLobby();
    if (control.reach)
        control.reach(*this);
    std::map<QString, std::size_t> before;
    for (const auto& [path, count] : control.sends)
        before[path] = requests(path).size();
    const QStringList urls = phone.openedUrls + phone.viewedUrls;

    tapInABurst(control.button);
    advance(1s);

    EXPECT_EQ(scene(), control.scene);
    EXPECT_EQ(shownPopUps(), control.popUps);
    EXPECT_TRUE(shown(control.shows)) << control.shows.toStdString();
    EXPECT_EQ(pressedButtons(), QStringList());
    EXPECT_EQ(toast(), "");
    EXPECT_EQ(phone.openedUrls + phone.viewedUrls, urls) << "another app was launched";
    for (const auto& [path, count] : control.sends)
        EXPECT_THAT(requests(path), SizeIs(before[path] + count)) << path.toStdString();
    if (control.check)
        control.check(*this);
    EXPECT_FALSE(logged("Step failed"));
}

INSTANTIATE_TEST_SUITE_P(EveryChangeOfScreen, ScreenBursts, testing::ValuesIn(controls),
                         [](const testing::TestParamInfo<ScreenControl>& info) { return info.param.name; });

} // namespace
