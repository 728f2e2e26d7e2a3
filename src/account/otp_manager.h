#pragma once

#include "account/account_forms.h"
#include "account/account_records.h"
#include "engine/scene/single_instance.h"

/// Holds the inputs of the one-time-password panels and the last reply to a request for a sign-up code.
class OtpManager : public Component, public SingleInstance<OtpManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF_AS(OtpDetails, OtpDetail, otpDetail)
    SCENE_REF_AS(ForgotDetails, ForgotDetial, forgotDetail)
    OtpOutputs OtpOutput;

    Q_INVOKABLE void ClearOTPDetails() {
        ForgotDetial->MobileInputfield->clear();
        OtpDetail->MobileInputfield->clear();
        OtpDetail->OTPCodeInputfield->clear();
    }

private:
    void onCreate() override { claimInstance(); }
};
