import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Account

Node {
    function turn(from, to) {
        from.active = false
        to.active = true
        auth.AnimatePanel(to)
    }

    AuthManager {
        id: auth
        logInDetail: LogInDetails { panel: login; mobile: loginMobile; password: loginPassword }
        signUpDetail: SignUpDetails {
            panel: signUp
            otpPanel: verify
            name: signUpName
            mobile: signUpMobile
            password: signUpPassword
            referralCode: signUpReferral
        }
        logintoggle: loginTerms.toggle
        registertoggle: signUpTerms.toggle
        data: GameBackendData { inputcolor: Theme.ivory; placeholdercolor: "#8493b8" }
        loginpanel: login
        password_panel: forgot
        otp_panel: reset
        number_otp: resetNumber
        otp_text: resetCode
        password_text: resetPassword
        signingIn: signingIn
    }
    OtpManager {
        id: otp
        otpDetail: OtpDetails { mobile: verifyMobile; code: verifyCode }
        forgotDetail: ForgotDetails { mobile: forgotMobile }
    }

    Backdrop {}
    Logo { x: 110; y: 96; size: 440 }
    Caption { x: 110; y: 576; width: 440; align: Text.AlignHCenter; size: Theme.body; text: "Live tables and slots, all night long" }

    AuthPanel {
        id: login
        objectName: "login panel"
        active: true
        hasBack: false
        title: "Welcome back"
        subtitle: "Log in to take your seat"

        Input {
            id: loginMobile
            objectName: "mobile"
            width: parent.width
            icon: "phone"
            placeholder: "Mobile number"
            numeric: true
            onAccepted: auth.OnClickLogIn()
        }
        PasswordInput {
            id: loginPassword
            objectName: "password"
            width: parent.width
            onShowTapped: show => auth.ShowPassward(show)
            onAccepted: auth.OnClickLogIn()
        }
        TermsRow { id: loginTerms; onTermsTapped: auth.OpenTermsAndCondition(); onPrivacyTapped: auth.OpenPrivacyAndPolicy() }
        Button { width: parent.width; height: 66; textSize: Theme.large - 2; text: "Log In"; onTapped: auth.OnClickLogIn() }
        Row {
            spacing: 12
            Button { width: 234; kind: Button.Emerald; icon: "play"; text: "Play as Guest"; onTapped: auth.OnClickGuest() }
            Button { width: 234; kind: Button.Quiet; icon: "user"; text: "Sign Up"; onTapped: { auth.OnClickClearDatainLogin(); turn(login, signUp) } }
        }
        Link { anchors.horizontalCenter: parent.horizontalCenter; text: "Forgot password?"; onTapped: turn(login, forgot) }
    }

    Panel {
        id: signingIn
        objectName: "signing in"
        x: 660
        anchors.verticalCenter: parent.verticalCenter
        width: 560
        height: 236
        active: false

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 40; size: 64 }
        Column {
            y: 128
            width: parent.width
            Heading { width: parent.width; align: Text.AlignHCenter; text: "Signing you in" }
            Caption { width: parent.width; align: Text.AlignHCenter; size: Theme.body; text: "Fetching your profile…" }
        }
    }

    AuthPanel {
        id: signUp
        objectName: "sign-up panel"
        title: "Create account"
        subtitle: "We will text you a one-time password"
        onBackTapped: turn(signUp, login)

        Input { id: signUpName; objectName: "name"; width: parent.width; icon: "user"; placeholder: "Your name"; onAccepted: auth.OnClickSignUp() }
        Input {
            id: signUpMobile
            objectName: "mobile"
            width: parent.width
            icon: "phone"
            placeholder: "Mobile number"
            numeric: true
            onAccepted: auth.OnClickSignUp()
        }
        PasswordInput {
            id: signUpPassword
            objectName: "password"
            width: parent.width
            onShowTapped: show => auth.ShowPassward(show)
            onAccepted: auth.OnClickSignUp()
        }
        Input {
            id: signUpReferral
            objectName: "referral code"
            width: parent.width
            icon: "gift"
            placeholder: "Referral code (optional)"
            onAccepted: auth.OnClickSignUp()
        }
        TermsRow { id: signUpTerms; onTermsTapped: auth.OpenTurmCondition(); onPrivacyTapped: auth.OnClickPrivacyAndPolicy() }
        Button { width: parent.width; height: 66; textSize: Theme.large - 2; text: "Send OTP"; onTapped: auth.OnClickSignUp() }
    }

    AuthPanel {
        id: verify
        objectName: "code panel"
        title: "Verify your number"
        subtitle: "Enter the 4-digit code we sent you"
        onBackTapped: { otp.ClearOTPDetails(); turn(verify, signUp) }

        Input { id: verifyMobile; objectName: "mobile"; width: parent.width; icon: "phone"; interactable: false }
        Input {
            id: verifyCode
            objectName: "code"
            width: parent.width
            icon: "key"
            placeholder: "One-time password"
            numeric: true
            onAccepted: auth.OnClickOtp()
        }
        Button { width: parent.width; height: 66; textSize: Theme.large - 2; text: "Verify"; onTapped: auth.OnClickOtp() }
    }

    AuthPanel {
        id: forgot
        objectName: "forgot panel"
        title: "Forgot password"
        subtitle: "We will text you a code to reset it"
        onBackTapped: { otp.ClearOTPDetails(); turn(forgot, login) }

        Input {
            id: forgotMobile
            objectName: "mobile"
            width: parent.width
            icon: "phone"
            placeholder: "Mobile number"
            numeric: true
            onAccepted: auth.forgotpassword(forgotMobile)
        }
        Button { width: parent.width; height: 66; textSize: Theme.large - 2; text: "Send OTP"; onTapped: auth.forgotpassword(forgotMobile) }
    }

    AuthPanel {
        id: reset
        objectName: "reset panel"
        title: "Reset password"
        subtitle: "Enter the code and a new password"
        onBackTapped: turn(reset, forgot)

        Row {
            spacing: 8
            Caption { size: Theme.body; text: "Code sent to" }
            Label { id: resetNumber; objectName: "reset number"; width: 320; weight: Font.DemiBold }
        }
        Input {
            id: resetCode
            objectName: "code"
            width: parent.width
            icon: "key"
            placeholder: "One-time password"
            numeric: true
            onAccepted: auth.clickreset()
        }
        Input {
            id: resetPassword
            objectName: "new password"
            width: parent.width
            icon: "lock"
            placeholder: "New password"
            secret: true
            onAccepted: auth.clickreset()
        }
        Button { width: parent.width; height: 66; textSize: Theme.large - 2; text: "Reset Password"; onTapped: auth.clickreset() }
    }
}
