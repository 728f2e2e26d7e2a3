/*
 * Fetches the signed-in player's wallet statement and shows it as numbered rows. Enabling the
 * panel starts the request, the reply becomes one row per entry, and disabling the panel empties
 * the list, so that the next showing starts blank.
 */
#include "cashier/statement/statement_manager.h"

#include "cashier/cashier_records.h"
#include "foundation/net/api_manager.h"
#include "foundation/text/date_text.h"
#include "foundation/text/number_text.h"

namespace {

// Text that does not parse as a number is shown as it was sent, without brackets or colour.
Cell amountCell(const QString& text) {
    const auto amount = NumberText::parseReal(text);
    if (!amount)
        return text;
    return {StatementManager::FormatBracketAmount(*amount), StatementManager::GetAmountColor(*amount)};
}

Row rowOf(const Statement& entry) {
    return {entry.source, entry.source_id, entry.current_wallet, amountCell(entry.amount),
            DateText::displayOrSent(entry.added_date)};
}

} // namespace

// A negative number brings its own minus sign, so only the plus is added here: 0 gives "(+0)".
QString StatementManager::FormatBracketAmount(double amount) {
    return (amount >= 0 ? "(+" : "(") + NumberText::shortest(amount) + ')';
}

QColor StatementManager::GetAmountColor(double amount) {
    return amount > 0 ? QColor(0, 255, 0) : amount < 0 ? QColor(255, 0, 0) : QColor(255, 235, 4);
}

void StatementManager::onDisable() {
    list->clear();
    noData->setActive(false);
}

void StatementManager::LoadStatements() {
    Log::info("Loading statements...");
    // A sequence ends with this showing, so its reply can never add rows to the next.
    startSequence(FetchAndDisplayStatements());
}

Task StatementManager::FetchAndDisplayStatements() {
    try {
        const auto reply = co_await APIManager::Instance().Post<StatementOutputs>(
            Configuration::APIUrl() + "User/getStatement", signedInForm());
        if (reply.statement.empty())
            Log::warning("No statements available.");
        // Reached only when the request succeeds; after a failure the list and the notice stay as
        // they were.
        noData->setActive(reply.statement.empty());
        list->setRows(numberedRows(reply.statement, rowOf));
    } catch (const Failure& failure) {
        Log::error(QStringLiteral("Failed to fetch statements: ") + failure.what());
    }
}
