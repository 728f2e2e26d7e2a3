#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sandbox/tables/roulette.h"
#include "tests/support/lobby_test.h"

namespace {

class Bursts;

/// A control that moves money or claims a reward, and the way to it from the lobby.
struct MoneyControl {
    const char* name;
    std::function<void(Bursts&)> reach;
    QString button;
    /// Where its request goes.
    QString path;
    /// The pop-up that its first press leaves on screen, by its title; none when it closes its own.
    QString leaves = {};
    /// The field whose Return sends the same request, if there is one.
    QString field = {};
};

/// How the burst is given.
enum class Press { TapsByMouse, TapsByFinger, Space, Return, ReturnInField };

struct Platform {
    const char* name;
    bool handheld;
    /// What opening a payment link fails with; on a desktop with no browser, it always does.
    QString viewError;
};

struct Burst {
    MoneyControl control;
    Platform platform;
    Press press;
    bool slowServer;
};

class Bursts : public LobbyTest, public testing::WithParamInterface<Burst> {
public:
    using LobbyTest::pickPicture;
    using LobbyTest::tap;
    using LobbyTest::tapAndWait;
    using LobbyTest::type;
};

void reachTheWaysToPay(Bursts& app) {
    app.tap("Add Cash");
    app.tap("plan 500");
    app.tapAndWait("Pay Now");
}

const QString waysToPay = "How would you like to pay ₹500?";
const QString orderPath = "/api/Plan/Place_Order_Upi_Gateway";
const QString qrPath = "/api/Plan/get_qr";
const QString usdtPath = "/api/Plan/get_usdt_qr";

const MoneyControl controls[] = {
    {"PayNow",
     [](Bursts& app) {
         app.tap("Add Cash");
         app.tap("plan 500");
     },
     "Pay Now", orderPath, waysToPay},
    {"UpiApp", reachTheWaysToPay, "UPI App", orderPath},
    {"ScanQr", reachTheWaysToPay, "Scan QR", qrPath, "Scan and pay ₹500"},
    {"Usdt", reachTheWaysToPay, "USDT", usdtPath, "Deposit USDT"},
    {"ManualProof",
     [](Bursts& app) {
         reachTheWaysToPay(app);
         app.tapAndWait("Scan QR");
         app.type("UTR", "402900000001");
         app.pickPicture("Payment screenshot");
     },
     "Send Proof",
     "/api/Plan/addcash",
     {},
     "UTR"},
    {"UsdtProof",
     [](Bursts& app) {
         reachTheWaysToPay(app);
         app.tapAndWait("USDT");
         app.type("reference", "0xfeed");
         app.pickPicture("Transfer screenshot");
     },
     "Send Proof",
     "/api/Plan/addcash",
     {},
     "reference"},
    {"GetPayAddress",
     [](Bursts& app) {
         app.tap("Add Cash");
         app.tapAndWait("Crypto Gateway");
         app.type("amount", "1000");
     },
     "Get Pay Address", "/api/Plan/Place_Order_NowPayment", "Crypto gateway", "amount"},
    {"WithdrawOption", [](Bursts& app) { app.tapAndWait("Withdraw"); }, "500", "/api/Redeem/Withdraw"},
    {"WithdrawCustom",
     [](Bursts& app) {
         app.tapAndWait("Withdraw");
         app.type("custom amount", "500");
     },
     "Withdraw Now",
     "/api/Redeem/Withdraw_custom",
     {},
     "custom amount"},
    {"Collect", [](Bursts& app) { app.tapAndWait("Bonus"); }, "Collect", "/api/User/collect_welcome_bonus"},
};

const Platform phone{"Phone", true, {}};
const Platform desktop{"Desktop", false, "ActivityNotFoundException"};

/// Taps on a phone and on a desktop; keys on the desktop, on the focused button and in its field.
std::vector<Burst> bursts() {
    std::vector<Burst> all;
    for (const MoneyControl& control : controls) {
        for (const bool slowServer : {false, true}) {
            for (const Press taps : {Press::TapsByMouse, Press::TapsByFinger}) {
                all.push_back({control, phone, taps, slowServer});
                all.push_back({control, desktop, taps, slowServer});
            }
            all.push_back({control, desktop, Press::Space, slowServer});
            all.push_back({control, desktop, Press::Return, slowServer});
            if (!control.field.isEmpty())
                all.push_back({control, desktop, Press::ReturnInField, slowServer});
        }
    }
    return all;
}

TEST_P(Bursts, ThreePressesATenthOfASecondApartSendOneRequestAndChooseNothingBeneath) {
    const auto& [control, platform, press, slowServer] = GetParam();
    phone.handheld = platform.handheld;
    phone.intentError = platform.viewError;
    if (press == Press::TapsByFinger)
        pointer = Pointer::Finger;
    openLobby();
    control.reach(*this);
    const QString youPay = shown("You pay") ? text("You pay") : QString();
    const QString heldPath = slowServer ? control.path : QString();
    const auto countRequests = [this] {
        std::map<QString, std::size_t> counts;
        for (const QString& path : {orderPath, qrPath, usdtPath})
            counts[path] = requests(path).size();
        return counts;
    };
    const auto waysToPayBefore = countRequests();
    const std::size_t before = requests(control.path).size();
    switch (press) {
    case Press::TapsByMouse:
    case Press::TapsByFinger: tapInABurst(control.button, heldPath); break;
    case Press::Space:
    case Press::Return:
        // As the player's Tab would.
        item(control.button).forceActiveFocus();
        pressInABurst(press == Press::Space ? Qt::Key_Space : Qt::Key_Return, heldPath);
        break;
    case Press::ReturnInField:
        tap(control.field);
        pressInABurst(Qt::Key_Return, heldPath);
        break;
    }
    advance(1s);

    // A burst on "Pay Now" only opens the ways to pay; none of them may be chosen by its later presses.
    EXPECT_THAT(requests(control.path), SizeIs(before + (control.button == "Pay Now" ? 0 : 1)));
    auto waysToPayChosen = countRequests();
    if (waysToPayChosen.contains(control.path) && control.button != "Pay Now")
        waysToPayChosen[control.path] = waysToPayBefore.at(control.path);
    EXPECT_EQ(waysToPayChosen, waysToPayBefore) << "a way to pay beneath was chosen";
    EXPECT_EQ(scene(), "HomePage") << "a game's tile beneath was tapped";
    EXPECT_EQ(shownPopUps(), control.leaves.isEmpty() ? QStringList() : QStringList{control.leaves});
    if (!youPay.isEmpty())
        EXPECT_EQ(text("You pay"), youPay) << "another plan beneath was chosen";
    // A step that fails skips the rest of it, such as a request's hold and the reset after it.
    EXPECT_FALSE(logged("Step failed"));
}

std::string caseName(const testing::TestParamInfo<Burst>& info) {
    const auto& [control, platform, press, slowServer] = info.param;
    static const char* const presses[] = {"TapsByMouse", "TapsByFinger", "Space", "Return", "ReturnInField"};
    return std::string(control.name) + platform.name + presses[static_cast<int>(press)] +
           (slowServer ? "SlowServer" : "QuickServer");
}

INSTANTIATE_TEST_SUITE_P(EveryMoneyControl, Bursts, testing::ValuesIn(bursts()), caseName);

class Once;

/// A control whose act launches another app or asks a server for something, and the way to it.
struct ActOnce {
    const char* name;
    std::function<void(Once&)> reach;
    QString button;
    /// Where its request goes; none where it launches an app.
    QString path = {};
    /// Shows its screen again, for a request that never comes back.
    std::function<void(Once&)> showAgain = {};
    QString scene = "HomePage";
    /// The titles of the pop-ups that it leaves on screen.
    QStringList popUps = {};
    /// The bursts it is tapped with.
    std::vector<TapBurst> bursts = {TapBurst{}};
};

using Act = std::tuple<ActOnce, TapBurst, bool, AppDriver::Pointer>;

class Once : public LobbyTest, public testing::WithParamInterface<Act> {
public:
    using LobbyTest::openLobby;
    using LobbyTest::tap;
    using LobbyTest::tapAndWait;

