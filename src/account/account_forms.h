#pragma once

// The groups of scene references, and the style, that the login screen's controllers are given.

#include "engine/ui/input.h"

class newLogInDetails : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LogInDetails)

public:
    SCENE_REF_AS(Input, PasswordInputfield, password)
    SCENE_REF_AS(Input, MobileInputfield, mobile)
    SCENE_REF_AS(Node, LogInPnl, panel)
};

class newSignUpDetails : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SignUpDetails)

public:
    SCENE_REF_AS(Input, PasswordInputfield, password)
    SCENE_REF_AS(Input, MobileInputfield, mobile)
    SCENE_REF_AS(Input, NameInputfield, name)
    SCENE_REF_AS(Input, ReferralCodeInputfield, referralCode)
    SCENE_REF_AS(Node, OtpPanel, otpPanel)
    SCENE_REF_AS(Node, SignUpPnl, panel)

    void Clear() {
        for (const Ref<Input>& input :
             {PasswordInputfield, MobileInputfield, NameInputfield, ReferralCodeInputfield})
            input->clear();
    }
};

/// The inputs of the panel that takes the sign-up code.
class OtpDetails : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF_AS(Input, MobileInputfield, mobile)
    SCENE_REF_AS(Input, OTPCodeInputfield, code)
};

/// The input of the panel that asks for a password-reset code.
class ForgotDetails : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF_AS(Input, MobileInputfield, mobile)
};

class GameBackendData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(QColor, inputcolor, Qt::white)
    SCENE_VALUE(QColor, placeholdercolor, Qt::gray)
};
