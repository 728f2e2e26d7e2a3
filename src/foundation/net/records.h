/*
 * Describes the shared server replies as records that parseRecord can fill from JSON. The reply
 * types each carry a message and a code, to be compared with ReplyCode, and the row types sit
 * inside them as lists. Amounts and ids are text, so a caller has to parse an amount before
 * reckoning with it.
 */
#pragma once

// The replies that more than one feature reads. Field names are the server's JSON keys.

#include "engine/json/record.h"

/// The plain acknowledgement of a form post.
struct messageprint : Record {
    FIELD(QString, message);
    FIELD(int, code);
};

// The reply that GetProfileWallet's refresh reads. It stores `wallet` alone, and only when the
// code is ReplyCode::Ok.
struct Wallet : Record {
    FIELD(QString, message);
    FIELD(QString, wallet);
    FIELD(QString, winning_wallet);
    FIELD(QString, unutilized_wallet);
    FIELD(QString, bonus_wallet);
    FIELD(int, code);
};

struct UserDatum : Record {
    FIELD(QString, id);
    // Store it through Configuration::SetToken, which seals it. GetToken expects sealed text and
    // could not open a raw copy.
    FIELD(QString, token);
    FIELD(QString, name);
    FIELD(QString, mobile);
    FIELD(QString, email);
    FIELD(QString, profile_pic);
    FIELD(QString, wallet);
    FIELD(QString, bonus_wallet);
    FIELD(QString, winning_wallet);
    FIELD(QString, unutilized_wallet);
    FIELD(QString, referral_code);
};

/// The bookkeeping columns that end most of the server's rows.
#define ROW_DATES                                                                                            \
    FIELD(QString, added_date);                                                                              \
    FIELD(QString, updated_date);                                                                            \
    FIELD(QString, isDeleted)

struct UserKyc : Record {
    FIELD(QString, id);
    FIELD(QString, user_id);
    FIELD(QString, pan_no);
    FIELD(QString, pan_img);
    FIELD(QString, aadhar_no);
    FIELD(QString, aadhar_img);
    FIELD(QString, status);
    FIELD(QString, reason);
    // The macro's last FIELD has no semicolon of its own, so this one ends it.
    ROW_DATES;
};

struct UserBankDetail : Record {
    FIELD(QString, id);
    FIELD(QString, user_id);
    FIELD(QString, bank_name);
    FIELD(QString, ifsc_code);
    FIELD(QString, acc_holder_name);
    // Kept as text so that leading zeros survive: "00123" read as a number would come back as 123.
    FIELD(QString, acc_no);
    FIELD(QString, passbook_img);
    FIELD(QString, crypto_address);
    FIELD(QString, crypto_wallet_type);
    FIELD(QString, crypto_qr);
    ROW_DATES;
};

// Easily confused with the empty Setting further down. This is the one with values, and
// newLogInOutputs holds it.
struct settings : Record {
    FIELD(QString, min_redeem);
    FIELD(QString, referral_amount);
    FIELD(QString, contact_us);
    FIELD(QString, terms);
    FIELD(QString, privacy_policy);
    FIELD(QString, help_support);
    FIELD(QString, app_version);
    FIELD(QString, share_text);
    FIELD(QString, dollar);
    FIELD(QString, referral_link);
    FIELD(QString, referral_id);
};

struct AppBanner : Record {
    FIELD(QString, id);
    FIELD(QString, banner);
    // These date keys differ from added_date and updated_date, so ROW_DATES does not fit this row.
    FIELD(QString, createdDate);
    FIELD(QString, updatedDate);
    FIELD(QString, isDeleted);
};

/// The reply to a login and to a profile request.
struct newLogInOutputs : Record {
    FIELD(QString, message);
    // This list can be empty, so check it before taking the first row.
    FIELD(std::vector<UserDatum>, user_data);
    FIELD(std::vector<UserKyc>, user_kyc);
    FIELD(std::vector<UserBankDetail>, user_bank_details);
    FIELD(std::vector<QString>, avatar);
    FIELD(settings, setting);
    FIELD(QString, notification_image);
    FIELD(std::vector<AppBanner>, app_banner);
    FIELD(int, code);
};

/// The server's settings row, none of whose keys the app reads.
struct Setting : Record {};

struct UserSettingOutPuts : Record {
    FIELD(QString, message);
    FIELD(QString, notification_image);
    FIELD(std::vector<AppBanner>, app_banner);
    FIELD(std::vector<QString>, avatar);
    // Setting has no fields to fill, so this is a plain member and not a FIELD.
    Setting setting = {};
    FIELD(int, code);
};

/// A simulated player.
struct NotificationUser : Record {
    FIELD(QString, id);
    FIELD(QString, name);
    FIELD(QString, gender);
    // Text like the other amounts, so it needs parsing before it can be compared or added.
    FIELD(QString, coin);
    FIELD(QString, avatar);
    ROW_DATES;
};

struct notificationUserList : Record {
    // The capital letter is part of the server's key and has to stay.
    FIELD(std::vector<NotificationUser>, List);
    FIELD(QString, message);
    FIELD(int, code);
};
