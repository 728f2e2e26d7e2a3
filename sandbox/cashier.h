#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

/// Deposits, withdrawals and the statement. Nothing is really paid: every request is approved after a while.
class Cashier : public Service {
public:
    static constexpr Seconds approvalTime = 8s;

    explicit Cashier(Sandbox& sandbox);

private:
    void serveDeposits();
    void servePaymentPages();
    void serveWithdrawals();
    void serveStatement();

    QJsonObject takeProof(const Row& user, const Request& request);
    QJsonObject withdraw(Row& user, std::optional<Paise> amount);

    Row& addPurchase(const Row& user, Paise price, Paise coin, const QString& reference);
    void approvePurchaseSoon(Row& purchase);
    void approveWithdrawalSoon(Row& withdrawal);

    Sandbox& sandbox_;
};

} // namespace sandbox
