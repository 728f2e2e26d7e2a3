/*
 * Answers the app's account requests from the sandbox's database: sign-up, guest accounts, login,
 * passwords and the profile. The constructor ties each address to a handler; those added with
 * postSignedIn receive the caller's row, while the others work from the request's fields alone.
 * Sign-up and password reset each take two requests: the first stores a one-time code and returns
 * its id, and the second must send back the id, the number and the code, which useCode then marks
 * as used. New players, guests included, go through create, which issues the token and credits the
 * starting balance.
 */
#include "sandbox/accounts.h"

#include "sandbox/pictures.h"

#include <QUuid>

#include <sodium.h>

namespace sandbox {
namespace {

constexpr Paise referralReward = rupees(100);

// The result holds the algorithm, its cost settings and a random salt beside the hash, so one
// column is enough to check a password later. Because of the salt, hashing the same password twice
// gives different text, so hashes must be compared through hasPassword.
QString hashed(const QString& password) {
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES] = {};
    // sodium_init may be called again and again: it returns 1 when the library is already set up,
    // and only a negative result is a failure. The memory limit, 4 << 20, is 4 MiB.
    if (sodium_init() < 0 || crypto_pwhash_str(hash, bytes.constData(), bytes.size(),
                                               crypto_pwhash_OPSLIMIT_INTERACTIVE, std::size_t{4} << 20) != 0)
        qFatal("A password could not be hashed");
    return hash;
}

bool hasPassword(const Row& user, const QString& password) {
    const QByteArray bytes = password.toUtf8();
    // Text that is not a valid hash fails the check, so an account that never had a password set
    // cannot be entered with one.
    return sodium_init() >= 0 && crypto_pwhash_str_verify(user["password"].toLatin1().constData(),
                                                          bytes.constData(), bytes.size()) == 0;
}

QString newToken() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

QJsonObject identity(const Row& user) {
    return accepted({{"user_id", user.id()}, {"token", user["token"]}});
}

} // namespace

Accounts::Accounts(Sandbox& sandbox) : sandbox_(sandbox) {
    sandbox.post("/api/User/login", std::bind_front(&Accounts::logIn, this));
    sandbox.post("/api/User/send_otp", std::bind_front(&Accounts::sendSignUpCode, this));
    sandbox.post("/api/User/register", std::bind_front(&Accounts::signUp, this));
    sandbox.post("/api/User/forgot_password", std::bind_front(&Accounts::sendResetCode, this));
    sandbox.post("/api/User/update_password", std::bind_front(&Accounts::resetPassword, this));
    sandbox.post("/api/user/guest_register", [this](const Request& request) {
        const QString unique = request.field("unique_token");
        // QUuid turns malformed text into the null id, so this one test covers both.
        if (QUuid(unique).isNull())
            return refused("Invalid unique token");
        // Each request makes a new account, even for a token seen before. A token that starts with
        // 3f2a gives the name "Guest 3F2A".
        return identity(create("Guest " + unique.left(4).toUpper()));
    });

    sandbox.postSignedIn("/api/User/profile", [this](Row& user, const Request&) { return profile(user); });
    sandbox.postSignedIn("/api/User/wallet",
                         [](Row& user, const Request&) { return accepted(Books::balances(user)); });
    sandbox.postSignedIn("/api/user/change_password", [](Row& user, const Request& request) {
        if (!hasPassword(user, request.field("old_password")))
            return refused("The old password is wrong");
        user.set("password", hashed(request.field("new_password")));
        return accepted({}, "Password changed");
    });
}

Row& Accounts::create(const QString& name, const QString& mobile, const QString& password) {
    // The row is added first because the avatar and the referral code are both worked out from the
    // id that it gets here.
    Row& user = sandbox_.db.add("users", {{"name", name}, {"mobile", mobile}, {"token", newToken()}});
    const QStringList avatars = Pictures::avatars();
    // Spreads the avatars by id: with 3 pictures, user 7 gets index 1. The list must not be empty,
    // as the remainder would divide by zero.
    user.set("profile_pic", avatars[user.number("id") % avatars.size()]);
    // Id 7 gives PLAY0007. Longer ids are not cut, so 12345 gives PLAY12345 and the codes stay
    // unique.
    user.set("referral_code", "PLAY" + user.id().rightJustified(4, '0'));
    if (!password.isEmpty())
        user.set("password", hashed(password));
    // Goes through the books, so that the statement opens with an entry for this money.
    sandbox_.books.move(user, startingBalance, "Play money");
    return user;
}

