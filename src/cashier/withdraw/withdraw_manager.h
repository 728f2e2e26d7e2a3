#pragma once

#include "cashier/cashier_common.h"
#include "cashier/cashier_records.h"
#include "lobby/profile/profile.h"

/// The withdrawal pop-up: the balances, the fixed options and a custom amount, and the log of past requests.
class WithdrawManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, panel)
    SCENE_REF(Profile, profile)
    /// The objects of each tab, its marker among them.
    SCENE_LIST(Node, withdrawobjs)
    SCENE_LIST(Node, transactionsobj)

    SCENE_REF(Label, total)
    SCENE_REF(Label, bonus)
    SCENE_REF(Label, winning_wallet)
    SCENE_REF(Label, unutilized_wallet)

    /// The template of an option: a button.
    SCENE_REF(QQmlComponent, redeem_prefab)
    SCENE_REF(QQuickItem, redeem_parent)
    SCENE_REF(Node, no_redeem_data)
    SCENE_REF(Input, custominput)

    SCENE_REF(RowList, transaction_parent)
    SCENE_REF(Node, no_data)

public:
    Q_INVOKABLE void ShowWithdraw() { switchTab(transactionsobj, withdrawobjs); }
    Q_INVOKABLE void ShowTransactions();
    Q_INVOKABLE void ApplyCustomWithdraw();
    void ApplyWithdraw(const QString& id) { startStep(WithdrawAPI(id)); }

private:
    void onEnable() override { startStep(showPanel()); }

    Task showPanel();
    void SetDefault() { ShowWithdraw(); }
    Task ShowWithdrawAPI();
    void ShowRedeem(const Redeem_Outputs& data);

    Task WithdrawAPI(const QString& id);
    Task WithdrawCustomAPI(const QString& amount);
    Task withdraw(QString path, Form form);

    Task ShowWithdrawTransactionsAPI();
    void HandleLogs(const WithDrawalLogsOutputs& data);

    RefList<Button> instantiatedredeemLogs;
    OneAtATime withdrawal_;
    OneAtATime log_;
};
