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
};

struct Platform {
    const char* name;
    bool handheld;
    /// What opening a payment link fails with; on a desktop with no browser, it always does.
    QString viewError;
};

class Bursts : public LobbyTest,
               public testing::WithParamInterface<std::tuple<MoneyControl, Platform, bool>> {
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

const MoneyControl controls[] = {
    {"PayNow",
     [](Bursts& app) {
         app.tap("Add Cash");
         app.tap("plan 500");
     },
     "Pay Now", "/api/Plan/Place_Order_Upi_Gateway"},
    {"UpiApp", reachTheWaysToPay, "UPI App", "/api/Plan/Place_Order_Upi_Gateway"},
    {"ScanQr", reachTheWaysToPay, "Scan QR", "/api/Plan/get_qr"},
    {"Usdt", reachTheWaysToPay, "USDT", "/api/Plan/get_usdt_qr"},
    {"ManualProof",
     [](Bursts& app) {
         reachTheWaysToPay(app);
         app.tapAndWait("Scan QR");
         app.type("UTR", "402900000001");
         app.pickPicture("Payment screenshot");
     },
     "Send Proof", "/api/Plan/addcash"},
    {"UsdtProof",
     [](Bursts& app) {
         reachTheWaysToPay(app);
         app.tapAndWait("USDT");
         app.type("reference", "0xfeed");
         app.pickPicture("Transfer screenshot");
     },
     "Send Proof", "/api/Plan/addcash"},
    {"GetPayAddress",
     [](Bursts& app) {
         app.tap("Add Cash");
         app.tap("Crypto Gateway");
         app.type("amount", "1000");
     },
     "Get Pay Address", "/api/Plan/Place_Order_NowPayment"},
    {"WithdrawOption", [](Bursts& app) { app.tapAndWait("Withdraw"); }, "500", "/api/Redeem/Withdraw"},
    {"WithdrawCustom",
     [](Bursts& app) {
         app.tapAndWait("Withdraw");
         app.type("custom amount", "500");
     },
     "Withdraw Now", "/api/Redeem/Withdraw_custom"},
    {"Collect", [](Bursts& app) { app.tapAndWait("Bonus"); }, "Collect", "/api/User/collect_welcome_bonus"},
};

const Platform platforms[] = {{"Phone", true, {}}, {"Desktop", false, "ActivityNotFoundException"}};

TEST_P(Bursts, ThreeTapsATenthOfASecondApartSendOneRequest) {
    const auto& [control, platform, slowServer] = GetParam();
    phone.handheld = platform.handheld;
    phone.intentError = platform.viewError;
    openLobby();
    control.reach(*this);
    tapInABurst(control.button, slowServer ? control.path : QString());
    advance(1s);
    // A burst on "Pay Now" only opens the ways to pay; none of them may be chosen by its later taps.
    EXPECT_THAT(requests(control.path), SizeIs(control.button == "Pay Now" ? 0 : 1));
    // A step that fails skips the rest of it, such as a request's hold and the reset after it.
    EXPECT_FALSE(logged("Step failed"));
}

std::string caseName(const testing::TestParamInfo<Bursts::ParamType>& info) {
    const auto& [control, platform, slowServer] = info.param;
    return std::string(control.name) + platform.name + (slowServer ? "SlowServer" : "QuickServer");
}

INSTANTIATE_TEST_SUITE_P(EveryMoneyControl, Bursts,
                         testing::Combine(testing::ValuesIn(controls), testing::ValuesIn(platforms),
                                          testing::Bool()),
                         caseName);

} // namespace
