/*
 * Fills in the lobby's pop-ups for the profile, the bank and crypto details and KYC, and checks
 * the messages, the submitted form and what is shown afterwards. Most tests go through the same
 * path: open a pop-up from the lobby, type or pick a picture, tap its save button, then compare
 * the toast, the last request and the server's user record. Scripted refusals and withheld replies
 * show that the app keeps what was really saved. A new launch() shows that the details come back
 * from the server.
 */
#include "tests/support/lobby_test.h"

#include "lobby/profile/masks.h"
#include "lobby/profile/profile.h"

#include <QInputMethodEvent>

namespace {

TEST(Masks, HideTheMiddleOfANumberAndHalfOfAName) {
    // The first four and the last two digits stay visible. Nine digits are not a mobile number.
    EXPECT_EQ(MaskMobile("9876543210"), "9876****10");
    EXPECT_EQ(MaskMobile("987654321"), "Invalid Mobile Number");
    // Half of the name is kept, rounded down: "abc" keeps one letter and "a" keeps none. What
    // follows a second @ is dropped, and text without an @ gives nothing.
    const std::pair<QString, QString> cases[] = {{"abcdef@x.in", "abc***@x.in"},
                                                 {"abc@x.in", "a**@x.in"},
                                                 {"a@x.in", "*@x.in"},
                                                 {"ab@x@y", "a*@x"},
                                                 {"nobody", ""}};
    for (const auto& [email, masked] : cases)
        EXPECT_EQ(MaskEmail(email), masked);
    // The first has no dot after the @, and the second has no @.
    for (const QString& address : {"asha@example", "asha.example.com"})
        EXPECT_FALSE(IsEmailValid(address)) << address.toStdString();
    EXPECT_TRUE(IsEmailValid("asha@example.com"));
}

class Forms : public LobbyTest {
protected:
    void open(const QString& button) {
        openLobby();
        tapAndWait(button);
    }

    // Returned by value, so that a test can keep it and compare it with a later one.
    Sprite headerPicture() { return item<Picture>("header picture").sprite(); }

    /// Whether a picture picker shows a picture, rather than its hint.
    bool showsAPicture(const QString& picker) {
        // The picker must contain a Picture, because the result is dereferenced directly.
        const Picture& picture = *item(picker).findChild<Picture*>();
        return picture.isVisible() && picture.sprite();
    }

