/*
 * Sends wallet requests from the app to a scripted server and checks both ends: the form that
 * arrived, and what the app then stored or logged. The server's reply is scripted before the
 * request is made, and settle() must come before the checks, because the reply is handled
 * asynchronously.
 */
#include "tests/support/app_test.h"

#include "foundation/net/api_manager.h"
#include "foundation/net/records.h"

namespace {

const QString walletPath = "/api/User/wallet";

Task readWallet(std::shared_ptr<QString> wallet) {
    *wallet = (co_await APIManager::Instance().Post<Wallet>(Configuration::wallet(), signedInForm())).wallet;
}

using Requests = AppTest;

TEST_F(Requests, CarryTheKeyAndTheirFieldsInOrder) {
    signIn();
    reply(walletPath, R"({"code":200,"wallet":"7.5","bonus_wallet":"1"})");
    Configuration::GetProfileWallet();
    settle();

    const auto sent = lastRequest(walletPath);
    EXPECT_EQ(sent.header("Token"), applicationKey);
    EXPECT_TRUE(sent.header("Content-Type").startsWith("multipart/form-data"));
    EXPECT_THAT(sent.fieldNames(), ElementsAre("user_id", "token"));
    EXPECT_EQ(Configuration::GetWallet(), "7.5");
    // The reply carries a bonus of 1, yet the stored bonus stays empty: this request does not save
    // it.
    EXPECT_EQ(Configuration::GetBonus(), "");
}

TEST_F(Requests, ThatFailChangeNothingAndLogNoBody) {
    signIn();
    // The closing brace is missing. The 500 reply adds it back, so there the status alone is at
    // fault, while the second reply fails on its broken JSON.
    const QByteArray body = R"({"code":200,"wallet":"13579")";
    for (const auto& response : {sandbox::Response{.status = 500, .body = body + '}'},
                                 sandbox::Response{.body = body}, sandbox::Response::drop()}) {
        server.web.script(walletPath, response);
        Configuration::GetProfileWallet();
        settle();
    }
    EXPECT_THAT(requests(walletPath), SizeIs(3));
    EXPECT_EQ(Configuration::GetWallet(), "10000.00");
    EXPECT_TRUE(logged("Server sent an error: 500-Internal Server Error"));
    EXPECT_TRUE(logged("Request finished with error! Error: "));
    EXPECT_FALSE(logged("13579"));
}

TEST_F(Requests, CompleteButDropTheirStepWhenItsSceneIsGone) {
    signIn();
    // Shared with the coroutine, so the string outlives whichever side ends first.
    const auto wallet = std::make_shared<QString>();
    Node& scene = openQml("Node { DotLine {} }");
    scene.find<Component>()->startStep(readWallet(wallet));
    scene.destroy();
    World::instance().endFrame();
    settle();
    EXPECT_THAT(requests(walletPath), SizeIs(1));
    // The reply came, but the assignment after co_await did not run.
    EXPECT_EQ(*wallet, "");
}

} // namespace