QJsonObject Accounts::logIn(const Request& request) {
    Row* user = userWithMobile(request.field("mobile"));
    // An unknown number and a wrong password get the same answer, which does not tell the caller
    // which of the two it was.
    if (!user || !hasPassword(*user, request.field("password")))
        return refused("Wrong mobile number or password");
    // The new token replaces the old one, so a device that signed in earlier no longer matches. It
    // has to be set before profile copies it into the reply.
    user->set("token", newToken());
    return profile(*user);
}

QJsonObject Accounts::sendSignUpCode(const Request& request) {
    const QString referral = request.field("referral_code");
    if (userWithMobile(request.field("mobile")))
        return refused("This mobile number is already registered", 404);
    // A referral code is optional, but a wrong one is reported here, before a one-time code is
    // sent. signUp itself just gives no reward for it.
    if (!referral.isEmpty() && !sandbox_.db.find("users", {{"referral_code", referral}}))
        return refused("Unknown referral code", 404);
    return accepted({{"otp_id", sendCode(request.field("mobile")).toInt()}});
}

QJsonObject Accounts::signUp(const Request& request) {
    // The number is checked first, so a code is not used up when the number has been registered
    // since it was sent.
    if (userWithMobile(request.field("mobile")) || !useCode(request))
        return refused("The one-time password is wrong");
    const Row& user = create(request.field("name"), request.field("mobile"), request.field("password"));

    // An empty code finds nobody, since create gives every account a code of its own.
    if (Row* referrer = sandbox_.db.find("users", {{"referral_code", request.field("referral_code")}})) {
        sandbox_.books.move(*referrer, referralReward, "Referral reward", user.id(), Books::Purse::Bonus);
        sandbox_.db.add("referrals", {{"user_id", referrer->id()},
                                      {"referred_user_id", user.id()},
                                      {"name", user["name"]},
                                      {"coin", amountText(referralReward)},
                                      {"level", "0"}});
    }
    return identity(user);
}

QJsonObject Accounts::sendResetCode(const Request& request) {
    if (!userWithMobile(request.field("mobile")))
        return refused("No account has this mobile number", 404);
    // The id goes out as text here, but as a number from sendSignUpCode.
    return accepted({{"otp_id", sendCode(request.field("mobile"))}}, "We have sent you a code");
}

QJsonObject Accounts::resetPassword(const Request& request) {
    Row* user = userWithMobile(request.field("mobile"));
    if (!user || !useCode(request))
        return refused("The one-time password is wrong");
    user->set("password", hashed(request.field("new_password")));
    return accepted({}, "Your password has been reset");
}

QJsonObject Accounts::profile(const Row& user) {
    QJsonObject row = Books::balances(user);
    for (const char* column : {"id", "token", "name", "mobile", "email", "profile_pic", "referral_code"})
        row.insert(column, user[column]);
    const QJsonObject setting{{"share_text", "Join me at the tables - it is all play money."},
                              {"referral_link", sandbox_.web.address() + "/get-the-app"},
                              {"dollar", QString::number(dollarRate)}};
    return accepted(
        {{"user_data", QJsonArray{row}},
         {"user_kyc", toJson(sandbox_.db.where("kyc", {{"user_id", user.id()}}))},
         {"user_bank_details", toJson(sandbox_.db.where("bank_details", {{"user_id", user.id()}}))},
         {"setting", setting},
         {"notification_image", "welcome.png"}});
}

Row* Accounts::userWithMobile(const QString& mobile) {
    // Guests have no number, so looking for an empty one could return a guest's account.
    return mobile.isEmpty() ? nullptr : sandbox_.db.find("users", {{"mobile", mobile}});
}

QString Accounts::sendCode(const QString& mobile) {
    // The upper bound is excluded, so codes run from 1000 to 9999 and always have four digits.
    const QString code = QString::number(sandbox_.random.bounded(1000, 10000));
    sandbox_.options.console("the one-time password for " + mobile + " is " + code);
    return sandbox_.db.add("codes", {{"mobile", mobile}, {"otp", code}, {"used", "no"}}).id();
}

bool Accounts::useCode(const Request& request) {
    // All the fields must match the same row, which ties a code to the number it was made for and
    // lets it work once.
    Row* code = sandbox_.db.find("codes", {{"id", request.field("otp_id")},
                                           {"mobile", request.field("mobile")},
                                           {"otp", request.field("otp")},
                                           {"used", "no"}});
    if (code)
        code->set("used", "yes");
    return code;
}

} // namespace sandbox
