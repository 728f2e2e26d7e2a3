/*
 * Drives login, sign-up, password reset and guest entry through the app's own controls, against a
 * sandbox server that the test can steer, and checks toasts, requests, stored identity and scenes.
 * A test first brings up the LoginRegister scene, with or without an account in the sandbox, then
 * fills in fields by name and taps. Replies are scripted, held back or tampered with, and advance
 * moves the app's time on, so a test decides what comes first. The last group repeats a double tap
 * for each kind of pointer.
 */
#include "tests/support/app_test.h"

#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/picture.h"
#include "foundation/scenes/scene_loader.h"
#include "sandbox/accounts.h"

namespace {

class Login : public AppTest {
protected:
    void openLogin() {
        launch();
        waitForScene("LoginRegister");
    }

    /// Leaves an account in the sandbox and nobody signed in.
    void openLoginWithAccount() {
        signIn();
        // Has to follow signIn: the sandbox keeps the account while the app's store forgets it.
        store().clear();
        waitForScene("LoginRegister");
    }

    void turnTo(const QString& button) {
        tap(button);
        // Lets the panel finish popping in; 0.35 s after the tap it is still growing, as
        // APanelThatPopsInTakesNoTapUntilItIsAtRest checks.
        advance(0.6s);
    }

    // The defaults are the credentials of the account that openLoginWithAccount leaves.
    void logIn(const QString& mobile = "9876543210", const QString& password = "open sesame") {
        type("mobile", mobile);
        type("password", password);
        // A second logIn in the same scene can find the box ticked already, and another tap would
        // untick it.
        if (!item("agree").property("isOn").toBool())
            tap("agree");
        tap("Log In");
    }

    // Takes the last four characters of the newest console line, so it has to be read before
    // another line follows the code.
    QString lastCode() { return console.last().right(4); }

