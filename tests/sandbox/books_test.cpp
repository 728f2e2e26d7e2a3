/*
 * Checks that a sandbox started from a saved state file has the right balance, a ledger that adds
 * up to it, and no readable password.
 */
#include "tests/support/app_test.h"

#include "sandbox/accounts.h"

namespace {

using sandbox::Books;
using sandbox::rupees;

TEST(SandboxBooks, SurviveARestartWithOpenBetsPaidBackAndNoPasswordInTheClear) {
    const QTemporaryDir folder;
    const sandbox::Sandbox::Options options{.applicationKey = "key",
                                            .stateFile = folder.filePath("state.json")};
    {
        sandbox::Sandbox first(options);
        sandbox::Row& user = first.service<sandbox::Accounts>().create("Asha", "9876543210", "open sesame");
        first.books.placeBet(user, "Test", "1", "0", rupees(100));
        first.books.settle("Test", "1", "0",
                           [](const QString&, sandbox::Paise stake) { return stake * 2 + 1; });
        // This bet is never settled, so it is the open one that the restart must pay back.
        first.books.placeBet(user, "Test", "2", "0", rupees(500));
        EXPECT_FALSE(first.books.placeBet(user, "Test", "2", "0", rupees(10'000)));
    }
    sandbox::Sandbox second(options);
    const sandbox::Row& user = *second.db.find("users", {});
    sandbox::Paise sum = 0;
    for (const sandbox::Row* entry : second.db.where("ledger"))
        sum += entry->number("amount");
    // From 10,000 rupees, 100 is staked and 200 plus one paisa won, which makes 10,100.01. The
    // open 500 is returned, and the refused bet took nothing.
    EXPECT_EQ(Books::balance(user), rupees(10'100) + 1);
    EXPECT_EQ(sum, Books::balance(user));
    EXPECT_FALSE(user["password"].contains("sesame"));
}

} // namespace
