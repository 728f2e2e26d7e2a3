/*
 * Stresses each scene with seeded random input and garbled replies, and the games with many rounds
 * or spins. Sturdy's helpers open the scene that is the test's parameter, let a Mischief poke at
 * it, and reopen it whenever a poke has led elsewhere. SturdyTable and SturdyMachine reuse that
 * fixture for betting tables and slot machines. Garbling has to stop before the final checks,
 * since they compare the app with the server.
 */
#include "tests/support/app_test.h"

#include "engine/core/random.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/money.h"
#include "tests/app/mischief.h"
#include "tests/support/live_tables.h"
#include "tests/support/slot_machines.h"

namespace {

class Sturdy : public AppTest, public testing::WithParamInterface<QString> {
protected:
    Sturdy() { frameTime = 0.05s; }

    // Waits out a load in progress first, because the scene's name is only worth comparing once
    // loading has ended.
    void returnToScene() {
        advanceUntil([] { return !SceneLoader::Instance().loading(); });
        if (scene() != GetParam())
            openScene(GetParam());
    }

    /// Pokes at the scene, and comes back to it whenever a poke has led away.
    void pokeAround(Mischief& mischief, int pokes) {
        for (int i = 0; i < pokes; ++i) {
            if (scene() != GetParam())
                returnToScene();
            mischief.poke();
        }
    }

    // Compares posts received with posts the client counts as made: 5 made and 4 received passes,
    // 6 received means that one arrived twice.
    void expectNothingWasResent() {
        EXPECT_LE(server.web.receivedPostCount(), HttpClient::instance().postCount());
    }
};

TEST_P(Sturdy, UnderRandomTapsKeysAndExits) {
    Mischief mischief(*this, testSeed());
    openScene(GetParam());
    pokeAround(mischief, 250);
}

TEST_P(Sturdy, UnderRandomTapsAndGarbledServers) {
    Mischief mischief(*this, testSeed() + 1000);
    // The scene is not opened here: pokeAround opens it when sign-in has ended elsewhere, so that
    // its loading meets garbled replies too.
    signIn();
    mischief.garble(3);
    pokeAround(mischief, 200);
    mischief.stopGarbling();
    expectNothingWasResent();
}

INSTANTIATE_TEST_SUITE_P(Every, Sturdy, testing::ValuesIn(sceneNames()), nameOfParameter);

class SturdyTable : public Sturdy {};

TEST_P(SturdyTable, PlaysAGoodRoundAfterGarbledOnes) {
    constexpr int garbledRounds = 6;
    // The result is dereferenced unchecked, so each name given to this suite must be a scene in
    // liveTables().
    const LiveTableScene& table = *std::ranges::find(liveTables(), GetParam(), &LiveTableScene::scene);
    Mischief mischief(*this, testSeed());
    frameTime = 0.1s;
    openScene(table.scene);
    mischief.garble(2);
    for (int round = 0; round < garbledRounds; ++round) {
        table.bet(*this);
        table.playOut(*this);
    }
    mischief.stopGarbling();
    // An upper bound, as a garbled round may leave no bet to send.
    EXPECT_LE(requests(table.betPath).size(), garbledRounds);
    expectNothingWasResent();

    table.playOut(*this);
    table.playOut(*this);
    // A false balance that reads as an amount has to be believed, and a wheel table hears the true one only
    // through a bet. When it is too low for one, the player's way out is the lobby.
    if (table.needsABetForItsBalance &&
        Money::parse(Configuration::GetWallet()).value() <= Money::fromWhole(10)) {
        openScene("HomePage");
        advance(1s);
        openScene(table.scene);
    }

    const auto settledBets = [this] { return server.db.where("bets", {{"state", "settled"}}).size(); };
    // Counted after the garbled rounds, whose bets may have settled too: with 4 settled by now,
    // the good round must make it 5.
    const std::size_t before = settledBets();
    table.bet(*this);
    table.playOut(*this);
    EXPECT_EQ(settledBets(), before + 1);
    EXPECT_EQ(Money::parse(text("wallet")).value_or(Money()).text(), serverWallet());
}

INSTANTIATE_TEST_SUITE_P(Every, SturdyTable,
                         testing::Values("DragonTiger", "AndarBaharPlus", "Roulette", "ThreeWheel"),
                         nameOfParameter);

class SturdyMachine : public Sturdy {};

TEST_P(SturdyMachine, PlaysOnThroughWhateverItsSpinsBring) {
    constexpr int spins = 60;
    frameTime = 0.25s;
    openScene(GetParam());
    for (int spin = 0; spin < spins; ++spin)
        playSpin(*this);
    EXPECT_GE(log.filter("Spins count from game start").size(), spins);
    EXPECT_FALSE(logged("Step failed"));
}

INSTANTIATE_TEST_SUITE_P(Every, SturdyMachine, testing::ValuesIn(slotMachines()), nameOfParameter);

} // namespace