    /// Sits at the roulette table with a stake on the board, and betting open until the test ends.
    void betAtTheRoulette() {
        openLobby();
        tap("Roulette");
        waitForScene("Roulette");
        auto& table = server.service<sandbox::Roulette>();
        advanceUntil([&] { return !text("timer").isEmpty() && table.isOpen() && table.secondsLeft() > 15; });
        table.pause();
        tap("bet 17");
        settle();
    }

    void openLogin() {
        launch();
        waitForScene("LoginRegister");
    }
};

const QString historyPath = "/api/User/wallet_history_dragon";

void reachInvite(Once& app) {
    app.openLobby();
    app.tapAndWait("Invite");
}

void reachSettings(Once& app) {
    app.openLobby();
    app.tapAndWait("settings");
}

void backToHistory(Once& app) {
    app.tapAndWait("back");
    app.tapAndWait("History");
}

const std::vector<TapBurst> threeTaps = {TapBurst{}, threeQuickTaps};
const std::vector<TapBurst> fourTaps = {TapBurst{}, fourQuickTaps};

const ActOnce actsOnce[] = {
    {"WhatsApp", reachInvite, "WhatsApp", {}, {}, "HomePage", {"Invite friends"}, threeTaps},
    {"Telegram", reachInvite, "Telegram", {}, {}, "HomePage", {"Invite friends"}, threeTaps},
    {"EMail", reachInvite, "E-mail", {}, {}, "HomePage", {"Invite friends"}, fourTaps},
    {"PrivacyPolicy", reachSettings, "Privacy Policy", {}, {}, "HomePage", {"Settings"}},
    {"Terms", reachSettings, "Terms & Conditions", {}, {}, "HomePage", {"Settings"}},
    {"TermsAtLogin", [](Once& app) { app.openLogin(); }, "Terms", {}, {}, "LoginRegister"},
    {"PrivacyPolicyAtLogin", [](Once& app) { app.openLogin(); }, "Privacy Policy", {}, {}, "LoginRegister"},
    {"Purchases",
     [](Once& app) {
         app.openLobby();
         app.tapAndWait("Add Cash");
     },
     "Purchases", "/api/User/purchase_history",
     [](Once& app) {
         app.tapAndWait("back");
         app.tapAndWait("Add Cash");
     }},
    {"MyRequests",
     [](Once& app) {
         app.openLobby();
         app.tapAndWait("Withdraw");
     },
     "My Requests",
     "/api/User/withdrawal_log",
     [](Once& app) {
         app.tapAndWait("close");
         app.tapAndWait("Withdraw");
     },
     "HomePage",
     {"Withdraw"}},
    {"GameKind",
     [](Once& app) {
         app.openLobby();
         app.tapAndWait("History");
     },
     "dragon_tiger", historyPath, backToHistory},
    {"CancelBet",
     [](Once& app) { app.betAtTheRoulette(); },
     "Cancel Bet",
     "//api/Roulette/cancel_bet",
     {},
     "Roulette"},
};

TEST_P(Once, ABurstOfTapsActsOnce) {
    const auto& [control, burst, slowServer, by] = GetParam();
    pointer = by;
    control.reach(*this);
    const qsizetype launchedBefore = phone.openedUrls.size() + phone.viewedUrls.size();
    const std::size_t before = control.path.isEmpty() ? 0 : requests(control.path).size();
    tapInABurst(control.button, slowServer ? control.path : QString(), burst);
    advance(1s);

    if (control.path.isEmpty()) {
        EXPECT_EQ(phone.openedUrls.size() + phone.viewedUrls.size(), launchedBefore + 1);
    } else {
        EXPECT_THAT(requests(control.path), SizeIs(before + 1));
        EXPECT_EQ(phone.openedUrls.size() + phone.viewedUrls.size(), launchedBefore);
    }
    EXPECT_EQ(scene(), control.scene);
    if (control.scene != "LoginRegister")
        EXPECT_EQ(shownPopUps(), control.popUps);
    EXPECT_EQ(toast(), "");
    EXPECT_THAT(pressedButtons(), IsEmpty());
    if (control.button == "Cancel Bet") {
        EXPECT_THAT(item<Node>("bet 17").findAll<Label>(), IsEmpty());
        EXPECT_EQ(text("total"), "0");
    }
    EXPECT_FALSE(logged("Step failed"));

    if (slowServer && control.showAgain)
        expectAnUnansweredRequestToHoldOnlyUntilShownAgain(control.path, control.button,
                                                           [&] { control.showAgain(*this); });
}

void PrintTo(const ActOnce& control, std::ostream* out) {
    *out << control.name;
}

std::string nameOfAct(const testing::TestParamInfo<Act>& info) {
    const auto& [control, burst, slowServer, by] = info.param;
    return std::string(control.name) + (control.bursts.size() > 1 ? burstName(burst) : "") +
           (slowServer ? "SlowServer" : "QuickServer") + pointerName(by);
}

/// A launch asks no server; a request meets a server that answers at once, and one that answers late. Each
/// is tapped with each of its bursts, by mouse and by finger.
std::vector<Act> everyAct() {
    std::vector<Act> all;
    for (const ActOnce& control : actsOnce) {
        for (const TapBurst burst : control.bursts) {
            for (const AppDriver::Pointer by : bothPointers) {
                all.emplace_back(control, burst, false, by);
                if (!control.path.isEmpty())
                    all.emplace_back(control, burst, true, by);
            }
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryLaunchAndRequest, Once, testing::ValuesIn(everyAct()), nameOfAct);

} // namespace