    /// Keeps back the answer to the first profile request until the returned call.
    std::function<void()> holdTheFirstRefresh() {
        // Shared, because the tamper hook and the returned function both use it after this method
        // has ended.
        auto held = std::make_shared<std::function<void()>>();
        server.web.tamper = [this, held](const sandbox::Request& request, const sandbox::Response& response,
                                         const sandbox::Respond& respond) {
            // Once *held is filled, the first profile request has been caught, and later ones are
            // answered at once like those to other paths.
            if (request.path != "/api/User/profile" || *held)
                return respond(response);
            // Goes up while the answer is kept back and down again on release, so the two must
            // stay paired.
            ++delayedReplies;
            *held = [=] { respond(response); };
        };
        // Call it only after a profile request has come in: until then *held is empty, and calling
        // an empty std::function throws.
        return [this, held] {
            --delayedReplies;
            (*held)();
            server.web.tamper = {};
        };
    }
};

TEST_F(Login, ChecksTheFormInOrderBeforeAnyRequest) {
    openLogin();
    snapshot("login");
    tap("Log In");
    EXPECT_EQ(toast(), "Please Enter Your Mobile Number");
    type("mobile", "1234");
    tap("Log In");
    EXPECT_EQ(toast(), "Please Enter Valid Mobile Number");
    // Five digits pass the login form where four did not; sign-up is stricter and refuses nine.
    type("mobile", "12345");
    tap("Log In");
    EXPECT_EQ(toast(), "Please Enter Your Password");
    type("password", "x");
    tap("Log In");
    EXPECT_EQ(toast(), "Please agree with our terms & conditions to continue");
    advance(0.3s);
    snapshot("login-refused");
    EXPECT_THAT(requests("/api/User/login"), IsEmpty());
    EXPECT_TRUE(phone.volumeKeysOnMusic);
}

TEST_F(Login, ByKeyboardStoresTheIdentityAndOpensTheLobby) {
    openLoginWithAccount();
    type("mobile", "9876543210");
    press(Qt::Key_Tab);
    // The x lands in the password only if Tab has moved the focus there from the mobile field.
    press(Qt::Key_X);
    EXPECT_EQ(text("password"), "x");
    // Replaces the x instead of adding to it, or the login below would be refused.
    type("password", "open sesame");
    // Tab moves on to the terms box and Space ticks it, without which the form would not be sent.
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    // Puts the focus back into a text field, so that Return submits the form from there.
    tap("password");
    press(Qt::Key_Return);

    EXPECT_THAT(lastRequest("/api/User/login").fieldNames(), ElementsAre("mobile", "password"));
    EXPECT_EQ(Configuration::GetToken(), user()["token"]);
    EXPECT_EQ(store().text(Key::myEmail), "asha.rao@example.com");
    EXPECT_FALSE(shown("login panel"));
    // Until the lobby's own refresh is in, it shows what the login brought.
    server.web.hold("/api/User/profile");
    waitForScene("HomePage");
    EXPECT_EQ(text("player name"), "Asha Rao");
    EXPECT_EQ(text("wallet"), "10000.00");
    EXPECT_TRUE(item<Picture>("header picture").sprite());
    server.web.release("/api/User/profile");
    settle();
}

TEST_F(Login, SendsOneRequestAtATimeAndCanBeTriedAgain) {
    openLoginWithAccount();
    server.web.hold("/api/User/login");
    logIn("9876543210", "wrong");
    // Comes while the first reply is still held, so it must not send a second request.
    tap("Log In");
    EXPECT_THAT(requests("/api/User/login"), SizeIs(1));
    server.web.release("/api/User/login");
    settle();
    EXPECT_EQ(toast(), "Wrong mobile number or password");
    EXPECT_EQ(text("password"), "wrong");

    // One of the next two taps meets a dropped connection, the other a 200 with an empty
    // user_data. With the wrong password before them that makes 3 requests, and none of them may
    // store an identity or leave the form stuck.
    server.web.script("/api/User/login", sandbox::Response::drop());
    reply("/api/User/login", R"({"code":200,"user_data":[]})");
    tap("Log In");
    tap("Log In");
    EXPECT_THAT(requests("/api/User/login"), SizeIs(3));
    EXPECT_EQ(Configuration::GetId(), "");
    EXPECT_TRUE(shown("login panel"));
}

TEST_F(Login, OpensTheLobbyEvenWhenAPictureIsMissing) {
    openLoginWithAccount();
    user().set("profile_pic", "gone.png");
    logIn();
    // At once, long before a silent server would be given up on.
    advanceUntil([this] { return scene() == "HomePage"; }, 5s);
}

TEST_F(Login, ASilentRefreshShowsThatItWaitsAndThenGivesWayToTheLobby) {
    openLoginWithAccount();
    const auto answerFirstRefresh = holdTheFirstRefresh();
    logIn();
    EXPECT_FALSE(shown("login panel"));
    EXPECT_TRUE(shown("signing in"));
    snapshot("login-signing-in");
    // The wait for the refresh ends at 20 s: at 19.9 s no scene is being loaded yet, and 0.1 s
    // later the loading screen is up.
    advance(19.9s);
    EXPECT_FALSE(SceneLoader::Instance().loading());
    advance(0.1s);
    EXPECT_TRUE(shown("loading"));
    waitForScene("HomePage");

    // The lobby has fetched the profile afresh, so the late answer must start nothing.
    const std::size_t settingsAsked = requests("/api/user/setting").size();
    answerFirstRefresh();
    // Gives the late answer time to set off another settings request, which the count would then
    // show.
    advance(1s);
    EXPECT_THAT(requests("/api/user/setting"), SizeIs(settingsAsked));
    EXPECT_EQ(scene(), "HomePage");
}

TEST_F(Login, ALateRefreshThatLandsWhileTheLobbyLoadsDoesNotLoadItAgain) {
    openLoginWithAccount();
    const auto answerFirstRefresh = holdTheFirstRefresh();
    logIn();
    // Half a second past the 20 s limit, the lobby is being loaded but is not open yet. The
    // assertion below makes sure that the late answer really falls into that gap.
    advance(20.5s);
    ASSERT_TRUE(SceneLoader::Instance().loading());
    answerFirstRefresh();
    advance(0.5s);
    // A second load would show as a second loading screen here, or as a second line in the log at
    // the end.
    EXPECT_THAT(items("loading"), SizeIs(1));
    waitForScene("HomePage");
    advance(3s);
    EXPECT_FALSE(shown("loading"));
    EXPECT_THAT(log.filter("Load Scene Name == HomePage"), SizeIs(1));
}

TEST_F(Login, StaysUsableWhenTheRefreshFindsAnotherDevice) {
    openLoginWithAccount();
    // Serves one profile request only. The second login gets the sandbox's own answer and goes
    // through.
    reply("/api/User/profile", R"({"code":411})");
    logIn();
    advance(4s);
    EXPECT_EQ(scene(), "LoginRegister");
    logIn();
    waitForScene("HomePage");
}

TEST_F(Login, AGuestIsStoredOnlyWhenAccepted) {
    openLogin();
    // The refusal carries a user_id, so an app that stored the id before looking at the code would
    // be caught by the GetId check.
    reply("/api/user/guest_register", R"({"code":406,"message":"No guests today","user_id":"7"})");
    tap("Play as Guest");
    // The toast must still stand two frames short of 3 s.
    advance(3s - 2 * frameTime);
    EXPECT_EQ(toast(), "No guests today");
    EXPECT_EQ(scene(), "LoginRegister");
    EXPECT_EQ(Configuration::GetId(), "");

    // The file on disk, as the lobby starts to load: a run that ends before the lobby is up still has the
    // guest.
    QByteArray savedAsTheLobbyLoads;
    // Runs during the tap below, as the line is logged, so it reads the file at that very moment.
    // Only the first reading is kept, and a file that can't be opened leaves a word that shows up
    // in the failure message.
    onLogLine = [&](const QString& line) {
        if (line.startsWith("From LoadScene(string sceneName) HomePage") && savedAsTheLobbyLoads.isEmpty()) {
            QFile settings(dataDir.filePath("settings.ini"));
            savedAsTheLobbyLoads = settings.open(QIODevice::ReadOnly) ? settings.readAll() : "unreadable";
        }
    };
    tap("Play as Guest");
    // The hook refers to locals of this test, so it must be gone before they are.
    onLogLine = nullptr;
    EXPECT_THAT(lastRequest("/api/user/guest_register").field("unique_token").toStdString(),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    ASSERT_NE(Configuration::GetId(), "");
    // The line breaks on both sides make this match a whole line: for the id 7, a line id=77 does
    // not count.
    EXPECT_TRUE(savedAsTheLobbyLoads.contains("\nid=" + Configuration::GetId().toUtf8() + '\n'))
        << savedAsTheLobbyLoads.toStdString();
    EXPECT_TRUE(savedAsTheLobbyLoads.contains("\ntoken=")) << savedAsTheLobbyLoads.toStdString();
    waitForScene("HomePage");
    // This start finds the guest's identity in the store and gets to the lobby without the form.
    launch();
    waitForScene("HomePage");
}

TEST_F(Login, ANewAccountNeverShowsTheBalanceOfTheOneBeforeIt) {
    // The first account's lobby has stored all of its profile.
    signIn();
    launch();
    waitForScene("HomePage");
    advance(0.5s);
    ASSERT_TRUE(item<Picture>("header picture").sprite());
    // The stored token no longer matches the server's, so the next start ends at the login scene.
    // The first account's wallet stays stored all the same, which is what could leak into the
    // guest's lobby.
    user().set("token", "another device's");
    launch();
    waitForScene("LoginRegister");
    ASSERT_EQ(Configuration::GetWallet(), "10000.00");

    // With the profile held back, the lobby can show only what was stored or what came with the
    // guest's registration.
    server.web.hold("/api/User/profile");
    tap("Play as Guest");
    waitForScene("HomePage");
    EXPECT_EQ(text("wallet"), "");
    EXPECT_EQ(text("player name"), "");
    EXPECT_FALSE(item<Picture>("header picture").sprite());
    tapAndWait("profile");
    EXPECT_EQ(text("email"), "");
    // The masked form of 9876543210, with the first four and the last two digits kept.
    EXPECT_NE(text("phone"), "9876****10");
    tapAndWait("close");
    tapAndWait("Withdraw");
    EXPECT_THAT((QStringList{text("Winnings"), text("Bonus balance"), text("Unutilized")}),
                testing::Each(QString()));
    tapAndWait("close");
    tapAndWait("Invite");
    EXPECT_EQ(text("referral code"), "");
}

TEST_F(Login, NoAccountShowsThePictureOfTheOneBeforeIt) {
    // The lobby shows a player's picture in its header and in the profile pop-up. Each account has its own.
    const auto shownPicture = [this] {
        advance(0.4s);
        // The pop-up may or may not be up, and has to be out of the way before the profile is
        // opened.
        if (shown("welcome"))
            tapAndWait("close");
        const QImage header = item<Picture>("header picture").sprite().toImage();
        tapAndWait("profile");
        EXPECT_TRUE(item<Picture>("profile picture").sprite().toImage() == header)
            << "the profile pop-up shows the header's picture";
        tapAndWait("close");
        return header;
    };
    signIn();
    // Kept as a reference, so that the token set further down changes the server's own record.
    sandbox::Row& bina = server.service<sandbox::Accounts>().create("Bina Das", "9123456780", "hunter 2");
    launch();
    waitForScene("HomePage");
    const QImage asha = shownPicture();
    ASSERT_FALSE(asha.isNull());

    // Signed out, and in as another account whose picture is slow to come.
    tapAndWait("settings");
    tap("Log Out");
    waitForScene("LoginRegister");
    const QString binasPicture = "/data/post/" + bina["profile_pic"];
    server.web.hold(binasPicture);
    logIn(bina["mobile"], "hunter 2");
    // The login gives up waiting for the picture after 20 s.
    advance(20s);
    waitForScene("HomePage");
    // Any other image passes here, a blank one too; it just must not be the previous account's.
    EXPECT_TRUE(shownPicture() != asha) << "Asha's picture, while Bina's is slow";
    server.web.release(binasPicture);
    settle();
    const QImage binas = shownPicture();
    // A null image would also differ from Asha's, so the comparison below means something only
    // after this check.
    ASSERT_FALSE(binas.isNull());
    EXPECT_TRUE(binas != asha);

    // The next run shows the picture before the lobby has asked for it again.
    server.web.hold("/api/user/setting");
    launch();
    waitForScene("HomePage");
    EXPECT_TRUE(shownPicture() == binas) << "Bina's own picture, at the next start";

    // Signed in elsewhere, the account's details stay stored, and a guest comes in whose lobby never heard
    // back. The run after that fetches the guest's profile, and its picture, at start-up.
    bina.set("token", "another device's");
    launch();
    waitForScene("LoginRegister");
    server.web.hold("/api/User/profile");
    tap("Play as Guest");
    waitForScene("HomePage");
    EXPECT_TRUE(shownPicture() != binas) << "Bina's picture, for the guest";
    launch();
    // Let go only once the next start is under way, so that the guest's first profile arrives
    // during that start.
    server.web.release("/api/User/profile");
    waitForScene("HomePage");
    EXPECT_TRUE(shownPicture() != binas) << "Bina's picture, for the guest at the next start";
    server.web.release("/api/user/setting");
    settle();
    const QImage guests = shownPicture();
    EXPECT_FALSE(guests.isNull());
    EXPECT_TRUE(guests != binas && guests != asha);
}

TEST_F(Login, SignUpCarriesTheReferralCodeFromTheClipboard) {
    // Set before the scene opens. The text has other hyphens ahead of the code, and of
    // 777-PLAY0001 only PLAY0001 may reach the field.
    phone.clipboard = "Join me - it's fun: https://a-b.example/?ref=777-PLAY0001";
    openLoginWithAccount();
    turnTo("Sign Up");
    EXPECT_EQ(text("referral code"), "PLAY0001");
    tap("Send OTP");
    EXPECT_EQ(toast(), "Please Enter Your Name");
    type("name", "Vikram");
    type("mobile", "900000000");
    type("password", "secret");
    tap("agree");
    tap("Send OTP");
    EXPECT_EQ(toast(), "Please Enter Valid Mobile Number");
    // The number of the account already in the sandbox, so this time it is the server that
    // refuses.
    type("mobile", "9876543210");
    tap("Send OTP");
    EXPECT_EQ(toast(), "This mobile number is already registered");
    type("mobile", "9000000001");
    snapshot("sign-up");
    tap("Send OTP");
    EXPECT_THAT(lastRequest("/api/User/send_otp").fieldNames(),
                ElementsAre("mobile", "type", "referral_code"));
    EXPECT_FALSE(shown("sign-up panel"));
    EXPECT_EQ(text("mobile"), "9000000001");
    snapshot("sign-up-code");

    // A code of the wrong length and a wrong code of four digits get different toasts.
    type("code", "12345");
    tap("Verify");
    EXPECT_EQ(toast(), "Invalid OTP");
    type("code", "0000");
    tap("Verify");
    EXPECT_EQ(toast(), "The one-time password is wrong");
    type("code", lastCode());
    tap("Verify");
    EXPECT_EQ(toast(), "Registered Successfully");
    const auto sent = lastRequest("/api/User/register");
    // ElementsAre checks the order of the fields as well as their names.
    EXPECT_THAT(sent.fieldNames(), ElementsAre("name", "mobile", "password", "type", "otp_id", "otp",
                                               "gender", "app", "referral_code"));
    EXPECT_EQ(sent.field("referral_code"), "PLAY0001");
    waitForScene("HomePage");
    EXPECT_EQ(text("player name"), "Vikram");
}

TEST_F(Login, APanelThatPopsInTakesNoTapUntilItIsAtRest) {
    openLogin();
    struct Turn {
        const char* button;
        const char* panel;
        /// A control on the panel that shows a toast when its form is empty.
        const char* control;
    };
    // The order matters: Sign Up leaves the login panel, and back returns to it, where Forgot
    // password? is found.
    for (const Turn& turn :
         {Turn{"Sign Up", "sign-up panel", "Send OTP"}, Turn{"back", "login panel", "Log In"},
          Turn{"Forgot password?", "forgot panel", "Send OTP"}}) {
        SCOPED_TRACE(turn.button);
        tap(turn.button);
        // Past the shortest hold, and still growing.
        advance(0.35s);
        // Had the panel come to rest already, the tap would be allowed and the test would prove
        // nothing.
        ASSERT_NE(item<Node>(turn.panel).uniformScale(), 1);
        tapAtOnce(turn.control);
        EXPECT_EQ(toast(), "") << "a tap acted before the panel was at rest";
        waitForInput();
        EXPECT_FLOAT_EQ(item<Node>(turn.panel).uniformScale(), 1);
    }
}

TEST_F(Login, AForgottenPasswordIsResetWithACode) {
    openLoginWithAccount();
    turnTo("Forgot password?");
    type("mobile", "9876543210");
    snapshot("forgot-password");
    // A 200 whose otp_id is no number must not move the form on. The next tap gets the sandbox's
    // own answer.
    reply("/api/User/forgot_password", R"({"code":200,"otp_id":"many","message":"Sent"})");
    tap("Send OTP");
    EXPECT_TRUE(shown("forgot panel"));
    EXPECT_EQ(toast(), "");

    tap("Send OTP");
    EXPECT_EQ(toast(), "We have sent you a code");
    EXPECT_EQ(text("reset number"), "9876543210");
    tap("Reset Password");
    EXPECT_EQ(toast(), "Please Enter OTP");
    type("code", lastCode());
    tap("Reset Password");
    EXPECT_EQ(toast(), "Enter New Passward");
    type("new password", "fresh start");
    snapshot("reset-password");
    tap("Reset Password");
    EXPECT_EQ(toast(), "Your password has been reset");
    EXPECT_THAT(lastRequest("/api/User/update_password").fieldNames(),
                ElementsAre("otp", "otp_id", "mobile", "new_password"));

    // Getting into the lobby with the new password shows that the server has really changed it.
    logIn("9876543210", "fresh start");
    waitForScene("HomePage");
}

/// Plays by mouse, and by finger.
class LoginBy : public Login, public testing::WithParamInterface<AppDriver::Pointer> {
protected:
    // Chosen in the constructor, so it is in force before a test body sends its first tap.
    LoginBy() { pointer = GetParam(); }

    /// What every field of the screen holds, shown or not.
    QStringList fields() {
        QStringList texts;
        for (const Input* field : SceneManager::instance().currentRoot()->findAll<Input>())
            texts << field->objectName() + ": " + field->text();
        return texts;
    }

    /// Two taps, 0.15 s apart, at one place; the server answers at once, or on `heldPath` once both are in.
    void tapTwice(QPoint place, const QString& heldPath) {
        if (!heldPath.isEmpty())
            server.web.hold(heldPath);
        tapAt(place);
        advance(0.15s);
        // Aimed at the place and not at the control: if the panel has changed by now, the tap
        // falls on whatever took over.
        tapAt(place);
        if (!heldPath.isEmpty())
            server.web.release(heldPath);
        settle();
        advance(0.6s);
    }
};

TEST_P(LoginBy, TheRestOfABurstOnAResetStepReachesNothingOnThePanelThatItsReplyShows) {
    const QString forgotPath = "/api/User/forgot_password";
    const QString resetPath = "/api/User/update_password";
    openLoginWithAccount();
    // On the login panel, the button that lies under a part of Reset Password.
    const QPointer<QQuickItem> signUp = &item("Sign Up");
    for (const bool slowServer : {false, true}) {
        SCOPED_TRACE(slowServer ? "slow server" : "quick server");
        turnTo("Forgot password?");
        type("mobile", "9876543210");
        tapTwice(centreOf(item("Send OTP")), slowServer ? forgotPath : QString());
        EXPECT_TRUE(shown("reset panel"));
        const QStringList typed = fields();
        // Had the second tap put the focus into a field of the new panel, the 7 would turn up in
        // its text.
        press(Qt::Key_7);
        EXPECT_EQ(fields(), typed) << "a field took the key";

        type("code", lastCode());
        type("new password", "fresh start");
        const std::size_t logins = requests("/api/User/login").size();
        // Covers the hidden panels too, so the comparison after the taps also notices text changed
        // on a panel that isn't shown.
        const QStringList filled = fields();
        // Both rectangles are in scene coordinates, and & gives the part they share. Its centre
        // lies on Reset Password now and on Sign Up once the login panel is back. If a new layout
        // parted the two, the assertion below would stop the test from passing for nothing.
        const QRectF overlap = item("Reset Password").mapRectToScene(item("Reset Password").boundingRect()) &
                               signUp->mapRectToScene(signUp->boundingRect());
        ASSERT_FALSE(overlap.isEmpty());
        tapTwice(overlap.center().toPoint(), slowServer ? resetPath : QString());
        EXPECT_TRUE(shown("login panel"));
        EXPECT_FALSE(shown("sign-up panel")) << "Sign Up beneath was tapped";
        EXPECT_FALSE(shown("reset panel"));
        EXPECT_EQ(fields(), filled);
        EXPECT_THAT(requests("/api/User/login"), SizeIs(logins));
        EXPECT_EQ(Configuration::GetId(), "");
    }
    EXPECT_FALSE(logged("Step failed"));
}

// The empty first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, LoginBy, testing::ValuesIn(bothPointers), nameOfPointer);

TEST_F(Login, TheEyeUnmasksBothFormsAndTheLinksOpenTheirPages) {
    openLogin();
    EXPECT_TRUE(item<Input>("password").masked());
    tap("show password");
    EXPECT_FALSE(item<Input>("password").masked());
    tap("Terms");
    tap("Privacy Policy");
    turnTo("Sign Up");
    // The eye was tapped on the login form only, yet the sign-up form's password must be readable
    // as well.
    EXPECT_FALSE(item<Input>("password").masked());
    tap("Terms");
    tap("Privacy Policy");
    const QString root = Configuration::BaseUrl();
    // The two forms use different addresses: the login form's have no .php ending, the sign-up
    // form's do.
    EXPECT_THAT(phone.openedUrls, ElementsAre(root + "terms-conditions", root + "privacy-policy",
                                              root + "terms-conditions.php", root + "privacy-policy.php"));

    // While one panel pops in, the next is shown as it stands. No tap gets through then, so it is asked for
    // directly.
    tap("back");
    step();
    item<Button>("Sign Up").tap();
    settle();
    // Checked twice: the panel must be at full size at once, and an animation left running must
    // not have changed that 0.6 s later.
    EXPECT_EQ(item<Node>("sign-up panel").localScale().x(), 1);
    advance(0.6s);
    EXPECT_EQ(item<Node>("sign-up panel").localScale().x(), 1);
}

} // namespace
