#pragma once

#include "engine/json/record.h"

/// The reply to a registration, of a guest or by sign-up.
struct newSignUpOutputs : Record {
    FIELD(QString, message);
    FIELD(QString, user_id);
    FIELD(QString, token);
    FIELD(int, code);
};
using Guest = newSignUpOutputs;

/// The reply to a request for a sign-up code.
struct OtpOutputs : Record {
    FIELD(QString, message);
    FIELD(int, otp_id);
    FIELD(int, code);
};

/// The reply to a request for a password-reset code.
struct OTP : Record {
    FIELD(QString, message);
    FIELD(QString, otp_id);
    FIELD(int, code);
};
