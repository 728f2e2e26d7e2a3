#include "engine/ui/button.h"
#include "sandbox/tables/roulette.h"
#include "tests/support/lobby_test.h"

namespace {

class ScreenBursts;

/// A control whose tap changes the screen, the way to it, and what the player then sees.
struct ScreenControl {
    const char* name;
    std::function<void(ScreenBursts&)> reach = {};
    QString button;
    /// An object that the change shows.
    QString shows;
    QString scene = "HomePage";
    /// The pop-ups left on screen, by their titles.
    QStringList popUps = {};
    /// How many requests the burst sends on each path that it may send on.
    std::map<QString, std::size_t> sends = {};
    /// Anything else to check, such as where a bet went.
    std::function<void(ScreenBursts&)> check = {};
    /// The bursts it is tapped with.
    std::vector<TapBurst> bursts = {TapBurst{}};
};

void PrintTo(const ScreenControl& control, std::ostream* out) {
    *out << control.name;
}

using ScreenBurst = std::tuple<ScreenControl, TapBurst, AppDriver::Pointer>;

class ScreenBursts : public LobbyTest, public testing::WithParamInterface<ScreenBurst> {
public:
    using LobbyTest::pickPicture;
    using LobbyTest::requests;
    using LobbyTest::tap;
    using LobbyTest::tapAndWait;
    using LobbyTest::type;

    /// The game tab of the lobby that is selected: the one whose marker is shown over it.
    QString selectedGameTab() {
        QStringList selected;
        for (const QString tab : {"All", "Rummy", "Quick", "Roulette", "Coin", "Slots"}) {
            if (items(tab + " tab").size() > 1)
                selected << tab;
        }
        return selected.join(", ");
    }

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

const std::vector<TapBurst> everyBurst = {TapBurst{}, fourQuickTaps, threeQuickTaps, twoQuickTaps};
const QString ticketPath = "/api/User/createTicket";
const QString draft = "My deposit has not come in";

/// Sits down at a table from the lobby, as the way to a control there.
std::function<void(ScreenBursts&)> sittingAt(const QString& table) {
    return [table](ScreenBursts& app) { app.sitDown(table); };
}

const ScreenControl controls[] = {
    {.name = "SignUp",
     .reach =
         [](ScreenBursts& app) {
             app.launch();
             app.waitForScene("LoginRegister");
         },
     .button = "Sign Up",
     .shows = "sign-up panel",
     .scene = "LoginRegister",
     .sends = {{"/api/User/send_otp", 0}}},
    {.name = "BackInAddCash",
     .reach = [](ScreenBursts& app) { app.tap("Add Cash"); },
     .button = "back",
     .shows = "History",
     .check = [](ScreenBursts& app) { EXPECT_FALSE(app.shown("Choose Amount")) << "Add Cash is still open"; },
     .bursts = {TapBurst{}, fourQuickTaps}},
    {.name = "BackInHistory",
     .reach = [](ScreenBursts& app) { app.tap("History"); },
     .button = "back",
     .shows = "History",
     .check = [](ScreenBursts& app) { EXPECT_FALSE(app.shown("Aviator")) << "the history is still open"; },
     .bursts = {fourQuickTaps}},
    // The welcome of a run's first visit to the lobby.
    {.name = "CloseTheWelcome",
     .reach =
         [](ScreenBursts& app) {
             app.launch();
             app.waitForScene("HomePage");
             app.advanceUntil([&] { return app.shown("welcome"); });
         },
     .button = "close",
     .shows = "History",
     .check = [](ScreenBursts& app) { EXPECT_EQ(app.selectedGameTab(), "All"); },
     .bursts = {fourQuickTaps}},
    {.name = "BackInRoulette", .reach = sittingAt("Roulette"), .button = "exit", .shows = "History"},
    {.name = "BackInThreeWheel", .reach = sittingAt("ThreeWheel"), .button = "exit", .shows = "History"},
    {.name = "FirstRouletteBet",
     .reach = sittingAt("Roulette"),
     .button = "bet 1",
     .shows = "bet 1",
     .scene = "Roulette",
     .sends = {{rouletteBetPath, 1}},
     .check =
         [](ScreenBursts& app) {
             for (const sandbox::Request& bet : app.requests(rouletteBetPath))
                 EXPECT_EQ(bet.field("bet"), "1") << "a bet went on a number that was not tapped";
         }},
    {.name = "NewTicket",
     .reach = [](ScreenBursts& app) { app.tap("Support"); },
     .button = "New Ticket",
     .shows = "description",
     .popUps = {"Support"},
     .sends = {{ticketPath, 0}},
     .bursts = everyBurst},
    // The form keeps what was written, and the screenshot, after Cancel: Send Ticket would send it.
    {.name = "NewTicketWithADraft",
     .reach =
         [](ScreenBursts& app) {
             app.tapAndWait("Support");
             app.tap("New Ticket");
             app.type("description", draft);
             app.pickPicture("Screenshot");
             app.tap("Cancel");
         },
     .button = "New Ticket",
     .shows = "description",
     .popUps = {"Support"},
     .sends = {{ticketPath, 0}},
     .check = [](ScreenBursts& app) { EXPECT_EQ(app.text("description"), draft); },
     .bursts = everyBurst},
    {.name = "CloseMyDeposits",
     .reach =
         [](ScreenBursts& app) {
             reachTheWaysToPay(app);
             app.tapAndWait("USDT");
             app.tapAndWait("My Deposits");
         },
     .button = "close",
     .shows = "My Deposits",
     .popUps = {"Deposit USDT"}},
    // The page asks twice as it is first shown, as it does for one tap.
    {.name = "History",
     .button = "History",
     .shows = "Aviator",
     .sends = {{"/api/User/aviator_myHistory", 2}}},
    {.name = "Purchases",
     .reach = [](ScreenBursts& app) { app.tap("Add Cash"); },
     .button = "Purchases",
     .shows = "purchases",
     .sends = {{"/api/User/purchase_history", 1}}},
    {.name = "MyRequests",
     .reach = [](ScreenBursts& app) { app.tapAndWait("Withdraw"); },
     .button = "My Requests",
     .shows = "withdrawals",
     .popUps = {"Withdraw"},
     .sends = {{"/api/User/withdrawal_log", 1}}},
};

TEST_P(ScreenBursts, ABurstOfTapsChangesTheScreenOnceAndPressesNothingOnIt) {
    const auto& [control, burst, by] = GetParam();
    pointer = by;
    // Every screen but the login screen is reached from the lobby.
    if (control.scene != "LoginRegister")
        openLobby();
    if (control.reach)
        control.reach(*this);
    std::map<QString, std::size_t> before;
    for (const auto& [path, count] : control.sends)
        before[path] = requests(path).size();
    const QStringList urls = phone.openedUrls + phone.viewedUrls;

    tapInABurst(control.button, {}, burst);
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

std::string nameOf(const testing::TestParamInfo<ScreenBurst>& info) {
    const auto& [control, burst, by] = info.param;
    return control.name + (control.bursts.size() > 1 ? burstName(burst) : "") + pointerName(by);
}

/// Each control with each of its bursts, by mouse and by finger.
std::vector<ScreenBurst> everyBurstOfTaps() {
    std::vector<ScreenBurst> all;
    for (const ScreenControl& control : controls) {
        for (const TapBurst burst : control.bursts) {
            for (const AppDriver::Pointer by : bothPointers)
                all.emplace_back(control, burst, by);
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryChangeOfScreen, ScreenBursts, testing::ValuesIn(everyBurstOfTaps()), nameOf);

} // namespace
