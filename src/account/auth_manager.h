#pragma once

#include "account/account_forms.h"
#include "account/account_records.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Nimbora {

/// The login screen: login and guest login here, sign-up and password reset in auth_manager_sign_up.cpp.
class AuthManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(newLogInDetails, LogInDetail, logInDetail)
    SCENE_REF_AS(newSignUpDetails, SignUpDetail, signUpDetail)
    SCENE_REF(Toggle, logintoggle)
    SCENE_REF(Toggle, registertoggle)
    SCENE_REF(GameBackendData, data)

    SCENE_REF(Node, loginpanel)
    /// Where the number of a forgotten password is typed.
    SCENE_REF(Node, password_panel)
    /// Where the reset code and the new password are typed.
    SCENE_REF(Node, otp_panel)
    SCENE_REF(Label, number_otp)
    SCENE_REF(Input, otp_text)
    SCENE_REF(Input, password_text)
    /// Shown while the profile is fetched after a login.
    SCENE_REF(Node, signingIn)

public:
    Q_INVOKABLE void OnClickLogIn();
    Q_INVOKABLE void OnClickGuest();
    Q_INVOKABLE void OnClickSignUp();
    Q_INVOKABLE void OnClickOtp();
    Q_INVOKABLE void forgotpassword(Input* mobilenumber);
    Q_INVOKABLE void clickreset();

    Q_INVOKABLE void ShowPassward(bool m_on);
    Q_INVOKABLE void OnClickClearDatainLogin();
    Q_INVOKABLE void OnClearSignUpDetails() { SignUpDetail->Clear(); }

    /// Pops a panel in, unless another is popping in.
    Q_INVOKABLE void AnimatePanel(Node* panel);
    Q_INVOKABLE void OpenPanel() { isOpen = true; }
    Q_INVOKABLE void ClosePanel() { isOpen = false; }
    Q_INVOKABLE void TogglePanel() { isOpen = !isOpen; }

    Q_INVOKABLE void OpenTermsAndCondition();
    Q_INVOKABLE void OpenPrivacyAndPolicy();
    Q_INVOKABLE void OpenTurmCondition();
    Q_INVOKABLE void OnClickPrivacyAndPolicy();
    Q_INVOKABLE void CommingSoon();
    /// The entry of another lobby, which this build does not hold.
    Q_INVOKABLE void ShowHomePage();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

    Task LogInId(QString password, QString mobile);
    Task GetProfileImage();
    Task GuestLogin();
    Task PostUserSendOtp(QString mobile, QString type);
    Task PostSignup(QString otp);
    Task UpdatePassword(QString mobileno);
    Task ResetPassword();

    void openLobby();
    static void storeIdentity(const QString& id, const QString& token);
    static void openwebview(const QString& url);

    // The sign-up form as it was at its last tap, kept for the registration that follows the code.
    QString Mobile;
    QString Password;
    QString Name;
    QString Referral;
    QString Otp_id;
    newSignUpOutputs SignUpOutput;

    int otp_id = 0;
    bool isprossesing = false;
    bool isLobbyOpening = false;
    bool isAnimating = false;
    bool isOpen = false;
};

} // namespace Nimbora
