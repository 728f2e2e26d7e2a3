/*
 * Asks the server for the referral entries of one level and lists them, one row for each entry in
 * the reply.
 */
#include "lobby/rewards/level_wise_refer_history.h"

#include "foundation/net/api_manager.h"
#include "foundation/ui/withdraw_transactions_ui.h"
#include "lobby/lobby_records.h"

Task LevelWiseReferHistory::PostLWR(int level) {
    loadinganim->setActive(false);
    // The one request whose key header is written in lower case.
    const HttpResponse response =
        co_await postWebForm(Configuration::APIUrl() + "User/reffer_level",
                             signedInForm({{"level", QString::number(level)}}), "token");
    // A failed request leaves the rows and the no-data node as they were.
    if (!response.succeeded()) {
        Log::error("Error: " + response.error);
        co_return;
    }

    const auto LevelWisedata = parseRecord<::LevelWiseRefer>(response.body);
    std::vector<Row> rows;
    for (const Refferearnlog& entry : LevelWisedata.refferearnlog)
        rows.push_back(
            WithdrawtransactionsUI{entry.referred_user_id, entry.name, entry.coin, entry.added_date}.row());
    // Emptiness is read before the rows are moved away below. The node is set both ways, so a
    // later reply with entries hides it again.
    noData->setActive(rows.empty());
    content->setRows(std::move(rows));
}
