/*
 * Registers a new player and resets a forgotten password, each with one request that asks for a
 * code and a second that returns it. Sign-up goes from OnClickSignUp through PostUserSendOtp to
 * OnClickOtp and PostSignup, which stores the new identity and loads the lobby. A reset goes from
 * forgotpassword through UpdatePassword to clickreset and ResetPassword, which leads back to the
 * login panel. Each path keeps the id of its code between the two requests, Otp_id for sign-up and
 * otp_id for a reset, so the second step depends on the first.
 */
#include "account/auth_manager.h"

#include "account/otp_manager.h"
#include "foundation/net/api_manager.h"
#include "foundation/net/records.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/common_util.h"

namespace Nimbora {
namespace {

constexpr int mobileLength = 10;
// OnClickOtp wants exactly this many characters, clickreset at least this many.
constexpr int codeLength = 4;
const QString registration = "register";

} // namespace

void AuthManager::OnClickSignUp() {
    Mobile = SignUpDetail->MobileInputfield->text();
    Password = SignUpDetail->PasswordInputfield->text();
    Name = SignUpDetail->NameInputfield->text();
    Referral = SignUpDetail->ReferralCodeInputfield->text();
    // An empty number is also too short, so the check for emptiness stands before the one for
    // length.
    if (passes({{Name.isEmpty(), "Please Enter Your Name"},
                {Mobile.isEmpty(), "Please Enter Your Mobile Number"},
                {Mobile.size() < mobileLength, "Please Enter Valid Mobile Number"},
                {Password.isEmpty(), "Please Enter Your Password"},
                {!registertoggle->isOn(), "Please agree with our terms & conditions to continue"}}))
        startStep(PostUserSendOtp(Mobile, registration));
}

// The arguments are taken by value because the coroutine still uses them after it has waited for
// the reply, when the caller's strings may be gone.
Task AuthManager::PostUserSendOtp(QString mobile, QString type) {
    // Emptied first, so that a request that ends without a reply does not leave the previous one
    // in place.
    OtpManager::Instance().OtpOutput = {};
    const auto reply = co_await APIManager::Instance().Post<OtpOutputs>(
        Configuration::APIUrl() + "User/send_otp",
        {{"mobile", mobile}, {"type", type}, {"referral_code", Referral}});
    OtpManager::Instance().OtpOutput = reply;
    // PostSignup sends this id back along with the code that the player types.
    Otp_id = QString::number(reply.otp_id);

    if (reply.code == ReplyCode::Ok) {
        OtpManager::Instance().OtpDetail->MobileInputfield->setText(mobile);
        SignUpDetail->OtpPanel->setActive(true);
        SignUpDetail->SignUpPnl->setActive(false);
    } else if (reply.code == ReplyCode::NotFound) {
        CommonUtil::ShowToast(reply.message);
    }
}

void AuthManager::OnClickOtp() {
    const QString code = OtpManager::Instance().OtpDetail->OTPCodeInputfield->text();
    if (passes({{code.size() != codeLength, "Invalid OTP"}}))
        startStep(PostSignup(code));
}

Task AuthManager::PostSignup(QString otp) {
    const Form form{{"name", Name},
                    {"mobile", Mobile},
                    {"password", Password},
                    {"type", registration},
                    {"otp_id", Otp_id},
                    {"otp", otp},
                    {"gender", "m"},
                    {"app", Configuration::build().productName},
                    {"referral_code", Referral}};
    SignUpOutput = {};
    SignUpOutput = co_await APIManager::Instance().Post<newSignUpOutputs>(
        Configuration::APIUrl() + "User/register", form);
    // On a refusal the panels and the stored form stay as they are, so the player can enter the
    // code again.
    if (SignUpOutput.code != ReplyCode::Ok) {
        CommonUtil::ShowToast(SignUpOutput.message);
        co_return;
    }

    SceneLoader::Instance().LoadScene(SceneName::home);
    SignUpDetail->Clear();
    // If the id differs from the stored one, this also drops the details that the previous player
    // left on the device.
    storeIdentity(SignUpOutput.user_id, SignUpOutput.token);
    for (const Ref<Node>& panel : {LogInDetail->LogInPnl, SignUpDetail->SignUpPnl, SignUpDetail->OtpPanel})
        panel->setActive(false);
    CommonUtil::ShowToast("Registered Successfully");
}

void AuthManager::forgotpassword(Input* mobilenumber) {
    if (passes({{mobilenumber->text().size() < mobileLength, "Please Enter Valid Mobile Number"}}))
        startStep(UpdatePassword(mobilenumber->text()));
}

Task AuthManager::UpdatePassword(QString mobileno) {
    const auto reply = co_await APIManager::Instance().Post<OTP>(
        Configuration::APIUrl() + "User/forgot_password", {{"mobile", mobileno}});
    if (reply.code == ReplyCode::Ok) {
        otp_id = NumberText::whole(reply.otp_id);
        // ResetPassword reads the number back from this label, so the label must hold the bare
        // number and nothing else.
        number_otp->setText(mobileno);
        otp_panel->setActive(true);
        password_panel->setActive(false);
    }
    CommonUtil::ShowToast(reply.message);
}

void AuthManager::clickreset() {
    if (passes({{otp_text->text().size() < codeLength, "Please Enter OTP"},
                {password_text->text().isEmpty(), "Enter New Passward"}}))
        startStep(ResetPassword());
}

Task AuthManager::ResetPassword() {
    const Form form{{"otp", otp_text->text()},
                    {"otp_id", QString::number(otp_id)},
                    {"mobile", number_otp->text()},
                    {"new_password", password_text->text()}};
    // The form was filled before this wait, so typing during the request does not change what is
    // sent.
    const auto reply = co_await APIManager::Instance().Post<messageprint>(
        Configuration::APIUrl() + "User/update_password", form);
    if (reply.code == ReplyCode::Ok) {
        otp_panel->setActive(false);
        loginpanel->setActive(true);
    }
    CommonUtil::ShowToast(reply.message);
}

} // namespace Nimbora
