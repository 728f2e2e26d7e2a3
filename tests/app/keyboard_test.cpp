#include "engine/ui/picture.h"
#include "tests/support/lobby_test.h"

namespace {

class TabReach;

/// A choice that a player without a touch screen makes: the way to it, the key that makes it, and what the
/// player then sees.
struct KeyChoice {
    const char* name;
    std::function<void(TabReach&)> reach;
    QString choice;
    Qt::Key key;
    std::function<void(TabReach&)> check;
};

void PrintTo(const KeyChoice& choice, std::ostream* out) {
    *out << choice.name;
}

class TabReach : public LobbyTest, public testing::WithParamInterface<KeyChoice> {
public:
    using LobbyTest::requests;
    using LobbyTest::shownPopUps;
    using LobbyTest::tap;
    using LobbyTest::tapAndWait;

    /// Presses Tab until the keyboard is on `name`, and says whether a ring is then drawn round it.
    testing::AssertionResult tabTo(const QString& name) {
        QQuickItem& target = item(name);
        // As it is drawn, once laid out.
        const auto drawn = [this, &target] {
            const QImage screen = screenshot();
            return screen.copy(target.mapRectToScene(target.boundingRect()).toAlignedRect());
        };
        const QImage unfocused = drawn();
        for (int presses = 0; presses < 40 && !target.hasActiveFocus(); ++presses)
            press(Qt::Key_Tab);
        if (!target.hasActiveFocus())
            return testing::AssertionFailure() << "Tab never reaches " << name.toStdString();
        if (drawn() == unfocused)
            return testing::AssertionFailure() << name.toStdString() << " shows no ring";
        return testing::AssertionSuccess();
    }

    /// How many requests went to each way to pay.
    std::map<QString, std::size_t> paymentRequests() {
        std::map<QString, std::size_t> counts;
        for (const QString& path : {orderPath, qrPath, usdtPath})
            counts[path] = requests(path).size();
        return counts;
    }

    /// Whether the avatar tile shows that it is the one picked.
    bool isPicked(const QString& tile) { return item(tile).findChild<Picture*>()->opacity() < 1; }

    static inline const QString orderPath = "/api/Plan/Place_Order_Upi_Gateway";
    static inline const QString qrPath = "/api/Plan/get_qr";
    static inline const QString usdtPath = "/api/Plan/get_usdt_qr";
};

void reachTheWaysToPay(TabReach& app) {
    app.tap("Add Cash");
    app.tap("plan 500");
    app.tapAndWait("Pay Now");
}

void reachTheAvatars(TabReach& app) {
    app.tapAndWait("profile");
    app.tapAndWait("Choose Avatar");
}

/// Checks that of the ways to pay, only the one on `path` was asked, and once.
std::function<void(TabReach&)> paysBy(const QString& path, const QStringList& popUps) {
    return [path, popUps](TabReach& app) {
        std::map<QString, std::size_t> expected{
            {TabReach::orderPath, 0}, {TabReach::qrPath, 0}, {TabReach::usdtPath, 0}};
        expected[path] = 1;
        EXPECT_EQ(app.paymentRequests(), expected);
        EXPECT_EQ(app.shownPopUps(), popUps);
    };
}

/// Checks that of the first three avatars, only `tile` is picked.
std::function<void(TabReach&)> picks(const QString& tile) {
    return [tile](TabReach& app) {
        for (const QString& other : {"Avatar 1", "Avatar 2", "Avatar 3"})
            EXPECT_EQ(app.isPicked(other), other == tile) << other.toStdString();
    };
}

const KeyChoice choices[] = {
    {"UpiApp", reachTheWaysToPay, "UPI App", Qt::Key_Return, paysBy(TabReach::orderPath, {})},
    {"ScanQr", reachTheWaysToPay, "Scan QR", Qt::Key_Space, paysBy(TabReach::qrPath, {"Scan and pay ₹500"})},
    {"Usdt", reachTheWaysToPay, "USDT", Qt::Key_Return, paysBy(TabReach::usdtPath, {"Deposit USDT"})},
    {"SecondAvatar", reachTheAvatars, "Avatar 2", Qt::Key_Space, picks("Avatar 2")},
    {"ThirdAvatar", reachTheAvatars, "Avatar 3", Qt::Key_Return, picks("Avatar 3")},
    {"Notification", [](TabReach& app) { app.tapAndWait("notifications"); }, "notification 2", Qt::Key_Return,
     [](TabReach& app) {
         EXPECT_TRUE(app.shown("pop-up picture"));
         EXPECT_THAT(app.requests("/uploads/images/banner_bonus.png"), SizeIs(1));
     }},
};

TEST_P(TabReach, TabReachesTheChoiceWithARingAndItsKeyMakesThatChoiceAlone) {
    const KeyChoice& choice = GetParam();
    openLobby();
    choice.reach(*this);
    ASSERT_TRUE(tabTo(choice.choice));
    press(choice.key);
    settle();
    advance(0.5s);
    choice.check(*this);
    EXPECT_FALSE(logged("Step failed"));
}

INSTANTIATE_TEST_SUITE_P(EveryChoiceByKeys, TabReach, testing::ValuesIn(choices),
                         [](const testing::TestParamInfo<KeyChoice>& info) { return info.param.name; });

} // namespace