    const QString savePath = "/api/user/update_profile";
};

TEST_F(Forms, TheMaskedAddressIsNeverSent) {
    open("profile");
    snapshot("lobby-profile");
    EXPECT_EQ(text("email"), "asha****@example.com");
    EXPECT_EQ(text("phone"), "9876****10");
    // Spaces alone count as no name.
    type("name", "  ");
    expectToast("Save Profile", "Please Enter Name");
    type("name", "Asha R");
    // This is no longer the mask that was shown, so it is checked as a new address, and its
    // asterisks make it invalid.
    type("email", "asha****@example.org");
    expectToast("Save Profile", "Please enter a valid email address");
    // The exact mask means that the address is unchanged, so the save goes through.
    type("email", "asha****@example.com");
    // A password left half typed must neither stop the profile from being saved nor be sent with
    // it.
    type("old password", "half-typed");
    expectToast("Save Profile", "Profile Updated Successfully");
    EXPECT_THAT(lastRequest(savePath).fieldNames(),
                ElementsAre("user_id", "token", "email", "name", "profile_pic"));
    // The real address was kept, and not overwritten with its mask.
    EXPECT_EQ(user()["email"], "asha.rao@example.com");
    EXPECT_EQ(text("player name"), "Asha R");

    advance(0.4s);
    EXPECT_FALSE(shown("Save Profile")) << "the saved profile's pop-up has closed";
    tapAndWait("profile");
    // Opening the pop-up again clears what was left in the password field.
    EXPECT_EQ(text("old password"), "");
    type("email", "new@example.org");
    tapAndWait("Save Profile");
    tapAndWait("profile");
    EXPECT_EQ(text("email"), "n**@example.org");
    tap("Save Profile");
    // One save for each of the three that passed the checks; the two stopped by a message sent
    // nothing.
    EXPECT_THAT(requests(savePath), SizeIs(3));
    EXPECT_EQ(user()["email"], "new@example.org");
}

TEST_F(Forms, ARefusedSaveChangesNothing) {
    open("profile");
    const Sprite before = headerPicture();
    // The first refusal brings its own message. The second has none, so the app shows its general
    // one.
    reply(savePath, R"({"code":406,"message":"That name is not allowed"})");
    reply(savePath, R"({"code":406})");
    type("name", "Somebody Else");
    expectToast("Save Profile", "That name is not allowed");
    EXPECT_EQ(text("name"), "Asha Rao") << "the pop-up is still open, and shows what is saved";
    snapshot("lobby-profile-save-refused");
    // The second refusal is met through the avatar chooser, which saves to the same path.
    tap("Choose Avatar");
    tap("Avatar 5");
    expectToast("Use Avatar", "Your profile could not be saved. Please try again.");

    EXPECT_THAT(requests(savePath), SizeIs(2));
    EXPECT_EQ(Configuration::GetName(), "Asha Rao");
    EXPECT_EQ(Configuration::GetProfilePic(), user()["profile_pic"]);
    tapAndWait("close");
    // A refresh would bring out a refused name or avatar if the app had kept it.
    tap("refresh wallet");
    EXPECT_EQ(text("player name"), "Asha Rao");
    EXPECT_TRUE(headerPicture() == before);
}

TEST_F(Forms, TwoSavesWhoseFirstIsRefusedShowTheNameThatWasSaved) {
    open("profile");
    reply(savePath, R"({"code":406})");
    // Withholding the path puts both saves on their way before the first is refused.
    server.web.hold(savePath);
    type("name", "Somebody Else");
    tap("Save Profile");
    advance(0.1s);
    tap("Save Profile");
    server.web.release(savePath);
    settle();
    EXPECT_EQ(user()["name"], "Somebody Else");
    // The refusal of the first save must not undo the name that the second one saved.
    EXPECT_EQ(text("player name"), "Somebody Else");
    advance(0.4s);
    tapAndWait("profile");
    EXPECT_EQ(text("name"), "Somebody Else");
}

TEST_F(Forms, AnAvatarShowsAtOnceAndComesBackAsADownload) {
    open("profile");
    tap("Choose Avatar");
    tap("Cancel");
    tap("Choose Avatar");
    // Opening the chooser a second time must not add its tiles again.
    EXPECT_THAT(items("Avatar 1"), SizeIs(1));
    // With no avatar chosen, this sends nothing.
    tap("Use Avatar");
    EXPECT_THAT(requests(savePath), IsEmpty());
    tap("Avatar 1");
    tap("Avatar 3");
    const auto pictureOf = [this](const QString& tile) { return item(tile).findChild<Picture*>(); };
    // The chosen tile is dimmed, and choosing another one restores the first.
    EXPECT_LT(pictureOf("Avatar 3")->opacity(), 1);
    EXPECT_EQ(pictureOf("Avatar 1")->opacity(), 1);
    snapshot("lobby-avatars");
    // The tiles count from 1 and the list from 0, so Avatar 3 is at index 2.
    const QImage chosen = SpriteManager::Instance().avatar.at(2).toImage();

    // With the save withheld, the header can have the new picture only from the app itself.
    server.web.hold(savePath);
    tap("Use Avatar");
    EXPECT_EQ(headerPicture().toImage(), chosen);
    server.web.release(savePath);
    launch();
    openLobby();
    // QImage's comparison also looks at the pixel format, which a downloaded picture need not
    // share, so it is converted first.
    EXPECT_EQ(headerPicture().toImage().convertToFormat(chosen.format()), chosen);
}

TEST_F(Forms, APickedPhotoGoesOutAsTheFilesOwnBytes) {
    open("profile");
    const QString photo = pickPicture("Choose Photo");
    tap("Save Profile");
    EXPECT_EQ(lastRequest(savePath).field("profile_pic"), photo);
    // The colour that pickPicture() paints when it is given none.
    EXPECT_EQ(headerPicture().toImage().pixelColor(0, 0), QColor(Qt::darkCyan));
}

TEST_F(Forms, APhotoClosedUnsavedIsForgotten) {
    open("profile");
    const Sprite before = headerPicture();
    // Picked but not saved, so neither the header nor the next save may use it.
    pickPicture("Choose Photo");
    tapAndWait("close");
    tap("refresh wallet");
    EXPECT_TRUE(headerPicture() == before);
    snapshot("lobby-profile-photo-forgotten");

    tapAndWait("profile");
    expectToast("Save Profile", "Profile Updated Successfully");
    // The field is still sent, but empty, when no picture has been picked.
    EXPECT_EQ(lastRequest(savePath).field("profile_pic"), "");
}

TEST_F(Forms, APhotoWhoseSaveFailedIsForgottenAndThePlayerIsTold) {
    open("profile");
    const Sprite before = headerPicture();
    // An error from the server and a dropped connection must look the same to the player.
    for (const sandbox::Response& failure : {sandbox::Response::error(500), sandbox::Response::drop()}) {
        // Picked anew for each failure, because a failed save forgets the photo.
        pickPicture("Choose Photo");
        server.web.script(savePath, failure);
        expectToast("Save Profile", "Your profile could not be saved. Please try again.");
        EXPECT_TRUE(shown("Profile"));
    }
    snapshot("lobby-profile-save-failed");
    tapAndWait("close");
    tap("refresh wallet");
    EXPECT_TRUE(headerPicture() == before);

    tapAndWait("profile");
    expectToast("Save Profile", "Profile Updated Successfully");
    // The next save succeeds without the photo, so the forgotten picture does not slip out with
    // it.
    EXPECT_EQ(lastRequest(savePath).field("profile_pic"), "");
    EXPECT_TRUE(headerPicture() == before);
}

TEST_F(Forms, ThePasswordChangesOnlyWithTheOldOne) {
    open("profile");
    // The old password is asked for first, then the new one, and only when both are filled in is
    // the old one judged.
    expectToast("Change Password", "Please fill old password details");
    type("old password", "wrong");
    expectToast("Change Password", "Please fill new password details");
    type("new password", "next");
    expectToast("Change Password", "The old password is wrong");
    // After a wrong old password the new one stays, so the player need not type it again.
    EXPECT_EQ(text("new password"), "next");
    type("old password", "open sesame");
    expectToast("Change Password", "Password changed");
    EXPECT_THAT(lastRequest("/api/user/change_password").fieldNames(),
                ElementsAre("old_password", "new_password", "user_id", "token"));
    advance(0.3s);
    EXPECT_FALSE(shown("Profile"));
    tapAndWait("profile");
    EXPECT_EQ(text("old password"), "");
    EXPECT_EQ(text("new password"), "");
}

TEST_F(Forms, BankAndCryptoDetailsAreCheckedSavedAndPrefilled) {
    const QString path = "/api/user/update_bank_details";
    open("Bank");
    snapshot("lobby-bank");
    // Each step taps save to see the message for the first empty field, then fills that field, so
    // the steps must follow the order of the checks.
    const std::tuple<QString, QString, QString> steps[] = {
        {"Please fill bank details", "bank name", "Play Bank"},
        {"Please fill account number", "account number", "12345678"},
        {"Please fill account holder name", "account holder", "Asha Rao"},
        {"Please fill IFSC Code", "IFSC code", "PLAY0000001"}};
    for (const auto& [message, field, value] : steps) {
        expectToast("Save Bank Account", message);
        type(field, value);
    }
    expectToast("Save Bank Account", "Please upload passbook image");
    pickPicture("Passbook picture");
    EXPECT_TRUE(showsAPicture("Passbook picture"));
    // Eight digits were enough to pass as filled in. The length is judged once the picture is
    // there, and nine digits are accepted.
    expectToast("Save Bank Account", "Please Enter valid Account Number");
    type("account number", "123456789");
    tapAndWait("Save Bank Account");
    EXPECT_THAT(lastRequest(path).fieldNames(), ElementsAre("ifsc_code", "acc_holder_name", "bank_name",
                                                            "acc_no", "user_id", "token", "passbook_img"));

    tapAndWait("Bank");
    tap("Crypto Wallet");
    EXPECT_FALSE(shown("bank name"));
    type("wallet address", "not-a-real-address");
    type("wallet type", "USDT");
    expectToast("Save Wallet", "Please upload crypto image");
    pickPicture("Wallet QR code");
    snapshot("lobby-crypto-wallet");
    tap("Save Wallet");
    // Both tabs save to one path, but each sends its own fields alone.
    EXPECT_THAT(lastRequest(path).fieldNames(),
                ElementsAre("crypto_address", "crypto_wallet_type", "user_id", "token", "crypto_qr"));

    launch();
    open("Bank");
    EXPECT_THAT(
        (QStringList{text("bank name"), text("account number"), text("account holder"), text("IFSC code")}),
        ElementsAre("Play Bank", "123456789", "Asha Rao", "PLAY0000001"));
    EXPECT_FALSE(shown("Passbook picture hint"));
    EXPECT_TRUE(showsAPicture("Passbook picture"));
    // The saved picture is shown but does not count as an upload, so a new save asks for one
    // again.
    expectToast("Save Bank Account", "Please upload passbook image");
    tap("Crypto Wallet");
    EXPECT_EQ(text("wallet address"), "not-a-real-address");
    EXPECT_EQ(text("wallet type"), "USDT");
    EXPECT_FALSE(shown("Wallet QR code hint"));
    EXPECT_TRUE(showsAPicture("Wallet QR code"));
    tap("Bank Account");
    EXPECT_FALSE(shown("wallet address"));
}

TEST_F(Forms, KycSendsEachPictureUnderItsOwnName) {
    open("KYC");
    expectToast("Submit KYC", "Please fill your aadhar number");
    type("Aadhaar number", "111122223333");
    expectToast("Submit KYC", "Please upload your aadhar photo");
    // The two cards get different colours, so that a swap would show after the relaunch.
    const QString aadhaar = pickPicture("Aadhaar card picture", Qt::darkRed);
    expectToast("Submit KYC", "Please fill your pan number");
    type("PAN number", "ABCDE1234F");
    expectToast("Submit KYC", "Please upload your pan image");
    snapshot("lobby-kyc");
    const QString pan = pickPicture("PAN card picture", Qt::darkBlue);
    expectToast("Submit KYC", "Your details have been saved");

    const auto sent = lastRequest("/api/user/update_kyc");
    // Both pictures travel in one form, and each is compared with the file picked for it.
    EXPECT_THAT(sent.fieldNames(),
                ElementsAre("aadhar_no", "aadhar_img", "pan_img", "pan_no", "user_id", "token"));
    EXPECT_EQ(sent.field("aadhar_img"), aadhaar);
    EXPECT_EQ(sent.field("pan_img"), pan);

    launch();
    open("KYC");
    EXPECT_EQ(text("Aadhaar number"), "111122223333");
    EXPECT_EQ(text("PAN number"), "ABCDE1234F");
    for (const auto& [picker, colour] :
         {std::pair{"Aadhaar card picture", Qt::darkRed}, {"PAN card picture", Qt::darkBlue}}) {
        // An assertion, because the next check reads a pixel from the picture.
        ASSERT_TRUE(showsAPicture(picker)) << picker;
        EXPECT_EQ(item(picker).findChild<Picture*>()->sprite().toImage().pixelColor(0, 0), QColor(colour))
            << picker;
    }
}

TEST_F(Forms, AWordBeingComposedStaysInItsFieldAsAnotherPanelTakesItsPlace) {
    // One way of leaving a field while the keyboard is still composing a word in it.
    struct Switch {
        const char* name;
        QString popUp;
        /// Shows the field's panel first.
        std::function<void()> reach;
        QString field;
        /// Shows another panel in its place.
        QString away;
        // The button that brings the field's panel back.
        QString back;
    };
    // The first two fields are on the panel that the pop-up opens with; the wallet address needs
    // its tab opened first.
    const Switch switches[] = {
        {"the avatar chooser", "profile", [] {}, "name", "Choose Avatar", "Cancel"},
        {"the crypto tab", "Bank", [] {}, "bank name", "Crypto Wallet", "Bank Account"},
        {"the bank tab", "Bank", [this] { tapAndWait("Crypto Wallet"); }, "wallet address", "Bank Account",
         "Crypto Wallet"},
    };
    for (const Switch& change : switches) {
        SCOPED_TRACE(change.name);
        open(change.popUp);
        change.reach();
        type(change.field, "Asha");
        // As the phone's keyboard does with a word that it has not yet put in.
        QInputMethodEvent composing(" Rao", {});
        // The event carries " Rao" as text still being composed, with nothing committed. It goes
        // to the object that has the focus, where an input method would send it.
        QCoreApplication::sendEvent(item(change.field).window()->focusObject(), &composing);
        // Leaving the panel must commit the composed part, so that "Asha" and " Rao" are both in
        // the field on the way back.
        tap(change.away);
        tapAndWait(change.back);
        EXPECT_EQ(text(change.field), "Asha Rao");
    }
}

} // namespace
