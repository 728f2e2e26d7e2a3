/*
 * Runs the withdrawal pop-up. Enabling it starts `showPanel`, which blanks the balances, loads the
 * withdrawal options and only then fills the balances in. A tap on an option and a custom amount
 * both end in `withdraw`, which sends the request, reports the answer and refreshes the profile's
 * wallet on success. The log tab makes its own request each time it is opened. `withdrawal_` and
 * `log_` each keep a second request of their kind from starting while one is under way.
 */
#include "cashier/withdraw/withdraw_manager.h"

#include "engine/scene/world.h"
#include "foundation/net/api_manager.h"
#include "foundation/text/date_text.h"
#include "foundation/ui/common_util.h"
#include "foundation/ui/pop_up_util.h"
#include "foundation/ui/withdraw_transactions_ui.h"

namespace {
/// The type of withdrawal. The server knows others, but the app offers only this one.
const QString setOption = "0";
} // namespace

Task WithdrawManager::showPanel() {
    withdrawal_.reset();
    log_.reset();
    custominput->clear();
    // The last showing's balances must not stand while the options are awaited, or when they never come.
    for (const Ref<Label>& balance : {total, bonus, winning_wallet, unutilized_wallet})
        balance->setText(noFigure);
    // When this request fails, the steps below are skipped and the balances keep the placeholder
    // set above.
    co_await ShowWithdrawAPI();
    total->setText(Configuration::GetWallet());
    bonus->setText(Configuration::GetBonus());
    winning_wallet->setText(Configuration::GetWinning());
    unutilized_wallet->setText(Configuration::GetUnutilized());
    SetDefault();
}

Task WithdrawManager::ShowWithdrawAPI() {
    ShowRedeem(co_await APIManager::Instance().Post<Redeem_Outputs>(Configuration::APIUrl() + "Redeem/list",
                                                                    signedInForm()));
}

void WithdrawManager::ShowRedeem(const Redeem_Outputs& data) {
    // The buttons of the previous reply go first, or each showing would add another set below
    // them.
    destroyAll(instantiatedredeemLogs);
    no_redeem_data->setActive(data.List.empty());
    // The reply's last option stands first.
    for (auto option = data.List.rbegin(); option != data.List.rend(); ++option) {
        const Ref<Button> button =
            instantiate<Button>(*redeem_prefab, *redeem_parent, {{"text", option->amount}});
        // The id is copied into the handler, because the reply behind `data` is gone by the time
        // of a tap.
        button->onTap(this, [this, id = option->id] { ApplyWithdraw(id); });
        instantiatedredeemLogs.push_back(button);
    }
}

void WithdrawManager::ApplyCustomWithdraw() {
    if (passes({{custominput->text().isEmpty(), "Please enter amount"}}))
        startStep(WithdrawCustomAPI(custominput->text()));
}

// Not a coroutine itself: the form is built during the call, so `id` need not outlive it.
Task WithdrawManager::WithdrawAPI(const QString& id) {
    return withdraw("Redeem/Withdraw",
                    signedInForm({{"mobile", ""}, {"redeem_id", id}, {"type", setOption}}));
}

Task WithdrawManager::WithdrawCustomAPI(const QString& amount) {
    return withdraw("Redeem/Withdraw_custom", signedInForm({{"amount", amount}, {"type", setOption}}));
}

// Path and form are taken by value, because the coroutine still needs them after its caller's
// temporaries are gone.
Task WithdrawManager::withdraw(QString path, Form form) {
    // Held until the coroutine ends, whether by reply or by failure; a second tap in the meantime
    // leaves at the check below.
    const auto turn = withdrawal_.take();
    if (!turn)
        co_return;
    const auto reply =
        co_await APIManager::Instance().Post<messageprint>(Configuration::APIUrl() + path, form);
    // The server's message is shown and the pop-up cancelled whatever the reply code; only the
    // wallet refresh depends on success.
    CommonUtil::ShowToast(reply.message);
    PopUpUtil::ButtonCancel(*panel);
    if (reply.code == ReplyCode::Ok)
        profile->startSequence(profile->UpdateWallet());
}

void WithdrawManager::ShowTransactions() {
    switchTab(withdrawobjs, transactionsobj);
    startStep(ShowWithdrawTransactionsAPI());
}

Task WithdrawManager::ShowWithdrawTransactionsAPI() {
    // While the log is on its way, a tap would only ask for it again.
    const auto turn = log_.take();
    if (!turn)
        co_return;
    HandleLogs(co_await APIManager::Instance().Post<WithDrawalLogsOutputs>(
        Configuration::APIUrl() + "User/withdrawal_log", signedInForm()));
}

void WithdrawManager::HandleLogs(const WithDrawalLogsOutputs& data) {
    static const StatusWords words{"Pending", "Approve", "Reject"};
    std::vector<Row> rows;
    for (const Datum& entry : data.data) {
        // The row is added after its number is taken, so the first entry gets 1.
        const WithdrawtransactionsUI view{.sr_no = QString::number(rows.size() + 1),
                                          .coin = entry.coin,
                                          .status = words.cellFor(entry.status),
                                          .added_date = DateText::displayOrSent(entry.created_date)};
        rows.push_back(view.row());
    }
    // Must be asked before the rows are moved into the list below.
    no_data->setActive(rows.empty());
    transaction_parent->setRows(std::move(rows));
}
