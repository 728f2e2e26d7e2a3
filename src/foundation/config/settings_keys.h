#pragma once

#include <QString>

/// The keys of the settings store. All hold text; the slot games keep further keys of their own.
namespace Key {

inline const QString id = "id";
/// Encrypted: use `Configuration::GetToken` and `SetToken`.
inline const QString token = "token";
inline const QString name = "name";
inline const QString profilePic = "profile_pic";
inline const QString mobile = "mobile";
inline const QString email = "email";
inline const QString myEmail = "MyEmail";
inline const QString fcmToken = "FCMToken";

inline const QString wallet = "wallet";
inline const QString bonus = "bonus";
inline const QString winning = "winning";
inline const QString unutilized = "unutilized";
inline const QString dollarRate = "getdollar";

inline const QString shareText = "share_text";
inline const QString referralLink = "referral_link";
inline const QString referralCode = "referral_code";
inline const QString capturedReferral = "Reffral-ID";

inline const QString passbookPic = "passbook_pic";
inline const QString aadhaarPic = "adhar_pic";
inline const QString panPic = "pan_pic";

/// These two hold `switchedOn` or "".
inline const QString music = "music";
inline const QString sound = "sound";
inline const QString switchedOn = "on";

inline const QString dragonTigerGameId = "dntid";
inline const QString practicePlayers = "Getpointplayer";
inline const QString practiceBoot = "Getpointboot";

} // namespace Key
