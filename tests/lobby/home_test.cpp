/*
 * Drives the lobby through a test app and a sandbox server, and checks what the player sees, what
 * the app asks for and what it stores. Many tests turn on order: a reply is held, the player acts
 * or the app starts again, and the reply is released so that it lands late. The virtual clock is
 * then moved on, since pop-ups and scenes take time to show. Server figures are changed through
 * the sandbox's books and rows, while scripted replies stand in for odd or refused answers. HomeBy
 * runs its test once per kind of pointer.
 */
#include "tests/support/lobby_test.h"

#include "foundation/audio/audio_manager.h"
#include "lobby/profile/profile.h"
#include "sandbox/pictures.h"

namespace {

using Home = LobbyTest;

TEST_F(Home, ShowsThePlayerTheBannersAndTheWelcomeOnlyOncePerRun) {
    signIn();
    // What changed on the server since the last run shows once the lobby's refresh is in.
    user().set("name", "Asha Menon");
    // Amounts are in paise: 1234 is 12.34 of winnings and the 550 below is 5.50 of bonus. With the
    // 10000.00 that the account starts with they make the 10017.84 expected in the wallet.
    server.books.move(user(), 1234, "Test win", {}, sandbox::Books::Purse::Winning);
    server.books.move(user(), 550, "Test bonus", {}, sandbox::Books::Purse::Bonus);
    launch();
    waitForScene("HomePage");
    advance(0.4s);
    snapshot("lobby-welcome");
    ASSERT_TRUE(shown("welcome"));
    EXPECT_TRUE(item("welcome").property("picture").value<Picture*>()->sprite());
    tapAndWait("close");
    snapshot("lobby");
    EXPECT_EQ(text("player name"), "Asha Menon");
    EXPECT_EQ(text("player id"), "ID :" + user().id());
    EXPECT_EQ(text("wallet"), "10017.84");
    // ElementsAre fixes the order of the fields as well as their names, so a field that is added,
    // dropped or moved fails here.
    EXPECT_THAT(lastRequest("/api/User/profile").fieldNames(),
                ElementsAre("fcm", "app_version", "id", "token"));
    EXPECT_THAT(lastRequest("/api/User/randomBoatUsers").fieldNames(), ElementsAre("user_id", "token"));
    EXPECT_EQ(Configuration::getdollar(), "80");
    tapAndWait("Withdraw");
    EXPECT_THAT(
        (QStringList{text("Total balance"), text("Winnings"), text("Bonus balance"), text("Unutilized")}),
        ElementsAre("10017.84", "12.34", "5.50", "10000.00"));
    tapAndWait("close");

    openScene("HomePage");
    // The welcome would open when the strip is switched on, at the end of the lobby's chain of downloads.
    advanceUntil([this] { return component<BannerManager>().isEnabled(); });
    // Leaves time for a pop-up to open after the strip is on. Without it the next check could pass
    // merely because it came too early.
    advance(0.4s);
    EXPECT_FALSE(shown("welcome"));
    EXPECT_THAT(items("banner"), SizeIs(3));

    // The next run shows what was stored while its own refresh is awaited, and the refresh's figures as soon
    // as they are in, before the lobby's pictures.
    user().set("name", "Asha M");
    // Both holds must be in place before the launch, which sends the requests. The profile is let
    // go first, so the new name has to show while the settings reply is still out.
    server.web.hold("/api/User/profile");
    server.web.hold("/api/user/setting");
    launch();
    waitForScene("HomePage");
    EXPECT_EQ(text("player name"), "Asha Menon");
    EXPECT_EQ(text("wallet"), "10017.84");
    server.web.release("/api/User/profile");
    settle();
    EXPECT_EQ(text("player name"), "Asha M");
    server.web.release("/api/user/setting");
    settle();
}

TEST_F(Home, TheWelcomeWaitsUntilNoPopUpIsOpen) {
    const QString welcomePicture = "/uploads/images/welcome.png";
    signIn();
    // One pop-up opens over the backdrop, the other is simply shown over a shade of its own.
    const std::pair<QString, QStringList> openings[] = {{"settings", {"settings"}},
                                                        {"crypto", {"Add Cash", "Crypto Gateway"}}};
    for (const auto& [popUp, buttons] : openings) {
        // The picture is held before the launch, so that the player can open a pop-up before the
        // welcome is ready. Each pass launches anew because the welcome opens once per run.
        server.web.hold(welcomePicture);
        launch();
        waitForScene("HomePage");
        for (const QString& button : buttons)
            tapAndWait(button);
        server.web.release(welcomePicture);
        advance(0.4s);
        EXPECT_FALSE(shown("welcome")) << popUp.toStdString();
        // One close button means one open pop-up, so the welcome has not opened behind the other
        // either.
        EXPECT_THAT(items("close"), SizeIs(1));
        snapshot("lobby-welcome-waiting-behind-" + popUp);

        // Nothing arrives from the server at this point: closing the pop-up is what lets the
        // waiting welcome open.
        tapAndWait("close");
        EXPECT_TRUE(shown("welcome")) << popUp.toStdString();
        EXPECT_THAT(items("close"), SizeIs(1));
    }
}

TEST_F(Home, TheBonusDaysOfALateReplyWaitForThePopUpOverWhichTheyLand) {
    const QString bonusPath = "/api/User/welcome_bonus";
    const QString welcomePicture = "/uploads/images/welcome.png";
    // The welcome of a first visit, which opens after the tap, and a pop-up that the player opened meanwhile.
    for (const QString popUp : {"welcome", "settings"}) {
        signIn();
        if (popUp == "welcome") {
            server.web.hold(welcomePicture);
            launch();
            waitForScene("HomePage");
        } else {
            openLobby();
        }
        // Held before the tap, so that the list of bonus days is still awaited when another pop-up
        // takes the screen.
        server.web.hold(bonusPath);
        tap("Bonus");
        if (popUp == "settings")
            tap("settings");
        // In the settings pass nothing is held under this path, and the pop-up already open is the
        // one that the player tapped.
        server.web.release(welcomePicture);
        advance(0.4s);
        // The case needs exactly one pop-up in the way before the bonus reply lands. If there were
        // none, the checks below would say nothing about waiting.
        ASSERT_THAT(items("close"), SizeIs(1)) << popUp.toStdString();
        server.web.release(bonusPath);
        advance(0.4s);
        EXPECT_FALSE(shown("Collect")) << popUp.toStdString();
        EXPECT_THAT(items("close"), SizeIs(1));

        // The first close uncovers the bonus days, the second closes them, and the shade named
        // Blackin must go with the last pop-up.
        tapAndWait("close");
        EXPECT_TRUE(shown("Collect")) << popUp.toStdString();
        EXPECT_TRUE(shown("Blackin"));
        tapAndWait("close");
        EXPECT_FALSE(shown("Blackin"));
    }
}

/// Presses by mouse, and by finger.
class HomeBy : public Home, public testing::WithParamInterface<AppDriver::Pointer> {
protected:
    // The pointer is set in the constructor, before the test body runs, so that its taps and
    // presses are made the same way.
    HomeBy() { pointer = GetParam(); }
};

TEST_P(HomeBy, APressUnderWayAsALateReplyOpensAPopUpIsReleasedAndTapsNothing) {
    tapBonusOnASlowList();
    advance(1.7s);
    const QPoint withdraw = centreOf(item("Withdraw"));
    // The press begins before the reply and ends after it, so the pop-up opens under a finger or
    // mouse button that is still down.
    pressDownAt(withdraw);
    advance(0.3s);
    server.web.release(welcomeBonusListPath);
    settle();
    // Looks while the pop-up is still growing: the button has to be drawn released by then, not
    // just once the finger lifts.
    advance(0.25s);
    EXPECT_FALSE(item<Button>("Withdraw").pressed()) << "drawn released while the bonus grows";
    liftUpAt(withdraw);
    advance(0.4s);
    EXPECT_EQ(shownPopUps(), QStringList{"Welcome bonus"});

    tapAndWait("close");
    EXPECT_THAT(shownPopUps(), IsEmpty()) << "the press on Withdraw must not open it later";
    EXPECT_FALSE(item<Button>("Withdraw").pressed());
    // A fresh tap must still work, which shows that the interrupted press left nothing behind that
    // swallows the next one.
    tapAndWait("Withdraw");
    EXPECT_THAT(shownPopUps(), SizeIs(1)) << "one tap opens it";
}

// The empty first argument gives the suite no prefix, and nameOfPointer makes the ending of each
// test's name.
INSTANTIATE_TEST_SUITE_P(, HomeBy, testing::ValuesIn(bothPointers), nameOfPointer);

TEST_F(Home, OverlappingRefreshesNeverDoubleTheBanners) {
    signIn();
    server.web.hold("/uploads/banner/banner_bonus.png");
    launch();
    waitForScene("HomePage");
    // Two held requests for the same picture prove that two refreshes overlap. With a single one
    // the checks below would pass without testing anything.
    ASSERT_EQ(server.web.heldCount(), 2);
    server.web.release("/uploads/banner/banner_bonus.png");
    step();
    EXPECT_THAT(SpriteManager::Instance().app_banner_name,
                ElementsAre("banner_tables.png", "banner_bonus.png", "banner_friends.png"));
    EXPECT_THAT(items("banner"), SizeIs(3));
    EXPECT_THAT(SpriteManager::Instance().avatar, SizeIs(8));

    // Each showing of the lobby starts its own chain, so two can be downloading avatars at once.
    server.web.hold("/data/post/avatar_8.png");
    Node& lobby = *component<Profile>().node();
    for (int showing = 0; showing < 2; ++showing) {
        // The lobby must go off before it comes on again, as switching on what is already on would
        // be no new showing.
        lobby.setActive(false);
        lobby.setActive(true);
        settle();
    }
    server.web.release("/data/post/avatar_8.png");
    step();
    // Both chains have now finished, and the list still holds the eight avatars that it held
    // before them.
    EXPECT_THAT(SpriteManager::Instance().avatar, SizeIs(8));
}

TEST_F(Home, TabsShowTheirOwnTiles) {
    openLobby();
    tap("Slots tab");
    EXPECT_TRUE(shown("SlotGems"));
    EXPECT_FALSE(shown("DragonTiger"));
    // No tab has a count that widens the grid.
    EXPECT_EQ(component<Profile>().property("gridlayoutgroup").value<QQuickItem*>()->property("columns"), 4);
    component<Profile>().ShowGames(6);
    component<Profile>().ShowGames(-1);
    // Neither call brings DragonTiger back, so a number that matches no tab leaves the Slots tiles
    // as they were.
    EXPECT_TRUE(logged("Invalid selection."));
    EXPECT_FALSE(shown("DragonTiger"));
    snapshot("lobby-slots-tab");
    tap("All tab");
    EXPECT_TRUE(shown("DragonTiger"));
    EXPECT_TRUE(shown("SlotGems"));

    tap("Rummy tab");
    expectToast("Pool Rummy", "Coming Soon");
}

TEST_F(Home, TheWalletRefreshShowsOnlyAnAcceptedBalance) {
    openLobby();
    // The body carries a wallet of 1 beside a code of 500. The code decides, so the balance shown
    // stays at 10000.00.
    reply("/api/User/wallet", R"({"code":500,"wallet":"1"})");
    tap("refresh wallet");
    EXPECT_EQ(text("wallet"), "10000.00");

    server.books.move(user(), 1234, "Test win", {}, sandbox::Books::Purse::Winning);
    server.books.move(user(), 550, "Test bonus", {}, sandbox::Books::Purse::Bonus);
    tap("refresh wallet");
    EXPECT_EQ(text("wallet"), "10017.84");
    EXPECT_EQ(Configuration::GetWinning(), "12.34");
    EXPECT_EQ(Configuration::GetBonus(), "5.50");

    // The code is accepted but "n/a" is no amount, so the unutilized balance keeps its last good
    // figure of 10000.00.
    reply("/api/User/wallet", R"({"code":200,"wallet":"10017.84","unutilized_wallet":"n/a"})");
    tap("refresh wallet");
    EXPECT_EQ(Configuration::GetUnutilized(), "10000.00");
    EXPECT_EQ(lastRequest("/api/User/wallet").header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(Home, ALoginElsewhereSignsOutAndSaysWhy) {
    // Changing the token in the server's row makes the one that the app holds stale, just as a
    // login on a second device would.
    signIn().set("token", "another device's");
    openScene("HomePage");
    EXPECT_EQ(toast(), "You are signed in on another device");
    EXPECT_FALSE(store().has(Key::token));
    waitForScene("LoginRegister");
    // The sign-out cuts the lobby's refresh short: the settings are not asked for once the token
    // is refused.
    EXPECT_THAT(requests("/api/user/setting"), IsEmpty());
}

TEST_F(Home, SigningOutForgetsEverythingAndLateRepliesStoreNothing) {
    // The forms show the pictures that the server holds for this account.
    signIn();
    // Makes a small picture of one colour, uploads it as base64 PNG and returns what the row
    // stores to refer to it.
    const auto uploaded = [this](const QColor& colour) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(colour);
        return server.service<sandbox::Pictures>().upload(encodePng(picture).toBase64());
    };
    server.db.add("bank_details", {{"user_id", user().id()},
                                   {"passbook_img", uploaded(Qt::darkRed)},
                                   {"crypto_qr", uploaded(Qt::darkGreen)}});
    server.db.add("kyc", {{"user_id", user().id()},
                          {"aadhar_img", uploaded(Qt::darkBlue)},
                          {"pan_img", uploaded(Qt::darkYellow)}});
    openLobby();
    tapAndWait("KYC");
    // A hidden hint means that the form shows the server's picture. This has to hold first, or
    // finding the forms empty after the sign-out would prove nothing.
    ASSERT_FALSE(shown("Aadhaar card picture hint"));
    tapAndWait("close");

    // Both replies are kept out until after Log Out. Stored on arrival, they would bring back the
    // id or the wallet of an account that has left.
    server.web.hold("/api/User/profile");
    server.web.hold("/api/User/wallet");
    openScene("HomePage");
    tap("refresh wallet");
    tapAndWait("Bank");
    pickPicture("Passbook picture");
    tapAndWait("close");
    tapAndWait("KYC");
    pickPicture("Aadhaar card picture");
    pickPicture("PAN card picture");
    tapAndWait("close");
    tapAndWait("settings");
    tap("Log Out");
    server.web.release("/api/User/profile");
    server.web.release("/api/User/wallet");
    waitForScene("LoginRegister");

    for (const QString& key : {Key::id, Key::token, Key::wallet, Key::music})
        EXPECT_FALSE(store().has(key)) << key.toStdString();
    const SpriteManager& pictures = SpriteManager::Instance();
    for (const Sprite* picture :
         {&pictures.passbook_image, &pictures.crypto_image, &pictures.aadhar_image, &pictures.pan_image})
        EXPECT_FALSE(*picture);

    // The next account's forms neither show nor send the last one's pictures.
    tap("Play as Guest");
    waitForScene("HomePage");
    tapAndWait("KYC");
    EXPECT_TRUE(shown("Aadhaar card picture hint"));
    EXPECT_TRUE(shown("PAN card picture hint"));
    // With the number filled in, the form's complaint is about the picture, so none was left over
    // to be sent.
    type("Aadhaar number", "111122223333");
    expectToast("Submit KYC", "Please upload your aadhar photo");
    tapAndWait("close");
    tapAndWait("Bank");
    EXPECT_TRUE(shown("Passbook picture hint"));
    // Fills in the text fields, so that the passbook image is what the form still misses.
    for (const auto& [field, value] : {std::pair{"bank name", "Play Bank"},
                                       {"account number", "123456789"},
                                       {"account holder", "Guest"},
                                       {"IFSC code", "PLAY0000001"}})
        type(field, value);
    expectToast("Save Bank Account", "Please upload passbook image");
}

TEST_F(Home, TheSettingsSwitchMusicAndSound) {
    openLobby();
    const AudioManager& audio = AudioManager::_instance();
    component<Profile>().node()->setActive(false);
    component<Profile>().node()->setActive(true);
    tap("settings");
    // The lobby was shown a second time, yet background.mp3 is listed once: a new showing must not
    // start the music again on top of itself.
    EXPECT_THAT(audio.playing(), ElementsAre("background.mp3", "button-click.wav"));
    advance(0.4s);
    snapshot("lobby-settings");

    tap("Music");
    tap("Sound effects");
    tap("Privacy Policy");
    tapAndWait("close");
    // This tap would click if sound effects were still on, so the empty list covers both switches.
    tap("settings");
    EXPECT_THAT(audio.playing(), IsEmpty());
    EXPECT_THAT(phone.openedUrls, ElementsAre(Configuration::BaseUrl() + "privacy-policy"));

    // The switches have to outlast the run: a new launch reads them back and starts no music.
    launch();
    waitForScene("HomePage");
    EXPECT_THAT(AudioManager::_instance().playing(), IsEmpty());
}

} // namespace
