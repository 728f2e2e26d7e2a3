#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

/// Who the players are: sign-up, login, passwords, the profile and the wallet's balances.
class Accounts : public Service {
public:
    static constexpr Paise startingBalance = rupees(10'000);
    /// Rupees to a dollar.
    static constexpr int dollarRate = 80;

    explicit Accounts(Sandbox& sandbox);

    /// A signed-in user with the starting balance. A guest has no mobile number and no password.
    Row& create(const QString& name, const QString& mobile = {}, const QString& password = {});

private:
    QJsonObject logIn(const Request& request);
    QJsonObject sendSignUpCode(const Request& request);
    QJsonObject signUp(const Request& request);
    QJsonObject sendResetCode(const Request& request);
    QJsonObject resetPassword(const Request& request);
    QJsonObject profile(const Row& user);

    Row* userWithMobile(const QString& mobile);
    QString sendCode(const QString& mobile);
    bool useCode(const Request& request);

    Sandbox& sandbox_;
};

} // namespace sandbox
